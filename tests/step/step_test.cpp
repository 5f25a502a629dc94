// Up and Down step the slot under the cursor, through real key events on the
// length control: each step lands on a length the field reads back, shown as
// the field's refresh shows it, or is refused with a beep.
#include "beep_counter.h"
#include "control_fixture.h"
#include "message_box_watcher.h"

#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QApplication>
#include <QTest>

namespace {

// Converts the std::string that Shown gives into a QString so QCOMPARE can check it against the
// QString "shown" column.
QString ShownOf(const TMaskLorvan& field) {
    return QString::fromStdString(Shown(field));
}

} // namespace

class StepTest : public QObject {
    Q_OBJECT

    // The texts below are written with a point.
    platform::ScopedDecimalSeparator FPoint{'.'};

private slots:
    // The separator is set again before each test function, so every row reads its texts with a
    // point.
    void init() { platform::SetDecimalSeparator('.'); }

    // `start` is pasted first: a written length, kept exactly in the
    // feet-inch mode even when it is finer than RoundTo.
    void upAndDownStepTheSlotUnderTheCursor_data() {
        // Going by the expected texts, mode 0 shows feet-inch form, mode 1 shows inches with IN,
        // and mode 2 shows feet with FT; "inches" is the value DecInch must return after the step.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("inches");
        // Keys are kept as plain ints so that a bare arrow and a keypad combination can share one
        // column.
        const int up = Qt::Key_Up;
        const int down = Qt::Key_Down;
        //                                                            "123456789012345"
        QTest::newRow("foot up") << 0 << 16 << "66.5\"" << kFeetSlot << up << "   6 -  6  1/ 2"
                                 << 78.5;
        // 66.5 + 1 = 67.5 inches, shown as 5 ft 7 1/2.
        QTest::newRow("inch up") << 0 << 16 << "66.5\"" << kInchSlot << up << "   5 -  7  1/ 2"
                                 << 67.5;
        // 66.5 - 1/16 = 66.4375 inches, shown as 5 ft 6 7/16.
        QTest::newRow("16th down")
            << 0 << 16 << "66.5\"" << kFractionSlot << down << "   5 -  6  7/16" << 66.4375;
        // Cursor 15 sits past the last of the 15 characters, yet the fraction still steps: 66.5 +
        // 1/32 = 66.53125.
        QTest::newRow("32nd up") << 0 << 32 << "66.5\"" << 15 << up << "   5 -  6 17/32"
                                 << 66.53125;
        // 71 15/16 + 1/16 = 72 inches, so the step carries into both the inch and the foot slots;
        // a zero fraction shows as 0/ 0.
        QTest::newRow("carry twice")
            << 0 << 16 << "71 15/16\"" << kFractionSlot << up << "   6 -  0  0/ 0" << 72.0;
        // 72 - 1/16 borrows from the foot and then the inch slot, giving 5 ft 11 15/16.
        QTest::newRow("borrow twice")
            << 0 << 16 << "72\"" << kFractionSlot << down << "   5 - 11 15/16" << 71.9375;
        QTest::newRow("down to zero")
            << 0 << 16 << "1/16\"" << kFractionSlot << down << "   0 -  0  0/ 0" << 0.0;
        // Below zero, the foot slot shows -0 so that the sign stays visible when the whole feet
        // are zero.
        QTest::newRow("below zero")
            << 0 << 16 << "0\"" << kFractionSlot << down << "  -0 -  0  1/16" << -0.0625;
        // -6.5 + 1 = -5.5, which moves toward zero and keeps the sign.
        QTest::newRow("negative up")
            << 0 << 16 << "-6.5\"" << kInchSlot << up << "  -0 -  5  1/ 2" << -5.5;
        // -0.5 + 1 = 0.5 crosses zero, so the sign goes.
        QTest::newRow("across zero")
            << 0 << 16 << "-0.5\"" << kInchSlot << up << "   0 -  0  1/ 2" << 0.5;
        // -6.5 - 12 = -18.5, which is -1 ft 6 1/2.
        QTest::newRow("negative foot down")
            << 0 << 16 << "-6.5\"" << kFeetSlot << down << "  -1 -  6  1/ 2" << -18.5;
        // Off the grid, the step goes to the grid first.
        QTest::newRow("foot down from 1/32 at 16ths")
            << 0 << 16 << "1/32\"" << kFeetSlot << down << "  -0 - 11 15/16" << -11.9375;
        // 1/32 lies between the 16ths, so stepping up lands on 1/16 itself (0.0625), not on 1/16
        // past the pasted value.
        QTest::newRow("fraction up from 1/32 at 16ths")
            << 0 << 16 << "1/32\"" << kFractionSlot << up << "   0 -  0  1/16" << 0.0625;
        // Under any RoundTo the fraction steps by 1/RoundTo, which the field reads.
        QTest::newRow("tenths step by tenths")
            << 0 << 10 << "0\"" << kFractionSlot << up << "   0 -  0  1/10" << 0.1;
        // One 64th is 0.015625 inch.
        QTest::newRow("64ths step by 64ths")
            << 0 << 64 << "0\"" << kFractionSlot << up << "   0 -  0  1/64" << 0.015625;
        // A foot from 1/2 inch under thirds: to the nearest third, then a foot.
        QTest::newRow("thirds step a foot")
            << 0 << 3 << "1/2\"" << kFeetSlot << up << "   1 -  0  2/ 3" << 38.0 / 3;
        // The arrows of the keypad step as the others do.
        const int keypadUp = (Qt::KeypadModifier | Qt::Key_Up).toCombined();
        const int keypadDown = (Qt::KeypadModifier | Qt::Key_Down).toCombined();
        // The keypad rows expect exactly what the matching plain-arrow rows expect.
        QTest::newRow("inch up on the keypad")
            << 0 << 16 << "66.5\"" << kInchSlot << keypadUp << "   5 -  7  1/ 2" << 67.5;
        QTest::newRow("16th down on the keypad")
            << 0 << 16 << "66.5\"" << kFractionSlot << keypadDown << "   5 -  6  7/16" << 66.4375;
        // In inches mode, one step is 1/16: 66.5 + 0.0625 = 66.5625.
        QTest::newRow("inches mode")
            << 1 << 16 << "66.5\"" << 3 << up << "66     .5625   IN" << 66.5625;
        QTest::newRow("inches below zero")
            << 1 << 16 << "0\"" << 3 << down << "-0     .0625   IN" << -0.0625;
        // -1/16 + 1/16 = 0, and the decimal digits are then shown blank.
        QTest::newRow("inches to zero")
            << 1 << 16 << "-1/16\"" << 3 << up << "0      .       IN" << 0.0;
        QTest::newRow("tenths of an inch")
            << 1 << 10 << "0.3\"" << 3 << up << "0      .4      IN" << 0.4;
        // The feet display still steps 1/RoundTo of an inch: 66.5625 / 12 = 5.546875 ft.
        QTest::newRow("feet mode")
            << 2 << 16 << "66.5\"" << 3 << up << "5      .546875 FT" << 66.5625;
        // 1/3 inch moves up to the next 16th, 6/16 = 0.375 inch, which is 0.03125 ft.
        QTest::newRow("feet mode 16ths")
            << 2 << 16 << "1/3\"" << 3 << up << "0      .03125  FT" << 0.375;
        // 1/32 inch is 0.002604 ft when shown to six places.
        QTest::newRow("feet mode 32nds")
            << 2 << 32 << "0\"" << 3 << up << "0      .002604 FT" << 0.03125;
    }

