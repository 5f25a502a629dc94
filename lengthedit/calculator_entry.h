// TCalculatorEntry: the free-form entry a length field opens in its own place
// when `=` is typed. The user works a length out there; a label beside it
// echoes the result as the field would write it, or why it does not read.
// Return, or an `=` typed at the end of the text, hands the result to the
// field; Escape and leaving close it with nothing changed.
#pragma once

#include "lengthedit/field/calculator_reading.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QLabel;

class TCalculatorEntry : public QLineEdit {
    Q_OBJECT

public:
    // What the field makes of a text (UTF-8).
    using Reader = std::function<lengthedit::CalculatorReading(std::string_view utf8)>;
    // Writes a reading that has a length into the field; the message of why
    // the field refused it, or nothing when it took it.
    using Taker = std::function<std::optional<std::string>(const lengthedit::CalculatorReading&)>;

    // Covers `field` (same place, size and font) and shows the echo; the
    // field then gives it the focus. The entry deletes itself once closed.
    TCalculatorEntry(QLineEdit* field, Reader reader, Taker taker);
    ~TCalculatorEntry() override;

signals:
    // Return took the result into the field, which has the focus back.
    void TakenIn();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Reread();
    void ShowEcho(const QString& echo);
    void PlaceEcho();
    void TakeIn();
    // Hides the entry and its echo and deletes it later; `refocus` gives
    // the field the focus back first.
    void Close(bool refocus);

    QPointer<QLineEdit> FField;
    QPointer<QLabel> FEcho;
    Reader FReader;
    Taker FTaker;
    lengthedit::CalculatorReading FReading;
    bool FClosed = false;
};
