// The ways Qt lets a user change a line edit's text, each turned into an
// edit of the mask engine.
#include "platform/widgets/mask_edit.h"

#include "platform/widgets/beep.h"
#include "platform/widgets/guarded_call.h"
#include "platform/widgets/latin1_text.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

using platform::widgets::GuardedCall;
using platform::widgets::TypableLatin1;

namespace {

// Text a key press types: not with Control (shortcuts), but with AltGr,
// which arrives as Control and Alt together.
bool TypesText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    return modifiers != Qt::ControlModifier &&
           modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
}

// A printable character typed without Control, Alt or Meta. No standard
// key binding is such a key (each needs one of those modifiers or a key that
// types nothing), so it is typed without the eight binding look-ups below,
// each of which has the platform theme build a list of key sequences.
bool PlainCharacter(const QKeyEvent* event) {
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

QString ClipboardText(QClipboard::Mode mode) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->text(mode) : QString();
}

} // namespace

bool TMaskEdit::TypeText(const QString& typed, platform::mask::Typing typing) {
    if (isReadOnly())
        return false;
    const std::string characters = TypableLatin1(typed);
    if (characters.empty())
        return false;
    const platform::mask::Outcome outcome = FEngine.Type(CurrentSelection(), characters, typing);
    ApplyUserEdit(outcome);
    return outcome.accepted;
}

void TMaskEdit::EraseSelection() {
    if (!isReadOnly() && hasSelectedText())
        ApplyUserEdit(FEngine.EraseForward(CurrentSelection()));
}

void TMaskEdit::insert(const QString& text) {
    TypeKeys(text);
}

bool TMaskEdit::TypeKeys(const QString& typed) {
    return TypeText(typed);
}

void TMaskEdit::cut() {
    if (isReadOnly() || !hasSelectedText())
        return;
    copy();
    EraseSelection();
}

void TMaskEdit::paste() {
    PasteText(ClipboardText(QClipboard::Clipboard));
}

void TMaskEdit::PasteText(const QString& text) {
    if (isReadOnly())
        return;
    // Nothing of the text can stand in the field: the paste is refused.
    if (!TypeText(text, platform::mask::Typing::Pasted))
        platform::widgets::Beep();
}

void TMaskEdit::TypeOver(int start, int length, const QString& typed, int cursor) {
    if (isReadOnly())
        return;
    platform::mask::Outcome outcome = FEngine.Type(
        {static_cast<std::size_t>(start), static_cast<std::size_t>(length)}, TypableLatin1(typed));
    if (outcome.accepted && cursor >= 0)
        outcome.selection = {static_cast<std::size_t>(cursor), 0};
    ApplyUserEdit(outcome);
}

bool TMaskEdit::ShowEdited(const std::string& shown, int cursor) {
    if (isReadOnly())
        return false;
    const platform::mask::Outcome outcome = FEngine.ShowEdited(
        CurrentSelection(), shown, static_cast<std::size_t>(std::max(cursor, 0)));
    if (!outcome.accepted)
        return false;
    ApplyUserEdit(outcome);
    return true;
}

void TMaskEdit::undo() {
    if (!isReadOnly())
        ApplyUserEdit(FEngine.Undo());
}

void TMaskEdit::redo() {
    if (!isReadOnly())
        ApplyUserEdit(FEngine.Redo());
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    GuardedCall([&] { HandleKey(event); });
}

