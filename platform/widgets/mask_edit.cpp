/*
 * Keeps the engine in TMaskEditPrivate as the holder of the characters and mirrors its EditText
 * into the QLineEdit. The setters hand Latin-1 text to the engine, and only when it reports a
 * change do they show the result with the cursor at 0 and call Change. A user edit comes back as
 * an Outcome, whose selection is shown and whose change marks the field modified. Any textChanged
 * that Show did not cause is undone by Restore. FShowing tells Restore which writes are Show's
 * own.
 */
#include "platform/widgets/mask_edit.h"

#include "platform/widgets/guarded_call.h"
#include "platform/widgets/latin1_text.h"
#include "platform/widgets/mask_edit_p.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

using platform::widgets::FromLatin1;
using platform::widgets::ToLatin1;

TMaskEdit::TMaskEdit(QWidget* owner)
    : QLineEdit(owner), d(std::make_unique<TMaskEditPrivate>(this)) {
    // The engine owns the characters; dropped text would bypass it.
    setAcceptDrops(false);
    setDragEnabled(false);
    // The connection is kept so the destructor can cut it. `d` is destroyed before the QLineEdit
    // base, so a textChanged emitted later would reach a freed engine. GuardedCall keeps an
    // exception from Restore out of Qt's signal frames.
    d->FGuard = connect(this, &QLineEdit::textChanged, this, [this] {
        platform::widgets::GuardedCall([this] { d_func()->Restore(); });
    });
}

TMaskEdit::~TMaskEdit() {
    Q_D(TMaskEdit);
    d->FDestroying = true;
    disconnect(d->FGuard);
}

QString TMaskEdit::EditMask() const {
    return FromLatin1(Latin1EditMask());
}

const std::string& TMaskEdit::Latin1EditMask() const {
    Q_D(const TMaskEdit);
    return d->FEngine.EditMask();
}

void TMaskEdit::SetEditMask(const QString& mask) {
    SetLatin1EditMask(ToLatin1(mask, "The edit mask"));
}

void TMaskEdit::SetLatin1EditMask(std::string_view mask) {
    Q_D(TMaskEdit);
    // The engine's result says whether the shown characters changed; only then are they shown and
    // Change called.
    d->ShowWritten(d->FEngine.SetEditMask(mask));
}

// The base ignores `name` and `value`; they are there for a subclass that handles refusals itself.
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
    Q_D(const TMaskEdit);
    return d->FEngine.MaxLength();
}

void TMaskEdit::SetMaxLength(int length) {
    Q_D(TMaskEdit);
    d->FEngine.SetMaxLength(length);
}

QString TMaskEdit::Text() const {
    return FromLatin1(Latin1Text());
}

std::string TMaskEdit::Latin1Text() const {
    Q_D(const TMaskEdit);
    return d->FEngine.Text();
}

void TMaskEdit::SetText(const QString& text) {
    SetLatin1Text(ToLatin1(text, "The text"));
}

void TMaskEdit::SetLatin1Text(std::string_view text) {
    Q_D(TMaskEdit);
    d->ShowWritten(d->FEngine.SetText(text));
}

QString TMaskEdit::EditText() const {
    return FromLatin1(Latin1EditText());
}

const std::string& TMaskEdit::Latin1EditText() const {
    Q_D(const TMaskEdit);
    return d->FEngine.EditText();
}

void TMaskEdit::SetEditText(const QString& text) {
    SetLatin1EditText(ToLatin1(text, "The text"));
}

void TMaskEdit::SetLatin1EditText(std::string_view text) {
    Q_D(TMaskEdit);
    d->ShowWritten(d->FEngine.SetEditText(text));
}

QChar TMaskEdit::BlankChar() const {
    Q_D(const TMaskEdit);
    // The blank goes through unsigned char, so a byte above 0x7F becomes its Latin-1 code point
    // instead of a negative value.
    return QChar(static_cast<char16_t>(static_cast<unsigned char>(d->FEngine.BlankChar())));
}

const platform::mask::ParsedMask* TMaskEdit::Mask() const {
    Q_D(const TMaskEdit);
    return d->FEngine.Mask();
}

bool TMaskEdit::CanFocus() const {
    return parentWidget() != nullptr && isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus;
}

void TMaskEdit::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

bool TMaskEdit::Destroying() const {
    Q_D(const TMaskEdit);
    return d->FDestroying;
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
    // Under any other context-menu policy, the release does nothing beyond QLineEdit's handling.
    if (contextMenuPolicy() == Qt::DefaultContextMenu)
        d_func()->ShowEditMenu(event->globalPosition().toPoint());
}

platform::mask::Selection TMaskEditPrivate::CurrentSelection() const {
    Q_Q(const TMaskEdit);
    // A selection goes to the engine as its start and length; without one, as an empty selection
    // at the cursor.
    if (q->hasSelectedText())
        return {static_cast<std::size_t>(q->selectionStart()),
                static_cast<std::size_t>(q->selectionLength())};
    return {static_cast<std::size_t>(q->cursorPosition()), 0};
}

void TMaskEditPrivate::Show(platform::mask::Selection selection) {
    Q_Q(TMaskEdit);
    // FShowing stays true until Show returns, even when it throws, so the textChanged caused below
    // is not taken by Restore as a foreign change.
    const QScopedValueRollback<bool> showing(FShowing, true);
    const QString shown = FromLatin1(FEngine.EditText());
    // The base text is written only when it differs, so an unchanged field emits no textChanged.
    if (q->QLineEdit::text() != shown)
        q->QLineEdit::setText(shown);
    if (selection.length > 0)
        q->setSelection(static_cast<int>(selection.start), static_cast<int>(selection.length));
    else
        q->setCursorPosition(static_cast<int>(selection.start));
}

void TMaskEditPrivate::ShowWritten(bool changed) {
    Q_Q(TMaskEdit);
    if (!changed)
        return;
    // A written text leaves the cursor at the start.
    Show({0, 0});
    // Change comes after Show, so its handler sees the new characters.
    q->Change();
}

void TMaskEditPrivate::ApplyUserEdit(const platform::mask::Outcome& outcome) {
    Q_Q(TMaskEdit);
    // A refused edit shows nothing and leaves the cursor and selection where they were.
    if (!outcome.accepted)
        return;
    Show(outcome.selection);
    // An accepted edit that changes nothing still moves the cursor, but it neither marks the field
    // modified nor calls Change.
    if (!outcome.changed)
        return;
    q->setModified(true);
    q->Change();
}

void TMaskEditPrivate::Restore() {
    Q_Q(TMaskEdit);
    // When the base already shows the engine's characters, there is nothing to undo.
    if (FShowing || q->QLineEdit::text() == FromLatin1(FEngine.EditText()))
        return;
    // The cursor stays where the foreign change left it.
    const int cursor = q->cursorPosition();
    Show({static_cast<std::size_t>(cursor), 0});
}
