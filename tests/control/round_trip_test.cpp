// Whatever length a program writes, every mode shows it so that taking the
// display back in gives the same double, bit for bit.
#include "control_fixture.h"

#include "lengthedit/core/length_core.h"
#include "platform/widgets/application.h"

#include <QTest>

#include <bit>
#include <cstdint>
#include <random>

namespace {

const int kRoundTos[] = {1, 2, 4, 8, 16, 32};

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Bit for bit, except that both zeros are the same length: every display
// shows negative zero as 0, so it reads back as positive zero.
bool SameLength(double a, double b) {
    return (a == 0 && b == 0) || Bits(a) == Bits(b);
}

// Writes `inches` and takes each mode's display back in. Returns the first
// mode whose reading changed the length, or -1.
int FirstModeThatChanges(ProbedLorvan& field, double inches) {
    for (int mode : {0, 1, 2}) {
        field.SetMode(mode);
        field.SetDecInch(inches);
        field.RefreshDisplay();
        const double written = field.DecInch();
        field.CommitText();
        if (!SameLength(field.DecInch(), written) || field.DecFt() != field.DecInch() / 12)
            return mode;
    }
    return -1;
}

} // namespace

class RoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void everySixteenthWithinAHundredFeet() {
        ProbedLorvan field;
        field.SetRoundTo(16);
        for (int steps = -1200 * 16; steps <= 1200 * 16; ++steps) {
            const double inches = steps / 16.0;
            const int mode = FirstModeThatChanges(field, inches);
            if (mode != -1)
                QFAIL(qPrintable(QString("%1 in changed in mode %2").arg(inches).arg(mode)));
        }
    }

    void sampledLengthsOverTheWholeRange() {
        std::mt19937_64 random(20261215);
        std::uniform_real_distribution<double> length(-999 * 12 - 11.9, 9999 * 12 + 11.9);
        std::uniform_real_distribution<double> small(-12.0, 12.0);
        ProbedLorvan field;
        for (int roundTo : kRoundTos) {
            field.SetRoundTo(roundTo);
            for (int i = 0; i < 3000; ++i) {
                const double inches = (i % 3 == 0) ? small(random) : length(random);
                const double rounded =
                    lengthedit::RoundToIncrement(inches, lengthedit::IncrementOf(roundTo));
                const int mode = FirstModeThatChanges(field, rounded);
                if (mode != -1)
                    QFAIL(qPrintable(QString("%1 in at 1/%2 changed in mode %3")
                                         .arg(rounded, 0, 'g', 17)
                                         .arg(roundTo)
                                         .arg(mode)));
            }
        }
    }

    void threeRightClicksLeaveTheLength() {
        ControlWindow w;
        w.ShowWithFocus();
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> length(-999 * 12 - 11.9, 9999 * 12 + 11.9);
        for (int roundTo : kRoundTos) {
            w.field->SetRoundTo(roundTo);
            for (int i = 0; i < 40; ++i) {
                w.field->SetMode(0);
                w.field->SetDecInch(length(random));
                const double written = w.field->DecInch();
                for (int click = 0; click < 3; ++click)
                    QTest::mouseClick(w.field, Qt::RightButton, Qt::NoModifier, QPoint(8, 5));
                QCOMPARE(w.field->Mode(), 0);
                QVERIFY(SameLength(w.field->DecInch(), written));
            }
        }
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    RoundTripTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "round_trip_test.moc"
