// What assistive technology reads of the length field: its name, the length in
// words and the characters shown, through real events.
#include "control_fixture.h"
#include "message_box_watcher.h"

#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

// Returns the Value text of the field's accessible interface, the string compared by each check on
// the value.
QString AccessibleValue(QWidget* field) {
    return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Value);
}

} // namespace

class AccessibleValueTest : public QObject {
    Q_OBJECT

    // The texts below are written with a point.
    platform::ScopedDecimalSeparator FPoint{'.'};

private slots:
    // Takes one field through typing, stepping, pasting and mode switches. After every step the
    // Value must match the length the field now holds.
    void accessibleValueFollowsTypingSteppingAndModes() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        QCOMPARE(AccessibleValue(w.field), QString("5 feet 6 1/2 inches"));
        w.field->setCursorPosition(kInchSlot);
        QTest::keyClicks(w.field, "7");
        // Typing 7 over the inch digit changes only that digit, so 6 1/2 inches becomes 7 1/2.
        QCOMPARE(AccessibleValue(w.field), QString("5 feet 7 1/2 inches"));
        w.field->setCursorPosition(kFeetSlot);
        // With the cursor on the feet, Down steps a whole foot: 5 feet becomes 4 and the inches
        // stay.
        QTest::keyClick(w.field, Qt::Key_Down);
        QCOMPARE(AccessibleValue(w.field), QString("4 feet 7 1/2 inches"));
        PasteInto(w.field, "-6 1/2\"");
        QCOMPARE(AccessibleValue(w.field), QString("minus 6 1/2 inches"));
        // The words follow the mode: the same minus 6 1/2 inches is now said in decimals.
        w.field->SetMode(1);
        QCOMPARE(AccessibleValue(w.field), QString("minus 6.5 inches"));
        w.field->SetDecInch(66.5);
        QCOMPARE(AccessibleValue(w.field), QString("66.5 inches"));
        // The right click switches the field to mode 2, which Mode() reads back on the next line.
        QTest::mouseClick(w.field, Qt::RightButton, Qt::NoModifier, QPoint(10, 5));
        QCOMPARE(w.field->Mode(), 2);
        // 66.5 / 12 = 5.541666…, which is worded to 15 significant digits.
        QCOMPARE(AccessibleValue(w.field), QString("5.54166666666667 feet"));
        // A refused entry leaves the length, and so the value, as it was.
        w.field->SetMode(0);
        // Position 7 starts the two inch digits of the 15-character display read in the last test,
        // so typing 13 asks for 13 inches.
        w.field->setCursorPosition(7);
        QTest::keyClicks(w.field, "13");
        QCOMPARE(AccessibleValue(w.field), QString("5 feet 6 1/2 inches"));
    }

    // Without feet the words say all the inches, as the display shows them;
    // the description, which reaches the bus, says the same.
    void accessibleValueWithoutFeet() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetShowFeet(false);
        w.field->SetDecInch(66.5);
        QCOMPARE(AccessibleValue(w.field), QString("66 1/2 inches"));
        w.field->setCursorPosition(10);
        // At position 10, Up raises the length by 1/16 inch, from 66 1/2 to 66 9/16.
        QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(AccessibleValue(w.field), QString("66 9/16 inches"));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.field)->text(QAccessible::Description),
                 QString("66 9/16 inches"));
        // Turning feet back on rewords the same length: 66 9/16 inches becomes 5 feet 6 9/16
        // inches.
        w.field->SetShowFeet(true);
        QCOMPARE(AccessibleValue(w.field), QString("5 feet 6 9/16 inches"));
    }

    void theFieldHasAnAccessibleName() {
        ControlWindow w;
        w.ShowWithFocus();
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(w.field);
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->text(QAccessible::Name), QString("Length"));
        w.field->setAccessibleName("Width");
        QCOMPARE(field->text(QAccessible::Name), QString("Width"));
        // The buddy widget takes its name from the label's text, with the shortcut's & dropped.
        auto* label = new QLabel("&Depth", w.window.get());
        label->setBuddy(w.other);
        QCOMPARE(QAccessible::queryAccessibleInterface(w.other)->text(QAccessible::Name),
                 QString("Depth"));
    }

    void theShownCharactersCanBeReadOneByOne() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->setCursorPosition(kInchSlot);
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(w.field)->textInterface();
        QVERIFY(text != nullptr);
        // Every character of the padded display counts, the spaces as well as the digits.
        QCOMPARE(text->characterCount(), 15);
        QCOMPARE(text->text(0, 15), QString("   5 -  6  1/ 2"));
        QCOMPARE(text->cursorPosition(), kInchSlot);
        // The end of the range is exclusive, so this selects characters 7 and 8, the inch digits.
        text->setSelection(0, 7, 9);
        QCOMPARE(w.field->selectedText(), QString(" 6"));
    }
};

int main(int argc, char** argv) {
    // The program's own application class is created before the test object, so every field in the
    // tests runs under it.
    TApplication app(argc, argv);
    AccessibleValueTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessible_value_test.moc"
