// How assistive technology sees the length field: an editable text whose
// value, and description unless one is set, is the length in words ("5 feet
// 6 1/2 inches") rather than the characters of the template, named by its
// accessible name, its label, or else "Length".
#pragma once

#include <QAccessibleWidget>

class TMaskLorvan;

class TMaskLorvanAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TMaskLorvanAccessible(TMaskLorvan* field);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The characters shown, the caret and the selection, for reading the
    // field character by character.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TMaskLorvan* Field() const;
};

// Makes every TMaskLorvan report itself through TMaskLorvanAccessible.
// Called by the control's constructor; installs the factory once.
void InstallLorvanAccessibility();