    // Besides the text and the value, each row needs exactly one change, the cursor left where it
    // was, and no beep; a refresh must then show the same text, and one Ctrl+Z must bring back the
    // pasted text.
    void upAndDownStepTheSlotUnderTheCursor() {
        QFETCH(int, mode);
        QFETCH(int, roundTo);
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(double, inches);
        BeepCounter beeps;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetRoundTo(roundTo);
        w.field->SetDecInch(1.0);
        w.field->SetMode(mode);
        PasteInto(w.field, start);
        // The text is taken after the paste, so the undo is checked against the pasted length and
        // not the blank template.
        const QString before = ShownOf(*w.field);
        w.field->setCursorPosition(cursor);
        // Changes are counted from here on, so whatever the paste adds is left out of the check
        // for a single step.
        const int changes = w.field->changes;

        // Splits the stored int into a key and its modifiers, so the keypad rows really send
        // KeypadModifier.
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        QTest::keyClick(w.field, combination.key(), combination.keyboardModifiers());
        QCOMPARE(ShownOf(*w.field), shown);
        QCOMPARE(w.field->DecInch(), inches);
        QCOMPARE(w.field->DecFt(), inches / 12.0);
        QCOMPARE(w.field->changes, changes + 1);
        QCOMPARE(w.field->cursorPosition(), cursor);
        QCOMPARE(beeps.Beeps(), 0);
        // What a refresh of the stepped length shows, and one undo back.
        w.field->RefreshDisplay();
        QCOMPARE(ShownOf(*w.field), shown);
        QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownOf(*w.field), before);
    }

    void repeatedStepsCarryAndComeBack() {
        ControlWindow w;
        w.ShowWithFocus();
        // This test leaves RoundTo at its default, and the sums below assume 16ths.
        w.field->SetDecInch(71.0); // 5 ft 11 in
        const QString start = ShownOf(*w.field);
        w.field->setCursorPosition(kFractionSlot);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(w.field, Qt::Key_Up);
        // 71 + 20 × 1/16 = 72.25, so the fraction slot carries through 72 and ends at 6 ft 0 1/4.
        QCOMPARE(ShownOf(*w.field), QString("   6 -  0  1/ 4"));
        QCOMPARE(w.field->DecInch(), 72.25);
        // One change is counted per step, 20 in all.
        QCOMPARE(w.field->changes, 20);
        QCOMPARE(w.field->cursorPosition(), kFractionSlot);
        // Twenty steps back must give exactly the starting text and value, with no drift.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(w.field, Qt::Key_Down);
        QCOMPARE(ShownOf(*w.field), start);
        QCOMPARE(w.field->DecInch(), 71.0);
        QCOMPARE(w.field->changes, 40);
    }

    // Refused steps beep and change nothing; no box interrupts the typing.
    void refusedStepBeepsAndChangesNothing_data() {
        // Here "start" is a number set with SetDecInch, not a pasted text.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        // 119999.9375 is 9999 ft 11 15/16 in; one more 16th up is refused.
        QTest::newRow("top of the template")
            << 0 << 16 << 119999.9375 << kFractionSlot << int(Qt::Key_Up);
        // -11999.9375 is -999 ft 11 15/16 in; one more 16th down is refused.
        QTest::newRow("bottom of the template")
            << 0 << 16 << -11999.9375 << kFractionSlot << int(Qt::Key_Down);
        // 119988 is 9999 ft exactly; a foot more is refused.
        QTest::newRow("a foot past the top") << 0 << 16 << 119988.0 << kFeetSlot << int(Qt::Key_Up);
        QTest::newRow("top in inches") << 1 << 16 << 119999.9375 << 3 << int(Qt::Key_Up);
        QTest::newRow("bottom in feet") << 2 << 16 << -11999.9375 << 3 << int(Qt::Key_Down);
    }

    void refusedStepBeepsAndChangesNothing() {
        QFETCH(int, mode);
        QFETCH(int, roundTo);
        QFETCH(double, start);
        QFETCH(int, cursor);
        QFETCH(int, key);
        BeepCounter beeps;
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetRoundTo(roundTo);
        w.field->SetDecInch(start);
        w.field->SetMode(mode);
        w.field->setCursorPosition(cursor);
        const std::string shown = Shown(*w.field);
        const double held = w.field->DecInch();
        // The key is sent with no modifiers.
        QTest::keyClick(w.field, static_cast<Qt::Key>(key));
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(Shown(*w.field), shown);
        QCOMPARE(w.field->DecInch(), held);
        QCOMPARE(w.field->changes, 0);
        // The short wait lets the event loop run, so the watcher's timer gets a chance to poll for
        // any box before the check.
        QTest::qWait(10);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    // From a refused entry a step beeps; the refusal is said on leaving.
    void stepOnARefusedEntryBeepsAndLeavingSaysWhy() {
        BeepCounter beeps;
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->setCursorPosition(7);
        // At cursor 7 the two digits go into the inch slot, which makes the entry 5 ft 13 in.
        QTest::keyClicks(w.field, "13");
        const std::string shown = Shown(*w.field);
        QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(Shown(*w.field), shown);
        // The value is still the one set before the typing.
        QCOMPARE(w.field->DecInch(), 66.5);
        QTest::qWait(10);
        QVERIFY(boxes.Boxes().isEmpty());
        // Only leaving the field with Tab brings up the box that explains the refusal.
        QTest::keyClick(w.field, Qt::Key_Tab);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Inch cannot be greater than 11."));
    }

    // A new field still has its constructor mask; a step shows the length
    // all the same, below zero too.
    void stepFromTheBlankTemplate() {
        ControlWindow w;
        w.ShowWithFocus();
        // No length has been set, so the step starts from zero.
        w.field->setCursorPosition(kFractionSlot);
        QTest::keyClick(w.field, Qt::Key_Down);
        QCOMPARE(Shown(*w.field), std::string("  -0 -  0  1/16"));
        QCOMPARE(w.field->DecInch(), -0.0625);
        QCOMPARE(w.field->changes, 1);
    }

    void otherArrowsAndModesAreLeftAlone() {
        BeepCounter beeps;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->setCursorPosition(kInchSlot);
        const std::string shown = Shown(*w.field);
        // Shift+Up and Ctrl+Down are not steps, so they leave the text unchanged.
        QTest::keyClick(w.field, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(w.field, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(Shown(*w.field), shown);
        // In mode 3, Up changes neither the text nor the value.
        w.field->SetMode(3);
        QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(Shown(*w.field), shown);
        QCOMPARE(w.field->DecInch(), 66.5);
        w.field->setReadOnly(true);
        // Mode 0 is set back after setReadOnly, so read-only is the only thing that keeps this Up
        // from stepping.
        w.field->SetMode(0);
        QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(w.field->DecInch(), 66.5);
        QCOMPARE(w.field->changes, 0);
        // None of the ignored keys beeps.
        QCOMPARE(beeps.Beeps(), 0);
    }
};

int main(int argc, char** argv) {
    // The application object is built before the test object, so the widgets have an application
    // to run under.
    TApplication app(argc, argv);
    StepTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "step_test.moc"
