// The ways Qt lets a user change a line edit's text, each turned into an
// edit of the mask engine.
#include "platform/widgets/mask_edit.h"

#include "platform/widgets/beep.h"
#include "platform/widgets/guarded_call.h"
#include "platform/widgets/latin1_text.h"
#include "platform/widgets/mask_edit_p.h"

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

bool TMaskEditPrivate::TypeText(const QString& typed, platform::mask::Typing typing) {
    Q_Q(TMaskEdit);
    if (q->isReadOnly())
        return false;
    const std::string characters = TypableLatin1(typed);
    if (characters.empty())
        return false;
    const platform::mask::Outcome outcome = FEngine.Type(CurrentSelection(), characters, typing);
    ApplyUserEdit(outcome);
    return outcome.accepted;
}

void TMaskEditPrivate::EraseSelection() {
    Q_Q(TMaskEdit);
    if (!q->isReadOnly() && q->hasSelectedText())
        ApplyUserEdit(FEngine.EraseForward(CurrentSelection()));
}

void TMaskEdit::insert(const QString& text) {
    TypeKeys(text);
}

bool TMaskEdit::TypeKeys(const QString& typed) {
    Q_D(TMaskEdit);
    return d->TypeText(typed);
}

void TMaskEdit::cut() {
    Q_D(TMaskEdit);
    if (isReadOnly() || !hasSelectedText())
        return;
    copy();
    d->EraseSelection();
}

void TMaskEdit::paste() {
    PasteText(ClipboardText(QClipboard::Clipboard));
}

void TMaskEdit::PasteText(const QString& text) {
    Q_D(TMaskEdit);
    if (isReadOnly())
        return;
    // Nothing of the text can stand in the field: the paste is refused.
    if (!d->TypeText(text, platform::mask::Typing::Pasted))
        platform::widgets::Beep();
}

void TMaskEdit::TypeOver(int start, int length, const QString& typed, int cursor) {
    Q_D(TMaskEdit);
    if (isReadOnly())
        return;
    platform::mask::Outcome outcome = d->FEngine.Type(
        {static_cast<std::size_t>(start), static_cast<std::size_t>(length)}, TypableLatin1(typed));
    if (outcome.accepted && cursor >= 0)
        outcome.selection = {static_cast<std::size_t>(cursor), 0};
    d->ApplyUserEdit(outcome);
}

bool TMaskEdit::ShowEdited(const std::string& shown, int cursor) {
    Q_D(TMaskEdit);
    if (isReadOnly())
        return false;
    const platform::mask::Outcome outcome = d->FEngine.ShowEdited(
        d->CurrentSelection(), shown, static_cast<std::size_t>(std::max(cursor, 0)));
    if (!outcome.accepted)
        return false;
    d->ApplyUserEdit(outcome);
    return true;
}

void TMaskEdit::undo() {
    Q_D(TMaskEdit);
    if (!isReadOnly())
        d->ApplyUserEdit(d->FEngine.Undo());
}

void TMaskEdit::redo() {
    Q_D(TMaskEdit);
    if (!isReadOnly())
        d->ApplyUserEdit(d->FEngine.Redo());
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    Q_D(TMaskEdit);
    GuardedCall([&] { d->HandleKey(event); });
}

void TMaskEditPrivate::HandleKey(QKeyEvent* event) {
    Q_Q(TMaskEdit);
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The other key for the context menu; Qt itself turns only the menu
        // key into one.
        event->accept();
        const QPoint at = q->cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, q->mapToGlobal(at),
                               event->modifiers());
        q->contextMenuEvent(&menu);
        return;
    }
    if (q->isReadOnly()) {
        q->QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (PlainCharacter(event)) {
        q->TypeKeys(event->text());
    } else if (event == QKeySequence::Undo) {
        q->undo();
    } else if (event == QKeySequence::Redo) {
        q->redo();
    } else if (event == QKeySequence::Cut) {
        q->cut();
    } else if (event == QKeySequence::Paste) {
        q->paste();
    } else if (event == QKeySequence::DeleteStartOfWord) {
        q->cursorWordBackward(true);
        EraseSelection();
    } else if (event == QKeySequence::DeleteEndOfWord) {
        q->cursorWordForward(true);
        EraseSelection();
    } else if (event == QKeySequence::DeleteEndOfLine) {
        q->end(true);
        EraseSelection();
    } else if (event == QKeySequence::DeleteCompleteLine) {
        q->selectAll();
        EraseSelection();
    } else if (event->key() == Qt::Key_Backspace) {
        ApplyUserEdit(FEngine.EraseBackward(CurrentSelection()));
    } else if (event->key() == Qt::Key_Delete) {
        ApplyUserEdit(FEngine.EraseForward(CurrentSelection()));
    } else if (TypesText(event)) {
        q->TypeKeys(event->text());
    } else {
        // Moving, selecting, copying and the keys a line edit leaves to its
        // window; anything of QLineEdit's that would still change the text
        // is put back by Restore. A key that moves the cursor ends what an
        // automatic move left pending.
        const int cursor = q->cursorPosition();
        q->QLineEdit::keyPressEvent(event);
        if (q->cursorPosition() != cursor)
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
    Q_D(const TMaskEdit);
    if (d->FDestroying) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    GuardedCall([&] { KillFocus(event); });
}

void TMaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    Q_D(TMaskEdit);
    GuardedCall([&] {
        // A click puts the cursor where the user wants it, even where it was.
        d->FEngine.CursorMoved();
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
    Q_D(TMaskEdit);
    GuardedCall([&] { d->ShowEditMenu(event->globalPos()); });
}

void TMaskEditPrivate::ShowEditMenu(const QPoint& globalPosition) {
    Q_Q(TMaskEdit);
    QMenu menu(q);
    q->AddEditActions(menu);
    menu.exec(globalPosition);
}

void TMaskEdit::AddEditActions(QMenu& menu) {
    Q_D(TMaskEdit);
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
    add("edit-undo", tr("&Undo"), QKeySequence::Undo, writable && d->FEngine.CanUndo(),
        [this] { undo(); });
    add("edit-redo", tr("&Redo"), QKeySequence::Redo, writable && d->FEngine.CanRedo(),
        [this] { redo(); });
    menu.addSeparator();
    add("edit-cut", tr("Cu&t"), QKeySequence::Cut, writable && selected, [this] { cut(); });
    add("edit-copy", tr("&Copy"), QKeySequence::Copy, selected, [this] { copy(); });
    add("edit-paste", tr("&Paste"), QKeySequence::Paste,
        writable && !ClipboardText(QClipboard::Clipboard).isEmpty(), [this] { paste(); });
    add("edit-delete", tr("Delete"), QKeySequence::Delete, writable && selected,
        [d] { d->EraseSelection(); });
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
