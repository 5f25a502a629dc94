/*
 * Presents the length field to assistive technology as an editable text. TMaskLorvanAccessible
 * wraps one TMaskLorvan: it answers the value, and an empty description, with the length in words
 * from AccessibleValue, and answers the text interface with the field's EditText characters, its
 * caret and at most one selection. InstallLorvanAccessibility registers a factory that builds this
 * interface only for objects whose class name is TMaskLorvan. NotifyAccessibleValue pushes the new
 * words after the length changes, and does nothing while no assistive client is active.
 */
#include "lengthedit/mask_lorvan_accessible.h"

#include "lengthedit/field/length_words.h"
#include "lengthedit/mask_lorvan.h"
#include "lengthedit/mask_lorvan_p.h"

#include <QAccessible>
#include <QCoreApplication>

TMaskLorvanAccessible::TMaskLorvanAccessible(TMaskLorvan* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

TMaskLorvan* TMaskLorvanAccessible::Field() const {
    // The static_cast holds because the factory builds this interface only after qobject_cast has
    // confirmed a TMaskLorvan.
    return static_cast<TMaskLorvan*>(widget());
}

QString TMaskLorvanAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Field()->AccessibleValue();
    // Name and Description come from the base first; only an empty result is replaced here.
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        text = QCoreApplication::translate("TMaskLorvan", "Length");
    // Screen readers on the accessibility bus speak a text field's name,
    // description and characters; the value of a text is not passed on.
    if (t == QAccessible::Description && text.isEmpty())
        text = Field()->AccessibleValue();
    return text;
}

QAccessible::State TMaskLorvanAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // editable is always the opposite of readOnly, while selectableText is set even for a
    // read-only field.
    state.readOnly = Field()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

void* TMaskLorvanAccessible::interface_cast(QAccessible::InterfaceType t) {
    // Only the text interface is added; every other interface type goes to QAccessibleWidget.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void TMaskLorvanAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Field()->hasSelectedText())
        return;
    *startOffset = Field()->selectionStart();
    *endOffset = *startOffset + Field()->selectionLength();
}

int TMaskLorvanAccessible::selectionCount() const {
    return Field()->hasSelectedText() ? 1 : 0;
}

void TMaskLorvanAccessible::addSelection(int startOffset, int endOffset) {
    // The field has only one selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void TMaskLorvanAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Field()->deselect();
}

void TMaskLorvanAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        Field()->setSelection(startOffset, endOffset - startOffset);
}

int TMaskLorvanAccessible::cursorPosition() const {
    return Field()->cursorPosition();
}

void TMaskLorvanAccessible::setCursorPosition(int position) {
    Field()->setCursorPosition(position);
}

QString TMaskLorvanAccessible::text(int startOffset, int endOffset) const {
    // The offsets index EditText: 0..3 returns its first three characters.
    return Field()->EditText().mid(startOffset, endOffset - startOffset);
}

int TMaskLorvanAccessible::characterCount() const {
    return static_cast<int>(Field()->EditText().size());
}

// The line edit keeps the places of its characters to itself.
QRect TMaskLorvanAccessible::characterRect(int) const {
    // An empty rectangle tells clients that no character geometry is available.
    return QRect();
}

int TMaskLorvanAccessible::offsetAtPoint(const QPoint& point) const {
    // The global point is first mapped into widget coordinates, then turned into a caret index.
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
}

void TMaskLorvanAccessible::scrollToSubstring(int startIndex, int) {
    // Scrolling is done by moving the caret to the start index; the end index is not used.
    Field()->setCursorPosition(startIndex);
}

QString TMaskLorvanAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

namespace {

QAccessibleInterface* LorvanAccessibleFactory(const QString& className, QObject* object) {
    // Returning null for any other class lets Qt try the other installed factories.
    if (className != QLatin1String("TMaskLorvan"))
        return nullptr;
    auto* field = qobject_cast<TMaskLorvan*>(object);
    return field != nullptr ? new TMaskLorvanAccessible(field) : nullptr;
}

} // namespace

void InstallLorvanAccessibility() {
    // The static's initializer runs once, so each constructor calling this installs the factory
    // only the first time.
    static const bool installed = [] {
        QAccessible::installFactory(LorvanAccessibleFactory);
        return true;
    }();
    (void)installed;
}

QString TMaskLorvan::AccessibleValue() const {
    return QString::fromLatin1(
        lengthedit::LengthInWords(d->FDecInch, d->FDecFt, d->Format()).c_str());
}

void TMaskLorvan::NotifyAccessibleValue() {
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, AccessibleValue());
    QAccessible::updateAccessibility(&event);
    // The words are the description too, which is what reaches the bus.
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}
