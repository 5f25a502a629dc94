// A long random session on the real form: keys, deletions, pastes, right
// clicks, focus moves and both radio groups, from a seeded generator, with the
// form's invariants checked after every event.
//
//   LENGTHEDIT_SESSION_EVENTS  number of events (default 4000)
//   LENGTHEDIT_SESSION_SEED    seed (default: a fixed one, so that every run
//                              tries the same session; always printed)
#include "frm_test_lorvan.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/length_core.h"
#include "lengthedit/regional_decimal.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

namespace {

// Used when LENGTHEDIT_SESSION_SEED is unset or empty.
constexpr unsigned long long kDefaultSeed = 20240611;

// Texts are compared as Latin-1 byte strings, the same bytes that RunOneEvent types and pastes.
std::string Latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

// What taking `text` in would make of the length, by the rules of each mode;
// nothing when the text is refused.
std::optional<double> Reading(int mode, bool inpLorvan, int roundTo, const std::string& text) {
    // Mode 0 with inpLorvan reads feet-and-inches text and takes its DecInch. Mode 0 without it,
    // and mode 1, read a decimal in inches. Mode 2 reads feet, which are multiplied by 12. Any
    // other mode gives nothing.
    try {
        if (mode == 0 && inpLorvan)
            return lengthedit::ParseFeetAndInches(text, roundTo).DecInch;
        double inches;
        if (mode == 1 || mode == 0)
            inches = lengthedit::ParseDecimal(text);
        else if (mode == 2)
            inches = lengthedit::ParseDecimal(text) * 12;
        else
            return std::nullopt;
        // The decimal reading is rounded to the increment of roundTo and must pass
        // CheckDisplayable. Any std::exception thrown by parsing, rounding or this check counts as
        // a refusal. For example, "5.5" in mode 2 reads as 66 inches.
        inches = lengthedit::RoundToIncrement(inches, lengthedit::IncrementOf(roundTo));
        lengthedit::CheckDisplayable(inches, roundTo);
        return inches;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A field's state, taken before each event and compared against the field after it.
struct Snapshot {
    int mode;
    bool inpLorvan;
    int roundTo;
    std::string text;
    double inches;
};

Snapshot Take(const TMaskLorvan* field) {
    return {field->Mode(), field->InpLorvan(), field->RoundTo(), Latin1(field->Text()),
            field->DecInch()};
}

// A NaN is the only value for which a != a holds, so two NaNs count as the same length even though
// == is false for them.
bool Same(double a, double b) {
    return a == b || (a != a && b != b);
}

// The kind of the event just sent. CheckLengthChange uses it to decide which length changes are
// allowed without an OnChange.
enum class Kind { Key, Erase, Cursor, Paste, Undo, RightClick, FocusMove, Radio };

} // namespace

// QtTest runs the private slots in order: initTestCase, invariantsHoldAfterEveryEvent, then
// cleanupTestCase.
class RandomSessionTest : public QObject {
    Q_OBJECT

private:
    // A seed replays the same session whatever the user's separator.
    platform::ScopedDecimalSeparator FPoint{'.'};
    // Created in initTestCase and deleted in cleanupTestCase.
    TfrmTestLorvan* FForm = nullptr;
    // Seeded once before the loop. Every random choice goes through Pick, so one seed always
    // replays the same sequence of events.
    std::mt19937_64 FRandom;
    // Counted by the error box hook and reset before each event. More than one box for a single
    // event is a failure.
    int FBoxesThisEvent = 0;
    // OnChange calls per field during the current event, counted by CheckChange. A nonzero count
    // excuses a change of that field's length.
    int FChangesThisEvent[2] = {0, 0};
    // Holds only the first failure. The event loop stops as soon as it is set.
    QString FFailure;
    long FEvent = 0;

    void Fail(const QString& what) {
        if (FFailure.isEmpty())
            FFailure = QString("event %1: %2").arg(FEvent).arg(what);
    }

    // n must be positive, or the modulo divides by zero.
    int Pick(int n) { return static_cast<int>(FRandom() % static_cast<unsigned>(n)); }

    // Index 0 is the width field. Any other index is the length field.
    TMaskLorvan* Field(int i) const { return i == 0 ? FForm->editWidth : FForm->editLength; }

    // The labels must show the current lengths whenever the form has just
    // recomputed them.
    void CheckLabels() {
        // The four labels are checked in a fixed order: area in square inches (width times
        // length), area in square feet, then the width alone in decimal inches and in decimal
        // feet. The products are computed in long double.
        const long double w = FForm->editWidth->DecInch(), l = FForm->editLength->DecInch();
        const long double wf = FForm->editWidth->DecFt(), lf = FForm->editLength->DecFt();
        const QString expected[4] = {QString::fromStdString(lengthedit::DecimalText(w * l)),
                                     QString::fromStdString(lengthedit::DecimalText(wf * lf)),
                                     QString::fromStdString(lengthedit::DecimalText(w)),
                                     QString::fromStdString(lengthedit::DecimalText(wf))};
        const QString shown[4] = {FForm->lblAreaIn->text(), FForm->lblAreaFt->text(),
                                  FForm->lblDecIn->text(), FForm->lblDecFt->text()};
        for (int i = 0; i < 4; ++i)
            if (shown[i] != expected[i])
                Fail(QString("label %1 shows %2, expected %3").arg(i).arg(shown[i], expected[i]));
    }

    // OnChange follows only a text taken in: the shown text reads as the length.
    void CheckChange(int i) {
        // The change is counted before it is checked, so CheckLengthChange treats it as excused
        // even if the check below fails.
        ++FChangesThisEvent[i];
        const TMaskLorvan* field = Field(i);
        const Snapshot now = Take(field);
        // Reading has rules only for modes 0 to 2, so fields in any other mode are not checked
        // here.
        if (now.mode >= 0 && now.mode <= 2) {
            const std::optional<double> read =
                Reading(now.mode, now.inpLorvan, now.roundTo, now.text);
            if (!read || !Same(*read, now.inches))
                Fail(QString("OnChange of field %1 without its text '%2' taken in")
                         .arg(i)
                         .arg(QString::fromStdString(now.text)));
        }
        CheckLabels();
    }

    // Keys go only to a focused width or length field. With focus anywhere else, nullptr is
    // returned and the key is dropped.
    QWidget* FocusedLengthField() const {
        QWidget* focus = QApplication::focusWidget();
        return (focus == FForm->editWidth || focus == FForm->editLength) ? focus : nullptr;
    }

    // A dropped key still returns its Kind, so the event is checked like any other.
    void SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (QWidget* target = FocusedLengthField())
            QTest::keyClick(target, key, modifiers);
    }

    void TypeChar(char c) {
        if (QWidget* target = FocusedLengthField())
            QTest::keyClick(target, c);
    }

    Kind RunOneEvent() {
        // The digits appear four times, which weights typing toward them. sizeof minus one leaves
        // the terminating null out of Pick's range.
        static const char kTyped[] = "0123456789012345678901234567890123456789 -+.,/xF$";
        // With neither field focused, rolls 0 to 59 move focus. Otherwise rolls 0-39 type, 40-49
        // erase, 50-59 move the cursor (with Shift one time in four), 60-65 paste, 66-67 undo,
        // 68-79 right-click, 80-91 move focus, and 92-99 click a radio button.
        const int roll = Pick(100);
        if (FocusedLengthField() == nullptr && roll < 60) {
            Field(Pick(2))->setFocus(Qt::MouseFocusReason);
            return Kind::FocusMove;
        }
        if (roll < 40) {
            TypeChar(kTyped[Pick(sizeof kTyped - 1)]);
            return Kind::Key;
        }
        if (roll < 50) {
            SendKey(Pick(2) ? Qt::Key_Backspace : Qt::Key_Delete);
            return Kind::Erase;
        }
        if (roll < 60) {
            static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
            SendKey(keys[Pick(4)], Pick(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
            return Kind::Cursor;
        }
        if (roll < 66) {
            std::string pasted;
            // The pasted text has 0 to 17 characters and may be empty.
            for (int n = Pick(18); n > 0; --n)
                pasted += kTyped[Pick(sizeof kTyped - 1)];
            // The clipboard is filled first, then Ctrl+V goes to the focused field, if there is
            // one.
            QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted.c_str()));
            SendKey(Qt::Key_V, Qt::ControlModifier);
            return Kind::Paste;
        }
        if (roll < 68) {
            SendKey(Qt::Key_Z, Qt::ControlModifier);
            return Kind::Undo;
        }
        if (roll < 80) {
            TMaskLorvan* field = Field(Pick(2));
            // The right click lands 8 pixels in from the left, halfway down the field.
            QTest::mouseClick(field, Qt::RightButton, Qt::NoModifier,
                              QPoint(8, field->height() / 2));
            return Kind::RightClick;
        }
        if (roll < 92) {
            // Focus moves by a direct setFocus, by Tab, or by Shift+Backtab.
            switch (Pick(3)) {
            case 0:
                Field(Pick(2))->setFocus(Qt::MouseFocusReason);
                break;
            case 1:
                SendKey(Qt::Key_Tab);
                break;
            default:
                SendKey(Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            }
            return Kind::FocusMove;
        }
        TRadioGroup* group = Pick(2) ? FForm->radMode : FForm->radRound;
        // The button index is drawn from the picked group's own item count.
        QRadioButton* button = group->Button(Pick(static_cast<int>(group->Items().size())));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
        return Kind::Radio;
    }

    // A length changes only by a text taken in (typing raises OnChange; a
    // focus move or right click takes in the text shown before it) or by a
    // property write (the radio groups write Mode and RoundTo, which keep it).
    void CheckLengthChange(int i, const Snapshot& before, Kind kind) {
        const TMaskLorvan* field = Field(i);
        // Checks run in order. An unchanged length passes. A length changed by OnChange passes,
        // because CheckChange already checked it. After a focus move, right click or radio click,
        // the new length must match what the text shown before the event reads as, under the mode
        // and RoundTo of that time. Anything else is a failure.
        if (Same(field->DecInch(), before.inches))
            return;
        if (FChangesThisEvent[i] > 0)
            return;
        if (kind == Kind::FocusMove || kind == Kind::RightClick || kind == Kind::Radio) {
            const std::optional<double> read =
                Reading(before.mode, before.inpLorvan, before.roundTo, before.text);
            if (read && Same(*read, field->DecInch()))
                return;
        }
        // Lengths are printed with 17 significant digits, so two doubles that differ always print
        // differently.
        Fail(QString("field %1 changed from %2 to %3 without a text taken in")
                 .arg(i)
                 .arg(before.inches, 0, 'g', 17)
                 .arg(field->DecInch(), 0, 'g', 17));
    }

private slots:
    // The form is made active so that the key clicks reach it. The hook accepts each error box on
    // the next turn of the event loop, so a modal box cannot stall the session.
    void initTestCase() {
        FForm = new TfrmTestLorvan();
        FForm->show();
        QApplication::setActiveWindow(FForm);
        QVERIFY(QTest::qWaitForWindowActive(FForm));
        TApplication::SetErrorBoxHook([this](QMessageBox& box) {
            ++FBoxesThisEvent;
            if (std::getenv("LENGTHEDIT_SESSION_TRACE"))
                std::printf("event %ld: box '%s'\n", FEvent, qPrintable(box.text()));
            QTimer::singleShot(0, &box, &QMessageBox::accept);
        });
        connect(FForm->editWidth, &TMaskEdit::OnChange, this, [this] { CheckChange(0); });
        connect(FForm->editLength, &TMaskEdit::OnChange, this, [this] { CheckChange(1); });
        // A radio click recomputes the labels, so they are checked after each one.
        connect(FForm->radMode, &TRadioGroup::OnClick, this, [this] { CheckLabels(); });
        connect(FForm->radRound, &TRadioGroup::OnClick, this, [this] { CheckLabels(); });
    }

    void cleanupTestCase() {
        // The hook captures this, so it is cleared before the form is deleted.
        TApplication::SetErrorBoxHook({});
        delete FForm;
    }

    void invariantsHoldAfterEveryEvent() {
        const char* countText = std::getenv("LENGTHEDIT_SESSION_EVENTS");
        const char* seedText = std::getenv("LENGTHEDIT_SESSION_SEED");
        // std::atol gives 0 for text that is not a number, which runs no events.
        const long events = countText ? std::atol(countText) : 4000;
        unsigned long long seed = kDefaultSeed;
        // An empty seed is treated as unset. std::from_chars must take the whole string, and a
        // sign, a stray character or a value past 2^64 - 1 fails the test.
        if (seedText != nullptr && *seedText != '\0') {
            const char* const end = seedText + std::strlen(seedText);
            const auto read = std::from_chars(seedText, end, seed);
            if (read.ec != std::errc() || read.ptr != end)
                QFAIL(qPrintable(QString("LENGTHEDIT_SESSION_SEED must be a whole number from 0 "
                                         "to 2^64 - 1, not '%1'")
                                     .arg(seedText)));
        }
        // The seed is always printed so that a failing run can be replayed.
        std::printf("random session: %ld events, LENGTHEDIT_SESSION_SEED=%llu\n", events, seed);
        FRandom.seed(seed);

        for (FEvent = 0; FEvent < events && FFailure.isEmpty(); ++FEvent) {
            // Both fields are snapshotted before the event, so CheckLengthChange can compare
            // against them.
            const Snapshot before[2] = {Take(FForm->editWidth), Take(FForm->editLength)};
            FBoxesThisEvent = 0;
            FChangesThisEvent[0] = FChangesThisEvent[1] = 0;
            const Kind kind = RunOneEvent();
            if (std::getenv("LENGTHEDIT_SESSION_TRACE"))
                std::printf("event %ld: kind %d focus %s | %s | %s\n", FEvent,
                            static_cast<int>(kind),
                            QApplication::focusWidget()
                                ? qPrintable(QApplication::focusWidget()->objectName())
                                : "-",
                            Latin1(FForm->editWidth->EditText()).c_str(),
                            Latin1(FForm->editLength->EditText()).c_str());
            // Events queued by the sent event, such as the deferred accept of an error box, are
            // processed before the invariants are checked.
            QCoreApplication::processEvents();
            if (!FForm->isVisible())
                Fail("the form closed");
            if (FBoxesThisEvent > 1)
                Fail(QString("%1 error boxes for one event").arg(FBoxesThisEvent));
            for (int i = 0; i < 2; ++i) {
                const TMaskLorvan* field = Field(i);
                // DecFt must equal DecInch / 12 exactly, not merely to within a tolerance.
                if (field->DecFt() != field->DecInch() / 12)
                    Fail(QString("field %1: DecFt is not DecInch / 12").arg(i));
                CheckLengthChange(i, before[i], kind);
            }
        }
        if (!FFailure.isEmpty())
            QFAIL(qPrintable(QString("seed %1, %2").arg(seed).arg(FFailure)));
    }
};

int main(int argc, char** argv) {
    // The application object is constructed before the test object, which creates the form in
    // initTestCase.
    TApplication app(argc, argv);
    RandomSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "random_session_test.moc"
