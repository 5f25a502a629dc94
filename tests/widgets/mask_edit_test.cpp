// TMaskEdit driven by real key, mouse, focus and input-method events.
#include "../support/beep_counter.h"
#include "box_recorder.h"

#include "platform/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/mask_edit.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// A sign-capable slot, three digit slots, the literals " - ", two digit slots, a space, and
// "99/99"; '_' after the last ';' is the blank character, and its fifteen positions give the
// MaxLength of 15 checked below.
constexpr const char* kFeetInch = "#999 \\- 99 99\\/99;1;_";
// Seventeen positions with a point at 7 and a space as the blank; typing the point moves the
// cursor past it.
constexpr const char* kInches = "#999999.999999 IN;1; ";
// Content for kFeetInch with digits at 3, 8, 11 and 14 and spaces in the other slots; the literals
// sit at 4, 5, 6, 9 and 12.
constexpr const char* k66 = "   5 -  6  1/ 2";

// Counts the calls of the hooks and records what they were given.
class ProbedMaskEdit : public TMaskEdit {
public:
    using TMaskEdit::TMaskEdit;
    // Calls of Change, one for each write that altered the text.
    int changes = 0;
    // isVisible() at each Change, to show when the hook runs relative to showing.
    QVector<bool> visibleAtChange;
    // The reason of each focus loss that KillFocus received.
    QVector<Qt::FocusReason> focusLosses;
    int rightButtonUps = 0;
    bool openMenu = false; // whether RightButtonUp does the inherited handling

protected:
    // Records, then passes on, so the inherited handling still runs.
    void Change() override {
        ++changes;
        visibleAtChange.push_back(isVisible());
        TMaskEdit::Change();
    }
    void KillFocus(QFocusEvent* event) override {
        focusLosses.push_back(event->reason());
        TMaskEdit::KillFocus(event);
    }
    // Without openMenu the inherited handling is skipped, so no menu opens.
    void RightButtonUp(QMouseEvent* event) override {
        ++rightButtonUps;
        if (openMenu)
            TMaskEdit::RightButtonUp(event);
    }
};

// A window holding the probed field above a plain QLineEdit, which gives focus somewhere to go on
// Tab; both are children of window and are deleted with it.
struct EditWindow {
    EditWindow() {
        auto* layout = new QVBoxLayout(&window);
        edit = new ProbedMaskEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
    }
    // Shows the window with the field holding `shown` under `mask`, focused,
    // its cursor at `cursor`, and no change counted yet.
    void Show(const QString& mask, const QString& shown, int cursor = 0) {
        // The mask is set before the text, so the text is written under the new mask.
        edit->SetEditMask(mask);
        edit->SetEditText(shown);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        edit->setFocus(Qt::OtherFocusReason);
        edit->setCursorPosition(cursor);
        // The setup writes above were counted; clearing here leaves only the changes the test
        // itself makes.
        edit->changes = 0;
    }
    QWidget window;
    ProbedMaskEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

// Sends the first key combination the platform binds to a standard action, so Paste, Undo and the
// rest use whatever keys the platform gives them.
void Press(QWidget* widget, QKeySequence::StandardKey key) {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    QVERIFY2(!bindings.isEmpty(), "no key for this action here");
    const QKeyCombination combination = bindings.first()[0];
    QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
}

// Runs `choose` on the edit menu as soon as it is open.
void WhenMenuOpens(std::function<void(QMenu*)> choose) {
    // The tests check the result right after sending the event that opens the menu, so the choice
    // is queued on a zero timer, which fires while the menu is open.
    QTimer::singleShot(0, [choose] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        choose(menu);
    });
}

// Finds the action by its object name, which must exist and be enabled, and triggers it with
// Return as a user would.
void ChooseFromMenu(QMenu* menu, const char* actionName) {
    auto* action = menu->findChild<QAction*>(QLatin1String(actionName));
    QVERIFY(action != nullptr);
    QVERIFY(action->isEnabled());
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

} // namespace

class MaskEditTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with an empty clipboard, so no paste sees text left by an earlier test.
    void init() { QGuiApplication::clipboard()->clear(); }

    // Each row gives the mask, the starting text and cursor, the typed keys, and the expected
    // text, number of changes and cursor.
    void typing_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("cursorAfter");
        // '7' replaces the '5' at 3, and the cursor skips the literals at 4 to 6 and lands on 7.
        QTest::newRow("overwrites, skips literals") << kFeetInch << k66 << 3 << "7"
                                                    << "   7 -  6  1/ 2" << 1 << 7;
        // '1' then fills slot 7 as a second change, and the cursor moves to 8.
        QTest::newRow("goes on into the next field") << kFeetInch << k66 << 3 << "71"
                                                     << "   7 - 16  1/ 2" << 2 << 8;
        // '6' and '6' fill 0 and 1, '.' moves past the point at 7 without a change, and '5' fills
        // 8: three changes, cursor 9.
        QTest::newRow("both sides of the point") << kInches << "       .       IN" << 0 << "66.5"
                                                 << "66     .5      IN" << 3 << 9;
        QTest::newRow("comma as the point") << "#999999,999999 IN;1; "
                                            << "       ,       IN" << 0 << "12,25"
                                            << "12     ,25     IN" << 4 << 10;
        // At 1, '-' jumps past the literal '-' at 5 to the next slot, 7, where '4' goes: one
        // change, cursor 8.
        QTest::newRow("minus jumps to the inches") << kFeetInch << k66 << 1 << "-4"
                                                   << "   5 - 46  1/ 2" << 1 << 8;
        // Slot 7 takes digits only, so 'x' changes nothing and the cursor stays.
        QTest::newRow("refused letter") << kFeetInch << k66 << 7 << "x" << k66 << 0 << 7;
        QTest::newRow("sign refused where only digits go") << "9999 \\- 99 99\\/99;1;_"
                                                           << "____ - __ __/__" << 0 << "+"
                                                           << "____ - __ __/__" << 0 << 0;
        // Writing the character already there moves the cursor on to 7 but counts no change.
        QTest::newRow("same character") << kFeetInch << k66 << 3 << "5" << k66 << 0 << 7;
        // At 15, past the last slot, the key is ignored.
        QTest::newRow("beyond the end") << kFeetInch << k66 << 15 << "9" << k66 << 0 << 15;
        // A literal above 0x7F is skipped like the ASCII ones: '1' and '2' fill 0 and 1, and '3'
        // goes to 3.
        QTest::newRow("Latin-1 literal") << QString::fromLatin1("99\xB0"
                                                                "9")
                                         << QString::fromLatin1("__\xB0_") << 0 << "123"
                                         << QString::fromLatin1("12\xB0"
                                                                "3")
                                         << 3 << 4;
    }
    // The engine's EditText and the text QLineEdit shows must agree, and each counted Change must
    // match one OnChange signal.
    void typing() {
        QFETCH(QString, mask);
        QFETCH(QString, shown);
        QFETCH(int, cursor);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(int, changes);
        QFETCH(int, cursorAfter);
        EditWindow w;
        w.Show(mask, shown, cursor);
        QSignalSpy onChange(w.edit, &TMaskEdit::OnChange);
        QTest::keyClicks(w.edit, keys);
        QCOMPARE(w.edit->EditText(), after);
        QCOMPARE(w.edit->text(), after);
        QCOMPARE(w.edit->changes, changes);
        QCOMPARE(onChange.count(), changes);
        QCOMPARE(w.edit->cursorPosition(), cursorAfter);
    }

    void erasing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("changes");
        // From 9, backspace blanks 8 and then 7: two changes.
        QTest::newRow("backspace twice")
            << int(Qt::Key_Backspace) << 2 << 9 << "   5 - __  1/ 2" << 2;
        // From 7, backspace skips the literals at 6, 5 and 4 and blanks the digit at 3.
        QTest::newRow("backspace over the literals")
            << int(Qt::Key_Backspace) << 1 << 7 << "   _ -  6  1/ 2" << 1;
        QTest::newRow("backspace at the start") << int(Qt::Key_Backspace) << 1 << 0 << k66 << 0;
        // From 10, delete blanks 10 and then 11.
        QTest::newRow("delete twice") << int(Qt::Key_Delete) << 2 << 10 << "   5 -  6 __/ 2" << 2;
        QTest::newRow("delete at the end") << int(Qt::Key_Delete) << 1 << 15 << k66 << 0;
    }
    void erasing() {
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(int, cursor);
        QFETCH(QString, after);
        QFETCH(int, changes);
        EditWindow w;
        w.Show(kFeetInch, k66, cursor);
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(w.edit, Qt::Key(key));
        QCOMPARE(w.edit->EditText(), after);
        QCOMPARE(w.edit->changes, changes);
    }

    // Shift+Right twice selects 7 and 8; the '9' blanks both and then fills 7, and the whole
    // keystroke counts as a single change.
    void typingOverAKeyboardSelectionBlanksItFirst() {
        EditWindow w;
        w.Show(kFeetInch, k66, 7);
        QTest::keyClick(w.edit, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(w.edit, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(w.edit->selectedText(), QString(" 6"));
        QTest::keyClick(w.edit, Qt::Key_9);
        QCOMPARE(w.edit->EditText(), QString("   5 - 9_  1/ 2"));
        QCOMPARE(w.edit->changes, 1);
        QVERIFY(!w.edit->hasSelectedText());
    }

    // A refused key must leave both the text and the selection as they were.
    void refusedKeyKeepsTheSelection() {
        EditWindow w;
        w.Show(kFeetInch, k66);
        w.edit->selectAll();
        QTest::keyClick(w.edit, Qt::Key_A);
        QCOMPARE(w.edit->EditText(), QString(k66));
        QCOMPARE(w.edit->selectedText(), QString(k66));
        QCOMPARE(w.edit->changes, 0);
    }

    // Pasting follows the per-character rules of typing: the text and cursor 9 match the typed
    // "66.5" row, but the paste counts as one change.
    void pasteOverASelection() {
        EditWindow w;
        w.Show(kInches, "12     .25     IN");
        QGuiApplication::clipboard()->setText("66.5");
        w.edit->selectAll();
        Press(w.edit, QKeySequence::Paste);
        QCOMPARE(w.edit->EditText(), QString("66     .5      IN"));
        QCOMPARE(w.edit->changes, 1);
        QCOMPARE(w.edit->cursorPosition(), 9);
    }

    // "abc\n" has no character any slot takes, so nothing is written and the selection stays.
    void pasteOfNothingUsableChangesNothing() {
        BeepCounter beeps;
        EditWindow w;
        w.Show(kFeetInch, k66);
        QGuiApplication::clipboard()->setText("abc\n");
        w.edit->selectAll();
        Press(w.edit, QKeySequence::Paste);
        QCOMPARE(w.edit->EditText(), QString(k66));
        QCOMPARE(w.edit->changes, 0);
        QVERIFY(w.edit->hasSelectedText());
        // The refusal is said once.
        QCOMPARE(beeps.Beeps(), 1);
    }

    // The selection from 7 to 11 goes to the clipboard as shown; its digit slots become '_' while
    // the literal at 9 stays.
    void cutCopiesAndBlanksTheSelection() {
        EditWindow w;
        w.Show(kFeetInch, k66);
        w.edit->setSelection(7, 5);
        Press(w.edit, QKeySequence::Cut);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString(" 6  1"));
        QCOMPARE(w.edit->EditText(), QString("   5 - __ __/ 2"));
        QCOMPARE(w.edit->changes, 1);
    }

    // Two typed characters and two undos make four changes; undo goes back one keystroke at a
    // time.
    void undoAndRedoAreEditsToo() {
        EditWindow w;
        w.Show(kFeetInch, k66, 3);
        QTest::keyClicks(w.edit, "71");
        Press(w.edit, QKeySequence::Undo);
        QCOMPARE(w.edit->EditText(), QString("   7 -  6  1/ 2"));
        Press(w.edit, QKeySequence::Undo);
        QCOMPARE(w.edit->EditText(), QString(k66));
        QCOMPARE(w.edit->changes, 4);
        // Nothing left to undo: no change.
        Press(w.edit, QKeySequence::Undo);
        QCOMPARE(w.edit->changes, 4);
        // Redo replays only the step undone last, the '7'.
        Press(w.edit, QKeySequence::Redo);
        QCOMPARE(w.edit->EditText(), QString("   7 -  6  1/ 2"));
        QCOMPARE(w.edit->changes, 5);
    }

    // From the end, deletion stops at the literal space at 13, so only the slot at 14 is blanked.
    void wordDeletionBlanks() {
        EditWindow w;
        w.Show(kFeetInch, k66, 15);
        Press(w.edit, QKeySequence::DeleteStartOfWord);
        QCOMPARE(w.edit->EditText(), QString("   5 -  6  1/ _"));
        QCOMPARE(w.edit->changes, 1);
    }

    // changes counts only writes that alter the text: a repeated mask, a mask showing the same
    // characters, or a repeated text leaves it unchanged.
    void writesReportOnlyRealChanges() {
        ProbedMaskEdit edit;
        QSignalSpy onChange(&edit, &TMaskEdit::OnChange);
        edit.SetEditMask(kFeetInch);
        QCOMPARE(edit.changes, 1);
        edit.SetEditMask(kFeetInch);
        edit.SetEditMask("9999 \\- 99 99\\/99;1;_"); // same characters
        QCOMPARE(edit.changes, 1);
        // Text gives the blank slots as spaces where EditText shows '_'.
        edit.SetText("     -    0 / 0");
        QCOMPARE(edit.EditText(), QString("____ - __ __/_0"));
        QCOMPARE(edit.Text(), QString("     -      / 0"));
        QCOMPARE(edit.changes, 2);
        edit.SetText("     -    0 / 0");
        QCOMPARE(edit.changes, 2);
        edit.SetEditText(k66);
        edit.SetEditText(k66);
        QCOMPARE(edit.changes, 3);
        QCOMPARE(onChange.count(), 3);
        QCOMPARE(edit.MaxLength(), 15);
        QCOMPARE(edit.BlankChar(), QChar('_'));
    }

    // Setting a mask on a field that was never shown already runs Change, with isVisible() false.
    void changeIsCalledBeforeTheFieldIsShown() {
        ProbedMaskEdit edit;
        edit.SetEditMask("9999 \\- 99 99\\/99;1;_");
        QCOMPARE(edit.EditText(), QString("____ - __ __/__"));
        QCOMPARE(edit.visibleAtChange, QVector<bool>{false});
    }

    // The EditMask, Text and MaxLength properties go through the same writers: Text is laid out
    // under the mask, and MaxLength stays at the mask's 17 positions after a write of 3.
    void propertiesReachTheWriters() {
        ProbedMaskEdit edit;
        QVERIFY(edit.setProperty("EditMask", QString(kInches)));
        QVERIFY(edit.setProperty("Text", QString("66.5")));
        QCOMPARE(edit.property("Text").toString(), QString("66     .5      IN"));
        QVERIFY(edit.setProperty("MaxLength", 3));
        QCOMPARE(edit.property("MaxLength").toInt(), 17);
        QCOMPARE(edit.property("EditMask").toString(), QString(kInches));
    }

    // A trailing backslash and a character outside Latin-1 both throw EMaskError, and the mask,
    // the text and the two changes from the writes above stay as they were.
    void unreadableMaskIsRefusedAndChangesNothing() {
        ProbedMaskEdit edit;
        edit.SetEditMask(kFeetInch);
        edit.SetEditText(k66);
        QVERIFY_THROWS_EXCEPTION(platform::EMaskError, edit.SetEditMask("99\\"));
        QVERIFY_THROWS_EXCEPTION(platform::EMaskError, edit.SetEditMask(QString::fromUtf8("99€")));
        QCOMPARE(edit.EditMask(), QString(kFeetInch));
        QCOMPARE(edit.EditText(), QString(k66));
        QCOMPARE(edit.changes, 2);
    }

    // SetText throws EMaskError for such a character, with its code point in the message, and the
    // field stays empty with no change counted.
    void textsBeyondLatin1AreRefused() {
        ProbedMaskEdit edit;
        try {
            edit.SetText(QString::fromUtf8("10€"));
            QFAIL("accepted");
        } catch (const platform::EMaskError& e) {
            QVERIFY2(e.Message().find("U+20AC") != std::string::npos, e.what());
        }
        QCOMPARE(edit.EditText(), QString());
        QCOMPARE(edit.changes, 0);
    }

    // With an empty mask any Latin-1 character is taken; the middle one is dropped, so there are
    // two changes.
    void typedCharactersBeyondLatin1AreRefused() {
        EditWindow w;
        w.Show("", "");
        for (const QString& typed : {QString("a"), QString::fromUtf8("€"), QString("b")})
            QTest::sendKeyEvent(QTest::Click, w.edit, Qt::Key_unknown, typed, Qt::NoModifier);
        QCOMPARE(w.edit->EditText(), QString("ab"));
        QCOMPARE(w.edit->changes, 2);
    }

    // A committed string is typed character by character: '4' fills 7 and 'x' is refused.
    void inputMethodCommitsAreTyped() {
        EditWindow w;
        w.Show(kFeetInch, k66, 7);
        QInputMethodEvent event(QString(), {});
        event.setCommitString("4x");
        QCoreApplication::sendEvent(w.edit, &event);
        QCOMPARE(w.edit->EditText(), QString("   5 - 46  1/ 2"));
        QCOMPARE(w.edit->changes, 1);
    }

    // Paste and undo chosen from the context menu act like their keys: "12" fills 7 and 8 as one
    // change, and one undo takes it back.
    void editMenuActionsGoThroughTheEngine() {
        EditWindow w;
        w.Show(kFeetInch, k66);
        QGuiApplication::clipboard()->setText("12");
        w.edit->setCursorPosition(7);
        WhenMenuOpens([](QMenu* menu) { ChooseFromMenu(menu, "edit-paste"); });
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              w.edit->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(w.edit, &key);
        QCOMPARE(w.edit->EditText(), QString("   5 - 12  1/ 2"));
        QCOMPARE(w.edit->changes, 1);

        WhenMenuOpens([](QMenu* menu) { ChooseFromMenu(menu, "edit-undo"); });
        QCoreApplication::sendEvent(w.edit, &key);
        QCOMPARE(w.edit->EditText(), QString(k66));
        QCOMPARE(w.edit->changes, 2);
    }

    // Called through a QLineEdit pointer, setText and backspace skip TMaskEdit's writers, and the
    // field puts its own text back without counting a change.
    void bypassingTheEngineIsPutBack() {
        EditWindow w;
        w.Show(kFeetInch, k66);
        QLineEdit* plain = w.edit;
        plain->setText("garbage");
        QCOMPARE(plain->text(), QString(k66));
        plain->setCursorPosition(15);
        plain->backspace();
        QCOMPARE(plain->text(), QString(k66));
        QCOMPARE(w.edit->EditText(), QString(k66));
        QCOMPARE(w.edit->changes, 0);
        // Through TMaskEdit the same names write the engine.
        w.edit->setText("     -    0 / 0");
        QCOMPARE(w.edit->EditText(), QString("____ - __ __/_0"));
        QCOMPARE(w.edit->changes, 1);
    }

    // Drops are off by default, and a drop sent anyway is refused.
    void droppedTextIsRefused() {
        EditWindow w;
        w.Show(kFeetInch, k66);
        QVERIFY(!w.edit->acceptDrops());
        QMimeData data;
        data.setText("99");
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.edit, &drop);
        QCOMPARE(w.edit->EditText(), QString(k66));
        // Even when drops are switched on again the field takes none.
        w.edit->setAcceptDrops(true);
        QDropEvent again(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.edit, &again);
        QVERIFY(!again.isAccepted());
        QCOMPARE(w.edit->EditText(), QString(k66));
        QCOMPARE(w.edit->changes, 0);
    }

    // Tab moves the focus to other, and KillFocus receives TabFocusReason.
    void focusLossCallsKillFocus() {
        EditWindow w;
        w.Show(kFeetInch, k66);
        QTest::keyClick(w.edit, Qt::Key_Tab);
        QTRY_VERIFY(w.other->hasFocus());
        QCOMPARE(w.edit->focusLosses, QVector<Qt::FocusReason>{Qt::TabFocusReason});
    }

    // The release reaches RightButtonUp, and with the inherited handling skipped no popup opens.
    void rightButtonReleaseCallsRightButtonUp() {
        EditWindow w;
        w.Show(kFeetInch, k66);
        QTest::mouseClick(w.edit, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(w.edit->rightButtonUps, 1);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(w.edit->EditText(), QString(k66));
    }

    // The inherited handling opens a menu whose actions, separators left out, carry these object
    // names in this order; the menu is closed once they are read.
    void inheritedRightButtonUpOpensTheEditMenu() {
        EditWindow w;
        w.Show(kFeetInch, k66);
        w.edit->openMenu = true;
        QStringList actions;
        WhenMenuOpens([&actions](QMenu* menu) {
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator())
                    actions << action->objectName();
            }
            menu->close();
        });
        QTest::mouseClick(w.edit, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(actions, (QStringList{"edit-undo", "edit-redo", "edit-cut", "edit-copy",
                                       "edit-paste", "edit-delete", "select-all"}));
    }

    // CanFocus is false before showing, with the window disabled, with a NoFocus policy, and for a
    // field that is itself the top-level window.
    void canFocusOnlyWhenVisibleAndEnabledInAWindow() {
        EditWindow w;
        QVERIFY(!w.edit->CanFocus()); // not shown yet
        w.Show(kFeetInch, k66);
        QVERIFY(w.edit->CanFocus());
        w.window.setEnabled(false);
        QVERIFY(!w.edit->CanFocus());
        w.window.setEnabled(true);
        w.edit->setFocusPolicy(Qt::NoFocus);
        QVERIFY(!w.edit->CanFocus());
        ProbedMaskEdit alone;
        alone.show();
        QVERIFY(!alone.CanFocus());
    }

    // SetFocus takes the focus back from other; QTRY_VERIFY waits because focus changes arrive
    // through events.
    void setFocusTakesTheFocusInItsWindow() {
        EditWindow w;
        w.Show(kFeetInch, k66);
        w.other->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w.other->hasFocus());
        w.edit->SetFocus();
        QTRY_VERIFY(w.edit->hasFocus());
        QVERIFY(!w.edit->Destroying());
    }
};

// The field runs under TApplication.
int main(int argc, char** argv) {
    TApplication app(argc, argv);
    MaskEditTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mask_edit_test.moc"
