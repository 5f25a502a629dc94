// Cost against the number of fields: building and showing a window of 1,000
// length fields against 1,000 stock QLineEdits with an input mask, and a
// digit typed into one field of that window against the same on a window of
// two. Nothing is painted while a keystroke is timed.
#include "field_grid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

namespace {

constexpr int kFields = 1000;
// The feet digit before the separator.
constexpr int kTypedAt = 3;

template <class Build> void BuildAndShow(benchmark::State& state, Build build) {
    for (auto _ : state) {
        FieldGrid grid = build(kFields);
        ShowAndPaint(*grid.window);
        state.PauseTiming();
        grid.window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["per_iteration"] = 1;
}

void Form1000Ours(benchmark::State& state) {
    BuildAndShow(state, LorvanGrid);
}

void Form1000Peer(benchmark::State& state) {
    BuildAndShow(state, StockGrid);
}

// One window of each size for the whole run, the field in the middle typed
// into, the 1 and the 2 in turn so that every key changes the text.
void TypeInto(benchmark::State& state, FieldGrid& grid) {
    QLineEdit* field = grid.fields[grid.fields.size() / 2];
    QApplication::setActiveWindow(grid.window.get());
    field->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    bool one = false;
    for (auto _ : state) {
        one = !one;
        field->setCursorPosition(kTypedAt);
        QTest::keyClick(field, one ? '1' : '2');
    }
    if (!field->text().startsWith(QLatin1String("   1")) &&
        !field->text().startsWith(QLatin1String("   2")))
        state.SkipWithError("the typed digit did not arrive");
    state.counters["per_iteration"] = 1;
}

// Kept to the end of the process: the windows must not outlive the
// application object in a static destructor.
FieldGrid& Shown(FieldGrid grid) {
    auto* kept = new FieldGrid(std::move(grid));
    ShowAndPaint(*kept->window);
    return *kept;
}

void Keystroke1000Fields(benchmark::State& state) {
    static FieldGrid& grid = Shown(LorvanGrid(kFields));
    TypeInto(state, grid);
}

void KeystrokeTwoFields(benchmark::State& state) {
    static FieldGrid& grid = Shown(LorvanGrid(2));
    TypeInto(state, grid);
}

} // namespace

BENCHMARK(Form1000Ours)->Name("form1000-time/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(Form1000Peer)->Name("form1000-time/peer")->Unit(benchmark::kMillisecond);
BENCHMARK(Keystroke1000Fields)->Name("keystroke-1000-fields/ours");
BENCHMARK(KeystrokeTwoFields)->Name("keystroke-1000-fields/peer");
