#include "platform/widgets/mask_edit.h"

#include "platform/widgets/guarded_call.h"
#include "platform/widgets/latin1_text.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

using platform::widgets::FromLatin1;
using platform::widgets::ToLatin1;

TMaskEdit::TMaskEdit(QWidget* owner) : QLineEdit(owner) {
    // The engine owns the characters; dropped text would bypass it.
    setAcceptDrops(false);
    setDragEnabled(false);
    FGuard = connect(this, &QLineEdit::textChanged, this,
                     [this] { platform::widgets::GuardedCall([this] { Restore(); }); });
}

TMaskEdit::~TMaskEdit() {
    FDestroying = true;
    disconnect(FGuard);
}

QString TMaskEdit::EditMask() const {
    return FromLatin1(FEngine.EditMask());
}

void TMaskEdit::SetEditMask(const QString& mask) {
    SetLatin1EditMask(ToLatin1(mask, "The edit mask"));
}

void TMaskEdit::SetLatin1EditMask(std::string_view mask) {
    ShowWritten(FEngine.SetEditMask(mask));
}

void TMaskEdit::WriteProperty(const char*, const QVariant&, const std::function<void()>& write) {
    write();
}

void TMaskEdit::WriteEditMask(const QString& mask) {
    WriteProperty("EditMask", mask, [&] { SetEditMask(mask); });
}

void TMaskEdit::WriteText(const QString& text) {
    WriteProperty("Text", text, [&] { SetText(text); });
}

int TMaskEdit::MaxLength() const {
    return FEngine.MaxLength();
}

void TMaskEdit::SetMaxLength(int length) {
    FEngine.SetMaxLength(length);
}

QString TMaskEdit::Text() const {
    return FromLatin1(FEngine.Text());
}

void TMaskEdit::SetText(const QString& text) {
    SetLatin1Text(ToLatin1(text, "The text"));
}

void TMaskEdit::SetLatin1Text(std::string_view text) {
    ShowWritten(FEngine.SetText(text));
}

QString TMaskEdit::EditText() const {
    return FromLatin1(FEngine.EditText());
}

void TMaskEdit::SetEditText(const QString& text) {
    SetLatin1EditText(ToLatin1(text, "The text"));
}

void TMaskEdit::SetLatin1EditText(std::string_view text) {
    ShowWritten(FEngine.SetEditText(text));
}

QChar TMaskEdit::BlankChar() const {
    return QChar(static_cast<char16_t>(static_cast<unsigned char>(FEngine.BlankChar())));
}

bool TMaskEdit::CanFocus() const {
    return parentWidget() != nullptr && isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus;
}

void TMaskEdit::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

void TMaskEdit::Repaint() {
    update();
    repaint();
}

void TMaskEdit::Change() {
    emit OnChange();
}

void TMaskEdit::KillFocus(QFocusEvent* event) {
    InheritedKillFocus(event);
}

void TMaskEdit::InheritedKillFocus(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
}

void TMaskEdit::RightButtonUp(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (contextMenuPolicy() == Qt::DefaultContextMenu)
        ShowEditMenu(event->globalPosition().toPoint());
}

platform::mask::Selection TMaskEdit::CurrentSelection() const {
    if (hasSelectedText())
        return {static_cast<std::size_t>(selectionStart()),
                static_cast<std::size_t>(selectionLength())};
    return {static_cast<std::size_t>(cursorPosition()), 0};
}

void TMaskEdit::Show(platform::mask::Selection selection) {
    const QScopedValueRollback<bool> showing(FShowing, true);
    const QString shown = FromLatin1(FEngine.EditText());
    if (QLineEdit::text() != shown)
        QLineEdit::setText(shown);
    if (selection.length > 0)
        setSelection(static_cast<int>(selection.start), static_cast<int>(selection.length));
    else
        setCursorPosition(static_cast<int>(selection.start));
}

void TMaskEdit::ShowWritten(bool changed) {
    if (!changed)
        return;
    Show({0, 0});
    Change();
}

void TMaskEdit::ApplyUserEdit(const platform::mask::Outcome& outcome) {
    if (!outcome.accepted)
        return;
    Show(outcome.selection);
    if (!outcome.changed)
        return;
    setModified(true);
    Change();
}

void TMaskEdit::Restore() {
    if (FShowing || QLineEdit::text() == FromLatin1(FEngine.EditText()))
        return;
    const int cursor = cursorPosition();
    Show({static_cast<std::size_t>(cursor), 0});
}
