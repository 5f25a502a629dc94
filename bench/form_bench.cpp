// Cost against the number of fields: building and showing a window of 1,000
// length fields against 1,000 stock QLineEdits with an input mask, and a
// digit typed into one field of that window against the same on a window of
// two. Nothing is painted while a keystroke is timed.
#include "field_grid.h"
#include "paired.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

namespace {

using lengthedit::bench::CpuTimeOf;

constexpr int kFields = 1000;
// The feet digit before the separator.
constexpr int kTypedAt = 3;
constexpr int kDigitsPerStep = 20;

// The CPU time of building and showing one window; taking it down is not
// counted.
template <class Build> double BuildAndShow(Build build) {
    FieldGrid grid;
    const double ns = CpuTimeOf([&] {
        grid = build(kFields);
        ShowAndPaint(*grid.window);
    });
    grid.window.reset();
    QCoreApplication::processEvents();
    return ns;
}

void Form1000(benchmark::State& state) {
    lengthedit::bench::Paired(
        state, 1, [] { return BuildAndShow(LorvanGrid); }, [] { return BuildAndShow(StockGrid); });
}

// Kept to the end of the process: the windows must not outlive the
// application object in a static destructor.
FieldGrid& Shown(FieldGrid grid) {
    auto* kept = new FieldGrid(std::move(grid));
    ShowAndPaint(*kept->window);
    return *kept;
}

// The field in the middle of the window, active with the focus, typed into
// with the 1 and the 2 in turn so that every key changes the text.
double TypeInto(FieldGrid& grid, bool& one) {
    QLineEdit* field = grid.fields[grid.fields.size() / 2];
    QApplication::setActiveWindow(grid.window.get());
    field->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    const auto typeDigit = [&] {
        one = !one;
        field->setCursorPosition(kTypedAt);
        QTest::keyClick(field, one ? '1' : '2');
    };
    // Activating the window has just repainted all of it; one digit typed
    // first, untimed, so that what is timed is typing and not the caches
    // that repaint left behind.
    typeDigit();
    return CpuTimeOf([&] {
        for (int i = 0; i < kDigitsPerStep; ++i)
            typeDigit();
    });
}

bool Typed(const FieldGrid& grid) {
    const QString text = grid.fields[grid.fields.size() / 2]->text();
    return text.startsWith(QLatin1String("   1")) || text.startsWith(QLatin1String("   2"));
}

void Keystroke1000Fields(benchmark::State& state) {
    static FieldGrid& many = Shown(LorvanGrid(kFields));
    static FieldGrid& two = Shown(LorvanGrid(2));
    bool manyOne = false;
    bool twoOne = false;
    lengthedit::bench::Paired(
        state, kDigitsPerStep, [&] { return TypeInto(many, manyOne); },
        [&] { return TypeInto(two, twoOne); });
    if (!Typed(many) || !Typed(two))
        state.SkipWithError("the typed digit did not arrive");
}

} // namespace

BENCHMARK(Form1000)->Name("form1000-time")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Keystroke1000Fields)->Name("keystroke-1000-fields");