void TMaskEdit::HandleKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The other key for the context menu; Qt itself turns only the menu
        // key into one.
        event->accept();
        const QPoint at = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at),
                               event->modifiers());
        contextMenuEvent(&menu);
        return;
    }
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (PlainCharacter(event)) {
        TypeKeys(event->text());
    } else if (event == QKeySequence::Undo) {
        undo();
    } else if (event == QKeySequence::Redo) {
        redo();
    } else if (event == QKeySequence::Cut) {
        cut();
    } else if (event == QKeySequence::Paste) {
        paste();
    } else if (event == QKeySequence::DeleteStartOfWord) {
        cursorWordBackward(true);
        EraseSelection();
    } else if (event == QKeySequence::DeleteEndOfWord) {
        cursorWordForward(true);
        EraseSelection();
    } else if (event == QKeySequence::DeleteEndOfLine) {
        end(true);
        EraseSelection();
    } else if (event == QKeySequence::DeleteCompleteLine) {
        selectAll();
        EraseSelection();
    } else if (event->key() == Qt::Key_Backspace) {
        ApplyUserEdit(FEngine.EraseBackward(CurrentSelection()));
    } else if (event->key() == Qt::Key_Delete) {
        ApplyUserEdit(FEngine.EraseForward(CurrentSelection()));
    } else if (TypesText(event)) {
        TypeKeys(event->text());
    } else {
        // Moving, selecting, copying and the keys a line edit leaves to its
        // window; anything of QLineEdit's that would still change the text
        // is put back by Restore. A key that moves the cursor ends what an
        // automatic move left pending.
        const int cursor = cursorPosition();
        QLineEdit::keyPressEvent(event);
        if (cursorPosition() != cursor)
            FEngine.CursorMoved();
    }
}

void TMaskEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Only what an input method commits is typed; text being composed is
    // not shown in the field.
    GuardedCall([&] { TypeKeys(event->commitString()); });
    event->accept();
}

void TMaskEdit::focusOutEvent(QFocusEvent* event) {
    if (FDestroying) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    GuardedCall([&] { KillFocus(event); });
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    GuardedCall([&] {
        // A click puts the cursor where the user wants it, even where it was.
        FEngine.CursorMoved();
        if (event->button() == Qt::RightButton) {
            RightButtonUp(event);
            return;
        }
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (event->button() == Qt::MiddleButton && clipboard != nullptr &&
            clipboard->supportsSelection()) {
            // The selection clipboard is pasted where the button went up.
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            PasteText(clipboard->text(QClipboard::Selection));
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    });
}

void TMaskEdit::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // From the mouse the menu follows the release of the button
    // (RightButtonUp); here come only the menu key and Shift+F10.
    if (event->reason() == QContextMenuEvent::Mouse)
        return;
    GuardedCall([&] { ShowEditMenu(event->globalPos()); });
}

void TMaskEdit::ShowEditMenu(const QPoint& globalPosition) {
    QMenu menu(this);
    AddEditActions(menu);
    menu.exec(globalPosition);
}

void TMaskEdit::AddEditActions(QMenu& menu) {
    const bool writable = !isReadOnly();
    const bool selected = hasSelectedText();
    const auto add = [&](const char* name, const QString& label, QKeySequence::StandardKey key,
                         bool enabled, auto run) {
        QAction* action = menu.addAction(label);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [run] { GuardedCall(run); });
    };
    add("edit-undo", tr("&Undo"), QKeySequence::Undo, writable && FEngine.CanUndo(),
        [this] { undo(); });
    add("edit-redo", tr("&Redo"), QKeySequence::Redo, writable && FEngine.CanRedo(),
        [this] { redo(); });
    menu.addSeparator();
    add("edit-cut", tr("Cu&t"), QKeySequence::Cut, writable && selected, [this] { cut(); });
    add("edit-copy", tr("&Copy"), QKeySequence::Copy, selected, [this] { copy(); });
    add("edit-paste", tr("&Paste"), QKeySequence::Paste,
        writable && !ClipboardText(QClipboard::Clipboard).isEmpty(), [this] { paste(); });
    add("edit-delete", tr("Delete"), QKeySequence::Delete, writable && selected,
        [this] { EraseSelection(); });
    menu.addSeparator();
    add("select-all", tr("Select All"), QKeySequence::SelectAll, !EditText().isEmpty(),
        [this] { selectAll(); });
}

void TMaskEdit::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

void TMaskEdit::dragMoveEvent(QDragMoveEvent* event) {
    event->ignore();
}

void TMaskEdit::dropEvent(QDropEvent* event) {
    event->ignore();
}
