// Under every RoundTo the field accepts and in every mode, the display of a
// written length reads back as exactly that length, and a look at the field
// (the focus in and out again, no edit) changes nothing.
#include "control_fixture.h"
#include "message_box_watcher.h"

#include "lengthedit/core/lorvan_error.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QTest>

#include <bit>
#include <cstdint>
#include <memory>
#include <utility>

namespace {

// Both zeros are the same length: every display shows negative zero as 0.
bool SameLength(double a, double b) {
    return (a == 0 && b == 0) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Lengths in steps of 1/RoundTo: next to zero, next to a whole foot, in the
// middle, and at both limits of the template (9999 ft 11 in and the last
// step below the next inch; the same below zero from -999 ft).
struct Sample {
    const char* name;
    long long wholeInches;
    long long steps; // added to the whole inches, in steps of 1/RoundTo
    bool lastStep;   // also add RoundTo - 1 steps
};

const Sample kSamples[] = {
    {"zero", 0, 0, false},
    {"one step", 0, 1, false},
    {"minus one step", 0, -1, false},
    {"two steps", 0, 2, false},
    {"a foot less a step", 12, -1, false},
    {"a foot and a step", 12, 1, false},
    {"minus a foot and a step", -12, -1, false},
    {"66 in and a step", 66, 1, false},
    {"1200 ft", 14400, 0, false},
    {"largest", 9999 * 12 + 11, 0, true},
    {"smallest", -(999 * 12 + 11), 0, true},
};

} // namespace

class DisplayReadsBackTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::SetDecimalSeparator('.'); }

    void displayReadsBackAsTheLengthHeld_data() {
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<int>("mode");
        QTest::addColumn<long long>("wholeInches");
        QTest::addColumn<long long>("steps");
        QTest::addColumn<bool>("showFeet");
        // The three modes, and the feet-inch mode without feet.
        const std::pair<int, bool> kShown[] = {{0, true}, {1, true}, {2, true}, {0, false}};
        for (int roundTo = 1; roundTo <= 99; ++roundTo) {
            for (const auto& [mode, showFeet] : kShown) {
                for (const Sample& sample : kSamples) {
                    const long long negative = sample.wholeInches < 0 ? -1 : 1;
                    const long long steps =
                        sample.steps + (sample.lastStep ? negative * (roundTo - 1) : 0);
                    QTest::newRow(qPrintable(QString("1/%1 mode %2%3 %4")
                                                 .arg(roundTo)
                                                 .arg(mode)
                                                 .arg(showFeet ? "" : " without feet")
                                                 .arg(sample.name)))
                        << roundTo << mode << sample.wholeInches << steps << showFeet;
                }
            }
        }
    }

    void displayReadsBackAsTheLengthHeld() {
        QFETCH(int, roundTo);
        QFETCH(int, mode);
        QFETCH(long long, wholeInches);
        QFETCH(long long, steps);
        QFETCH(bool, showFeet);
        ProbedLorvan field;
        field.SetRoundTo(roundTo);
        field.SetMode(mode);
        field.SetShowFeet(showFeet);
        field.SetDecInch(static_cast<double>(wholeInches * roundTo + steps) / roundTo);
        const double held = field.DecInch();
        const std::string text = TextOf(field);
        // No decimal display needs the exponent form under these RoundTo.
        QVERIFY2(text.find('E') == std::string::npos, text.c_str());

        try {
            field.CommitText();
        } catch (const lengthedit::ELorvanError& e) {
            QFAIL(qPrintable(QString("'%1' refused: %2")
                                 .arg(QString::fromStdString(text))
                                 .arg(QString::fromStdString(e.Message()))));
        }
        QVERIFY2(SameLength(field.DecInch(), held),
                 qPrintable(QString("'%1' held %2, read %3")
                                .arg(QString::fromStdString(text))
                                .arg(held, 0, 'g', 17)
                                .arg(field.DecInch(), 0, 'g', 17)));
        QCOMPARE(field.DecFt(), field.DecInch() / 12);
    }

    void aLookChangesNothing_data() { displayReadsBackAsTheLengthHeld_data(); }

    // A click into the field and a Tab to the next one, as a user looking at
    // the length would: the same double, no OnChange, no message.
    void aLookChangesNothing() {
        QFETCH(int, roundTo);
        QFETCH(int, mode);
        QFETCH(long long, wholeInches);
        QFETCH(long long, steps);
        QFETCH(bool, showFeet);
        ControlWindow& w = Window();
        w.other->setFocus(Qt::OtherFocusReason);
        QVERIFY(w.other->hasFocus());
        // Back to zero first: the last row's length may not fit this RoundTo.
        w.field->SetDecInch(0);
        w.field->SetRoundTo(roundTo);
        w.field->SetMode(mode);
        w.field->SetShowFeet(showFeet);
        w.field->SetDecInch(static_cast<double>(wholeInches * roundTo + steps) / roundTo);
        const double held = w.field->DecInch();
        const int changes = w.field->changes;
        FBoxes->Clear();

        QTest::mouseClick(w.field, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
        QVERIFY(w.field->hasFocus());
        QTest::keyClick(w.field, Qt::Key_Tab);
        QCoreApplication::processEvents();

        QVERIFY2(FBoxes->Boxes().isEmpty(), qPrintable(FBoxes->Boxes().value(0).text));
        QVERIFY(w.other->hasFocus());
        QCOMPARE(w.field->changes, changes);
        QVERIFY2(std::bit_cast<std::uint64_t>(w.field->DecInch() + 0.0) ==
                     std::bit_cast<std::uint64_t>(held + 0.0),
                 qPrintable(QString("'%1' held %2, then %3")
                                .arg(QString::fromStdString(TextOf(*w.field)))
                                .arg(held, 0, 'g', 17)
                                .arg(w.field->DecInch(), 0, 'g', 17)));
    }

    void cleanupTestCase() {
        FWindow.reset();
        FBoxes.reset();
    }

private:
    // One window for all the looks: showing a window per row would take
    // most of the run.
    ControlWindow& Window() {
        if (!FWindow) {
            FBoxes = std::make_unique<MessageBoxWatcher>();
            FWindow = std::make_unique<ControlWindow>();
            FWindow->ShowWithFocus();
        }
        return *FWindow;
    }

    std::unique_ptr<ControlWindow> FWindow;
    std::unique_ptr<MessageBoxWatcher> FBoxes;
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    DisplayReadsBackTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "display_reads_back_test.moc"
