// One digit typed into the Width field of the real form, through the
// control's change step, the commit, OnChange and UpdateControls with its
// four labels, against the same pipeline built from stock Qt. Both windows
// are on the (offscreen) screen; nothing is painted while the clock runs.
#include "frm_test_lorvan.h"
#include "paired.h"
#include "stock_form.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The feet digit before the separator, in both masks.
constexpr int kTypedAt = 3;

// Shows the window, activates it and gives `field` the focus, then lets
// every pending paint and layout happen before the clock starts.
void Present(QWidget& window, QWidget& field) {
    window.show();
    QApplication::setActiveWindow(&window);
    field.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

TfrmTestLorvan& OurForm() {
    static TfrmTestLorvan* form = [] {
        auto* created = new TfrmTestLorvan;
        created->editLength->SetDecInch(24.0);
        // A length held, whose feet digit each key overwrites in place.
        created->editWidth->SetDecInch(12.0);
        return created;
    }();
    return *form;
}

StockTestForm& PeerForm() {
    static StockTestForm* form = [] {
        auto* created = new StockTestForm;
        created->editLength->setText(QStringLiteral("   2 -  0  0/ 0"));
        created->editWidth->setText(QStringLiteral("   1 -  0  0/ 0"));
        return created;
    }();
    return *form;
}

// One key, kept out of line so that a profiler can collect exactly this
// (callgrind --toggle-collect='*TypeDigit(*').
[[gnu::noinline]] void TypeDigit(QLineEdit* field, char digit) {
    field->setCursorPosition(kTypedAt);
    QTest::keyClick(field, digit);
}

constexpr int kDigitsPerStep = 20;

// Types 1 and 2 in turn at kTypedAt, so that every key changes the text; the
// CPU time of a step of kDigitsPerStep digits.
double TypeDigits(QLineEdit* field, bool& one) {
    return lengthedit::bench::CpuTimeOf([&] {
        for (int i = 0; i < kDigitsPerStep; ++i) {
            one = !one;
            TypeDigit(field, one ? '1' : '2');
        }
    });
}

// 1 or 2 ft by 2 ft: the area must have followed the typing.
bool AreaFollowed(const QLabel* areaIn) {
    const QString after = areaIn->text();
    return after == QLatin1String("288") || after == QLatin1String("576");
}

void Keystroke(benchmark::State& state) {
    TfrmTestLorvan& ours = OurForm();
    StockTestForm& peer = PeerForm();
    bool oursOne = false;
    bool peerOne = false;
    // Each window active while its field is typed into, as for a user.
    lengthedit::bench::Paired(
        state, kDigitsPerStep,
        [&] {
            Present(ours, *ours.editWidth);
            return TypeDigits(ours.editWidth, oursOne);
        },
        [&] {
            Present(peer, *peer.editWidth);
            return TypeDigits(peer.editWidth, peerOne);
        });
    if (!AreaFollowed(ours.lblAreaIn) || !AreaFollowed(peer.lblAreaIn))
        state.SkipWithError("the area did not follow the typed digit");
}

} // namespace

BENCHMARK(Keystroke)->Name("keystroke");
