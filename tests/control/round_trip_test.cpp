// Whatever length a program writes, every mode shows it so that taking the
// display back in gives the same double, bit for bit.
#include "control_fixture.h"

#include "lengthedit/core/length_core.h"
#include "lengthedit/written/written_length.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QTest>

#include <bit>
#include <cstdint>
#include <functional>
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

// The three modes, and the feet-inch mode without feet.
struct Shown {
    int mode;
    bool showFeet;
    const char* name;
};
const Shown kShown[] = {
    {0, true, "0"}, {1, true, "1"}, {2, true, "2"}, {0, false, "0 without feet"}};

// Writes `inches` and takes each mode's display back in. Returns the name of
// the first mode whose reading changed the length, or nullptr.
const char* FirstModeThatChanges(ProbedLorvan& field, double inches) {
    for (const Shown& shown : kShown) {
        field.SetMode(shown.mode);
        field.SetShowFeet(shown.showFeet);
        field.SetDecInch(inches);
        field.RefreshDisplay();
        const double written = field.DecInch();
        field.CommitText();
        if (!SameLength(field.DecInch(), written) || field.DecFt() != field.DecInch() / 12)
            return shown.name;
    }
    return nullptr;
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
            const char* mode = FirstModeThatChanges(field, inches);
            if (mode != nullptr)
                QFAIL(qPrintable(QString("%1 in changed in mode %2")
                                     .arg(inches)
                                     .arg(QString::fromLatin1(mode))));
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
                const char* mode = FirstModeThatChanges(field, rounded);
                if (mode != nullptr)
                    QFAIL(qPrintable(QString("%1 in at 1/%2 changed in mode %3")
                                         .arg(rounded, 0, 'g', 17)
                                         .arg(roundTo)
                                         .arg(QString::fromLatin1(mode))));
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
                // Without feet every other time: the cycle is the same.
                w.field->SetShowFeet(i % 2 == 0);
                w.field->SetDecInch(length(random));
                const double written = w.field->DecInch();
                for (int click = 0; click < 3; ++click)
                    QTest::mouseClick(w.field, Qt::RightButton, Qt::NoModifier, QPoint(8, 5));
                QCOMPARE(w.field->Mode(), 0);
                QCOMPARE(w.field->ShowFeet(), i % 2 == 0);
                QVERIFY(SameLength(w.field->DecInch(), written));
            }
        }
    }

    // A written length typed into the calculator (`=`) and taken in with
    // Return gives the very length it writes, in every mode, under either
    // separator; so does the text a decimal mode shows.
    void writtenLengthsThroughTheCalculatorComeBack() {
        const QString failed = FirstWrittenLengthNotComingBack(
            20261217, 40, true,
            [](ProbedLorvan& field, QLineEdit&, const QString& text, double inches) {
                return TakeInThroughCalculator(field, text, inches);
            });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // A written length typed key by key over the whole of a field holding
    // another length, then the field left: the very length it writes, in
    // every mode, under either separator.
    void writtenLengthsTypedKeyByKeyComeBack() {
        // Fewer lengths than the calculator's: every key of an entry reads it
        // whole, and the typing tests hold the written forms to the paste.
        const QString failed = FirstWrittenLengthNotComingBack(
            20261218, 12, false,
            [](ProbedLorvan& field, QLineEdit& elsewhere, const QString& text, double inches) {
                field.SetDecInch(inches < 0 ? inches + 1.0 : inches - 1.0);
                field.setFocus(Qt::OtherFocusReason);
                field.selectAll();
                QTest::keyClicks(&field, text);
                // Leaving takes it in.
                elsewhere.setFocus(Qt::TabFocusReason);
                return SameLength(field.DecInch(), inches);
            });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

private:
    // Lengths at random over the whole range, at RoundTo from 1 to 99, in
    // every mode, under either separator, written as a cell writes them (and,
    // with `displayToo`, as a decimal mode shows them), `lengths` of them for
    // each, given to `takeIn` with a field holding another length; the first
    // that did not come back as its very length, or nothing.
    using TakeIn = std::function<bool(ProbedLorvan& field, QLineEdit& elsewhere,
                                      const QString& text, double inches)>;
    static QString FirstWrittenLengthNotComingBack(std::uint64_t seed, int lengths, bool displayToo,
                                                   const TakeIn& takeIn) {
        std::mt19937_64 random(seed);
        std::uniform_real_distribution<double> length(-999 * 12 - 11.0, 9999 * 12 + 11.0);
        std::uniform_real_distribution<double> small(-12.0, 12.0);
        for (char separator : {'.', ','}) {
            platform::ScopedDecimalSeparator regional(separator);
            ControlWindow w;
            w.ShowWithFocus();
            for (int roundTo : {1, 3, 8, 16, 32, 99}) {
                w.field->SetRoundTo(roundTo);
                // (The fixture's Shown names a function here.)
                for (const auto& shown : kShown) {
                    w.field->SetMode(shown.mode);
                    w.field->SetShowFeet(shown.showFeet);
                    for (int i = 0; i < lengths; ++i) {
                        const double inches = lengthedit::RoundToSteps(
                            i % 3 == 0 ? small(random) : length(random), roundTo);
                        const std::optional<std::string> written = lengthedit::WriteLength(
                            inches, shown.mode, roundTo, separator, shown.showFeet);
                        if (!written)
                            return QString("%1 in has no written length").arg(inches, 0, 'g', 17);
                        QStringList texts = {QString::fromLatin1(written->c_str())};
                        if (displayToo && shown.mode != 0) {
                            w.field->SetDecInch(inches);
                            texts << w.field->Text();
                        }
                        for (const QString& text : texts) {
                            if (!takeIn(*w.field, *w.plain, text, inches))
                                return QString("%1 (%2 in at 1/%3) came back as %4 in mode %5")
                                    .arg(text)
                                    .arg(inches, 0, 'g', 17)
                                    .arg(roundTo)
                                    .arg(w.field->DecInch(), 0, 'g', 17)
                                    .arg(QString::fromLatin1(shown.name));
                        }
                    }
                }
            }
        }
        return {};
    }

    // Types `text` into the calculator of a field holding another length and
    // takes it in: whether the field then holds `inches`.
    static bool TakeInThroughCalculator(ProbedLorvan& field, const QString& text, double inches) {
        field.SetDecInch(inches < 0 ? inches + 1.0 : inches - 1.0);
        QTest::keyClick(&field, '=');
        auto* entry = field.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        if (entry == nullptr)
            return false;
        QTest::keyClicks(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return SameLength(field.DecInch(), inches);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    RoundTripTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "round_trip_test.moc"
