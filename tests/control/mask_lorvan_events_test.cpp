// The control driven by real key, focus and mouse events.
#include "control_fixture.h"
#include "message_box_watcher.h"

#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <tuple>

#include <cmath>

class MaskLorvanEventsTest : public QObject {
    Q_OBJECT

private:
    // The texts below are written with a point.
    platform::ScopedDecimalSeparator FPoint{'.'};

    // Types `keys` into the field from position `at`.
    static void TypeAt(TMaskLorvan* field, int at, const char* keys) {
        field->setCursorPosition(at);
        QTest::keyClicks(field, keys);
    }

    static void RightClick(QWidget* widget) {
        QTest::mouseClick(widget, Qt::RightButton, Qt::NoModifier, QPoint(10, 5));
        QCoreApplication::processEvents();
    }

private slots:
    void typingTakesTheLengthInAndRaisesOnChange() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(0);
        TypeAt(w.field, 3, "1");
        QCOMPARE(w.field->DecInch(), 12.0);
        QCOMPARE(w.field->changes, 1);
        TypeAt(w.field, 8, "6");
        QCOMPARE(w.field->DecInch(), 18.0);
        QCOMPARE(w.field->DecFt(), 1.5);
        QCOMPARE(w.field->changes, 2);
        // 1/0 on the way to 1/2 is refused and so raises nothing.
        TypeAt(w.field, 11, "1");
        QCOMPARE(w.field->changes, 2);
        TypeAt(w.field, 14, "2");
        QCOMPARE(w.field->DecInch(), 18.5);
        QCOMPARE(w.field->changes, 3);
        // The first key began an entry in the field that held nothing yet,
        // the others overwrote their places in the length it then held.
        QCOMPARE(Shown(*w.field), std::string("1___ - _6 _1/_2"));
    }

    // Without feet: the inches in positions 1-6, the fraction in 8-12.
    void typingWithoutFeetTakesTheLengthIn() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetShowFeet(false);
        // Overwriting the places of a length the field holds.
        w.field->SetDecInch(10);
        QCOMPARE(Shown(*w.field), std::string("    10  0/ 0"));
        TypeAt(w.field, 0, "1");
        QCOMPARE(w.field->DecInch(), 110.0); // blanks inside the inches are left out
        QCOMPARE(w.field->changes, 1);
        // 1/0 on the way to 1/2 is refused and so raises nothing.
        TypeAt(w.field, 8, "1");
        QCOMPARE(w.field->changes, 1);
        TypeAt(w.field, 11, "2");
        QCOMPARE(w.field->DecInch(), 110.5);
        QCOMPARE(w.field->changes, 2);
        QCOMPARE(Shown(*w.field), std::string("1   10  1/ 2"));
    }

    // Six places hold more inches than the field: said on leaving, and the
    // length stays the last one taken in.
    void leavingWithoutFeetReportsInchesBeyondTheField() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetShowFeet(false);
        w.field->SetDecInch(19999.5);
        TypeAt(w.field, 0, "9");
        QCOMPARE(Shown(*w.field), std::string("919999  1/ 2"));
        QCOMPARE(w.field->DecInch(), 19999.5);
        QTest::keyClick(w.field, Qt::Key_Tab);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text,
                 QString("Length must be more than -1000 feet and less than 10000 feet."));
        QTRY_VERIFY(w.field->hasFocus());
        QCOMPARE(w.field->DecInch(), 19999.5);
    }

    void refusedEntryIsDroppedWhileTyping() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        const int before = w.field->changes;
        // Over the 6 inches, "1" makes 16 and then "2" makes 12: both refused.
        TypeAt(w.field, 7, "12");
        QCOMPARE(Shown(*w.field), std::string("   5 - 12  1/ 2"));
        QCOMPARE(w.field->DecInch(), 66.5);
        QCOMPARE(w.field->changes, before);
        TypeAt(w.field, 7, "0");
        QCOMPARE(w.field->DecInch(), 62.5);
        QCOMPARE(w.field->changes, before + 1);
    }

    void leavingARefusedEntryReportsItOnceAndKeepsTheFocus() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        TypeAt(w.field, 7, "13");
        const int changes = w.field->changes;
        QTest::keyClick(w.field, Qt::Key_Tab);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(boxes.Boxes()[0].text, QString("Inch cannot be greater than 11."));
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.Boxes()[0].caption, static_cast<TApplication*>(qApp)->Title());
        QTRY_VERIFY(w.field->hasFocus());
        QCOMPARE(w.field->DecInch(), 66.5);
        QCOMPARE(w.field->changes, changes);
        QTest::qWait(50);
        QCOMPARE(boxes.Boxes().size(), 1);
    }

    // Of two broken rules the numerator limit is said first.
    void leavingReportsTheNumeratorLimitBeforeTheFractionTable() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(0);
        TypeAt(w.field, 0, "0 0 18/32");
        QCOMPARE(Shown(*w.field), std::string("0___ - 0_ 18/32"));
        QTest::keyClick(w.field, Qt::Key_Tab);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Numerator cannot be greater than 15."));
    }

    // A field that can no longer take the focus, disabled or hidden while
    // it holds a refused entry, drops the refusal: no box, the focus stays
    // where it went, the length as it was.
    void fieldThatCannotTakeTheFocusDropsTheRefusal_data() {
        QTest::addColumn<bool>("hide");
        QTest::newRow("disabled") << false;
        QTest::newRow("hidden") << true;
    }
    void fieldThatCannotTakeTheFocusDropsTheRefusal() {
        QFETCH(bool, hide);
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        TypeAt(w.field, 7, "13");
        if (hide)
            w.field->hide();
        else
            w.field->setEnabled(false);
        QTRY_VERIFY(!w.field->hasFocus());
        QWidget* const next = QApplication::focusWidget();
        QVERIFY(next != nullptr);
        QTest::qWait(50);
        QVERIFY(boxes.Boxes().isEmpty());
        QCOMPARE(QApplication::focusWidget(), next);
        QCOMPARE(w.field->DecInch(), 66.5);
    }

    // A typed space where the template takes none moves on to the next
    // field, as "-" and "/" do.
    void typedSpacesMoveToTheNextField_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("inches");
        QTest::addColumn<bool>("showFeet");
        QTest::newRow("5 6 1/2") << 0 << "5 6 1/2" << 66.5 << true;
        QTest::newRow("12 3 3/4") << 0 << "12 3 3/4" << 147.75 << true;
        QTest::newRow("-5 6") << 0 << "-5 6" << -66.0 << true;
        QTest::newRow("5 6 over a blank first place") << 0 << " 5 6" << 66.0 << true;
        QTest::newRow("66 5 in inches") << 1 << "66 5" << 66.5 << true;
        QTest::newRow("5 5 in feet") << 2 << "5 5" << 66.0 << true;
        // After a part that filled, the cursor has moved on by itself: the
        // space typed next belongs to that move.
        QTest::newRow("0 11 1/4") << 0 << "0 11 1/4" << 11.25 << true;
        QTest::newRow("1000 6 1/2") << 0 << "1000 6 1/2" << 12006.5 << true;
        QTest::newRow("12 11 15/16") << 0 << "12 11 15/16" << 155.9375 << true;
        QTest::newRow("1000-6 1/2") << 0 << "1000-6 1/2" << 12006.5 << true;
        QTest::newRow("0000012.5 in inches") << 1 << "0000012.5" << 12.5 << true;
        // Without feet a space moves from the inches to the fraction.
        QTest::newRow("66 1/2 without feet") << 0 << "66 1/2" << 66.5 << false;
        QTest::newRow("-66 1/4 without feet") << 0 << "-66 1/4" << -66.25 << false;
        QTest::newRow("119999 15/16 without feet") << 0 << "119999 15/16" << 119999.9375 << false;
    }

    void typedSpacesMoveToTheNextField() {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(double, inches);
        QFETCH(bool, showFeet);
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetMode(mode);
        w.field->SetShowFeet(showFeet);
        w.field->SetDecInch(0);
        w.field->selectAll();
        QTest::keyClick(w.field, Qt::Key_Delete);
        QTest::keyClick(w.field, Qt::Key_Home);
        QTest::keyClicks(w.field, typed);
        QCOMPARE(w.field->DecInch(), inches);
    }

    // Keys typed into the emptied feet-inch field, "<" and ">" for the Left
    // and Right arrows; then the field is left. A separator right after a
    // part that filled is absorbed, unless the user moved the cursor since.
    void separatorAfterAFilledPart_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("inches");
        QTest::addColumn<bool>("refused");
        //                                                 "123456789012345"
        QTest::newRow("space after the inches") << "0 11 1/4"
                                                << "0    - 11 1 /4 " << 11.25 << false;
        QTest::newRow("space after the feet") << "1000 6 1/2"
                                              << "1000 - 6  1 /2 " << 12006.5 << false;
        QTest::newRow("every part full") << "12 11 15/16"
                                         << "12   - 11 15/16" << 155.9375 << false;
        QTest::newRow("dash after the feet") << "1000-6 1/2"
                                             << "1000 - 6  1 /2 " << 12006.5 << false;
        QTest::newRow("parts not full") << "5 6 1/2"
                                        << "5    - 6  1 /2 " << 66.5 << false;
        QTest::newRow("digit after a move") << "10005"
                                            << "1000 - 5    /  " << 12005.0 << false;
        // Separators in a row end one part only.
        QTest::newRow("second space") << "0 11  1/4"
                                      << "0    - 11 1 /4 " << 11.25 << false;
        QTest::newRow("cursor moved back and forth") << "0 11<> 1/4"
                                                     << "0    - 11   /14" << 11.0 << true;
    }
    void separatorAfterAFilledPart() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(double, inches);
        QFETCH(bool, refused);
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(0);
        w.field->selectAll();
        QTest::keyClick(w.field, Qt::Key_Delete);
        QTest::keyClick(w.field, Qt::Key_Home);
        for (const QChar key : keys) {
            if (key == '<')
                QTest::keyClick(w.field, Qt::Key_Left);
            else if (key == '>')
                QTest::keyClick(w.field, Qt::Key_Right);
            else
                QTest::keyClicks(w.field, QString(key));
        }
        QCOMPARE(w.field->Text(), text);
        // A refused entry keeps the last length taken in.
        QCOMPARE(w.field->DecInch(), inches);
        w.plain->setFocus(Qt::TabFocusReason);
        if (refused) {
            QTRY_COMPARE(boxes.Boxes().size(), 1);
            QVERIFY2(boxes.Boxes()[0].text.startsWith("Denomenator must be"),
                     qPrintable(boxes.Boxes()[0].text));
        } else {
            QCoreApplication::processEvents();
            QTest::qWait(20);
            QVERIFY(boxes.Boxes().isEmpty());
            QCOMPARE(w.field->DecInch(), inches);
        }
    }

    void refusalsOfBothFieldsGiveOneBox() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.other->SetEditText("   0 - 12  0/ 0");
        w.field->SetEditText("   0 - 13  0/ 0");
        w.other->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QTest::qWait(50);
        QCOMPARE(boxes.Boxes().size(), 1);
        QVERIFY(w.field->hasFocus());
    }

    // The press of a right click on another field reports this field's
    // refusal; the click is spent on that report, not on a second box.
    void rightClickElsewhereWhileRefusedGivesOneBox() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetEditText("   0 - 13  0/ 0");
        w.other->SetDecInch(12);
        w.other->SetEditText("   0 - 14  0/ 0");
        RightClick(w.other);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QTest::qWait(20);
        QCOMPARE(boxes.Boxes().size(), 1);
        QTRY_VERIFY(w.field->hasFocus());
        QCOMPARE(w.other->Mode(), 0);
        // The next right click on it does its work (and reports its own entry).
        RightClick(w.other);
        QTRY_COMPARE(boxes.Boxes().size(), 2);
        QCOMPARE(w.other->Mode(), 0);
    }

    // Mended: when the window loses activation the refusal is dropped.
    void windowDeactivationDropsTheRefusal() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(6);
        TypeAt(w.field, 7, "14");
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QApplication::setActiveWindow(&elsewhere);
        QTest::qWait(50);
        QVERIFY(boxes.Boxes().isEmpty());
        QCOMPARE(w.field->DecInch(), 6.0);
    }

    void focusLossTakesTheTextInWithoutOnChange() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(12);
        // A display written by a program is taken in when the field is left.
        w.field->SetEditText("   2 -  0  0/ 0");
        const int changes = w.field->changes;
        w.plain->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(w.field->DecInch(), 24.0);
        QCOMPARE(w.field->changes, changes);
    }

    void rightClicksCycleTheModes() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->SetMode(1);
        QCOMPARE(Shown(*w.field), std::string("66     .5      IN"));
        RightClick(w.field);
        QCOMPARE(w.field->Mode(), 2);
        QCOMPARE(Shown(*w.field), std::string("5      .541666 FT"));
        QCOMPARE(w.field->DecInch(), 66.5);
        RightClick(w.field);
        QCOMPARE(w.field->Mode(), 0);
        QCOMPARE(Shown(*w.field), std::string("   5 -  6  1/ 2"));
        RightClick(w.field);
        QCOMPARE(w.field->Mode(), 1);
        QCOMPARE(w.field->changes, 0);
    }

    // The cycle is the same without feet; mode 0 comes back without them.
    void rightClicksCycleTheModesWithoutFeet() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetShowFeet(false);
        w.field->SetDecInch(66.5);
        QCOMPARE(Shown(*w.field), std::string("    66  1/ 2"));
        RightClick(w.field);
        QCOMPARE(w.field->Mode(), 1);
        QCOMPARE(Shown(*w.field), std::string("66     .5      IN"));
        RightClick(w.field);
        QCOMPARE(w.field->Mode(), 2);
        RightClick(w.field);
        QCOMPARE(w.field->Mode(), 0);
        QCOMPARE(Shown(*w.field), std::string("    66  1/ 2"));
        QCOMPARE(w.field->DecInch(), 66.5);
        QCOMPARE(w.field->changes, 0);
    }

    void rightClickOnRefusedEntryReportsAndKeepsTheMode() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        TypeAt(w.field, 11, "2");
        TypeAt(w.field, 14, "4");
        RightClick(w.field);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Numerator must be 1 or 3."));
        QCOMPARE(w.field->Mode(), 0);
        QCOMPARE(Shown(*w.field), std::string("   5 -  6  2/ 4"));
        const int changes = w.field->changes;
        TypeAt(w.field, 11, "3");
        QCOMPARE(w.field->DecInch(), 66.75);
        QCOMPARE(w.field->changes, changes + 1);
    }

    void rightClickOnAFieldWithoutFocusTakesItAndOpensNoMenu() {
        ControlWindow w;
        w.ShowWithFocus();
        w.other->SetDecInch(30);
        w.other->SetEditText("   3 -  0  0/ 0");
        RightClick(w.other);
        QCOMPARE(w.other->Mode(), 1);
        QCOMPARE(w.other->DecInch(), 36.0);
        QCOMPARE(Shown(*w.other), std::string("36     .       IN"));
        QTRY_VERIFY(w.other->hasFocus());
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5),
                               w.other->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(w.other, &menu);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // Without a window manager nothing activates the window on a click:
    // the press still gives the field the focus within it, and the click
    // does its work the first time.
    void firstRightClickIntoAnInactiveWindowTakesEffect() {
        ControlWindow w;
        w.ShowWithFocus();
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QCoreApplication::processEvents();
        QVERIFY(!w.window->isActiveWindow());
        w.other->SetDecInch(30);
        RightClick(w.other);
        QCOMPARE(w.other->Mode(), 1);
        QCOMPARE(Shown(*w.other), std::string("30     .       IN"));
    }

    // Two quick right clicks reach the field as a press and a double click.
    void aDoubleRightClickMovesOnTwoModes() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        // As the window system delivers them: press, release, double click
        // (the second press), release.
        RightClick(w.field);
        QTest::mouseDClick(w.field, Qt::RightButton, Qt::NoModifier, QPoint(10, 5));
        QTest::mouseRelease(w.field, Qt::RightButton, Qt::NoModifier, QPoint(10, 5));
        QCoreApplication::processEvents();
        QCOMPARE(w.field->Mode(), 2);
        QCOMPARE(Shown(*w.field), std::string("5      .541666 FT"));
        QVERIFY(!w.field->hasSelectedText());
    }

    void rightClickLeavesTheCaretOnNoCharacter_data() {
        QTest::addColumn<double>("inches");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("caret");
        // The caret goes in front of the first blank, after the number's
        // whole part; at the start it would stand on a leading sign.
        QTest::newRow("minus into inches") << -6.5 << 0 << "-6     .5      IN" << 2;
        QTest::newRow("minus into feet") << -6.5 << 1 << "-0     .541666 FT" << 2;
        QTest::newRow("four digits") << 1234.5625 << 0 << "1234   .5625   IN" << 4;
        QTest::newRow("feet-inch starts blank") << 66.5 << 2 << "   5 -  6  1/ 2" << 0;
        QTest::newRow("four-character feet") << -11988.0 << 2 << "-999 -  0  0/ 0" << 4;
    }

    void rightClickLeavesTheCaretOnNoCharacter() {
        QFETCH(double, inches);
        QFETCH(int, mode);
        QFETCH(QString, shown);
        QFETCH(int, caret);
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(inches);
        w.field->SetMode(mode);
        RightClick(w.field);
        QCOMPARE(w.field->EditText(), shown);
        QCOMPARE(w.field->cursorPosition(), caret);
        QVERIFY(!w.field->hasSelectedText());
    }

    // The menu key and Shift+F10 open the modes and the edit actions; a
    // mode chosen there is shown as a right click would show it.
    void keyboardMenuChoosesTheMode_data() {
        QTest::addColumn<bool>("shiftF10");
        QTest::newRow("menu key") << false;
        QTest::newRow("Shift+F10") << true;
    }

    void keyboardMenuChoosesTheMode() {
        QFETCH(bool, shiftF10);
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->setFocus(Qt::OtherFocusReason);
        const auto open = [&] {
            if (shiftF10) {
                QTest::keyClick(w.field, Qt::Key_F10, Qt::ShiftModifier);
            } else {
                // What the window system sends for the menu key.
                QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                      w.field->mapToGlobal(QPoint(5, 5)));
                QCoreApplication::sendEvent(w.field, &key);
            }
        };
        for (const auto& [choice, mode, display] :
             {std::tuple{"mode-decimal-feet", 2, "5      .541666 FT"},
              std::tuple{"mode-decimal-inch", 1, "66     .5      IN"},
              std::tuple{"mode-feet-inch", 0, "   5 -  6  1/ 2"}}) {
            QStringList names;
            QStringList checked;
            QTimer::singleShot(0, [&, choice = choice] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                for (QAction* action : menu->actions()) {
                    if (action->isSeparator())
                        continue;
                    names << action->text().remove('&');
                    if (action->isChecked())
                        checked << action->objectName();
                }
                auto* action = menu->findChild<QAction*>(QLatin1String(choice));
                QVERIFY(action != nullptr);
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            const int before = w.field->Mode();
            open();
            QCOMPARE(names, QStringList({"Feet - Inch", "Decimal Inch", "Decimal Ft", "Undo",
                                         "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
            QCOMPARE(checked.size(), 1);
            QVERIFY(checked[0] == QLatin1String(before == 0   ? "mode-feet-inch"
                                                : before == 1 ? "mode-decimal-inch"
                                                              : "mode-decimal-feet"));
            QCOMPARE(w.field->Mode(), mode);
            QCOMPARE(Shown(*w.field), std::string(display));
            QCOMPARE(w.field->DecInch(), 66.5);
        }
        QCOMPARE(w.field->changes, 0);
    }

    void modeChosenFromTheMenuReportsARefusedEntry() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        TypeAt(w.field, 7, "13");
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            menu->setActiveAction(menu->findChild<QAction*>("mode-decimal-inch"));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(w.field, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Inch cannot be greater than 11."));
        QCOMPARE(w.field->Mode(), 0);
        QCOMPARE(w.field->DecInch(), 66.5);
    }

    void typingIntoDecimalModesRounds() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(0);
        w.field->SetMode(1);
        w.field->selectAll();
        QTest::keyClicks(w.field, "66.53");
        QCOMPARE(w.field->DecInch(), 66.5);
        w.field->SetMode(2);
        w.field->selectAll();
        QTest::keyClicks(w.field, "5.541666");
        QCOMPARE(w.field->DecInch(), 66.5);
    }

    // The decimal modes under the user's separator, typed as a key; one
    // above ASCII is negative as a (signed) char.
    void typingUnderTheUsersSeparator_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("inches");
        for (const QChar separator : {QChar('.'), QChar(','), QChar(0xB7)}) {
            const QString point(separator);
            const auto row = [&](const char* name) {
                return &QTest::addRow("%s under U+%04X", name, separator.unicode());
            };
            *row("inches") << separator << 1 << "66" + point + "5"
                           << "66     " + point + "5      IN" << 66.5;
            *row("feet") << separator << 2 << "5" + point + "5"
                         << "5      " + point + "5      FT" << 66.0;
            *row("a whole part that filled") << separator << 1 << "0000012" + point + "25"
                                             << "0000012" + point + "25     IN" << 12.25;
        }
    }
    void typingUnderTheUsersSeparator() {
        QFETCH(QChar, separator);
        QFETCH(int, mode);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(double, inches);
        const platform::ScopedDecimalSeparator users(separator.toLatin1());
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(0);
        w.field->SetMode(mode);
        QCOMPARE(w.field->EditText().at(7), separator);
        w.field->selectAll();
        for (const QChar key : keys)
            QTest::keyClicks(w.field, QString(key));
        QCOMPARE(w.field->EditText(), shown);
        QCOMPARE(w.field->DecInch(), inches);
        w.plain->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QVERIFY(boxes.Boxes().isEmpty());
        // The field shows the length it took in as its refresh shows it.
        QCOMPARE(w.field->EditText().at(7), separator);
        QCOMPARE(w.field->DecInch(), inches);
    }

    void emptiedDecimalFieldReadsZero() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->SetMode(1);
        w.field->selectAll();
        QTest::keyClick(w.field, Qt::Key_Delete);
        QCOMPARE(Shown(*w.field), std::string("       .       IN"));
        QCOMPARE(w.field->DecInch(), 0.0);
        TypeAt(w.field, 0, "-");
        QCOMPARE(w.field->DecInch(), 0.0);
        QVERIFY(std::signbit(w.field->DecInch()));
    }

    // Mended: a decimal entry beyond the display is dropped while typing and
    // reported when the field is left.
    void decimalEntryBeyondTheDisplayIsRefused() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(0);
        w.field->SetMode(1);
        w.field->selectAll();
        QTest::keyClicks(w.field, "9999999");
        // 99999 inches (8333 ft) fit; six and seven nines do not.
        QCOMPARE(w.field->DecInch(), 99999.0);
        QCOMPARE(w.field->changes, 5);
        w.plain->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QVERIFY(boxes.Boxes()[0].text.contains("10000 feet"));
        QTRY_VERIFY(w.field->hasFocus());
        QCOMPARE(w.field->DecInch(), 99999.0);
    }

    void modeOutsideTheCycleRaisesOnChangeWithoutTakingIn() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->SetMode(3);
        TypeAt(w.field, 3, "7");
        QCOMPARE(w.field->changes, 1);
        QCOMPARE(w.field->DecInch(), 66.5);
        RightClick(w.field);
        QCOMPARE(w.field->Mode(), 4);
        QCOMPARE(Shown(*w.field), std::string("   7 -  6  1/ 2"));
        w.field->SetMode(-1);
        RightClick(w.field);
        QCOMPARE(w.field->Mode(), 0);
        QCOMPARE(Shown(*w.field), std::string("   5 -  6  1/ 2"));
    }

    void leavingAPartlyEmptyFieldRaisesNoError() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        for (int mode : {0, 1, 2}) {
            w.field->setFocus(Qt::OtherFocusReason);
            w.field->SetMode(mode);
            w.field->selectAll();
            QTest::keyClick(w.field, Qt::Key_Backspace);
            w.plain->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
        }
        QTest::qWait(20);
        QVERIFY(boxes.Boxes().isEmpty());
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    MaskLorvanEventsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mask_lorvan_events_test.moc"
