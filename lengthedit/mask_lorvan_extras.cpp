// What the field adds to the masked edit beyond taking in typed text:
// pasting a written length, stepping with Up and Down, and the length in
// words for assistive technology.
#include "lengthedit/mask_lorvan.h"

#include "lengthedit/core/decimal_entry.h"
#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/display_modes.h"
#include "lengthedit/core/feet_inch_entry.h"
#include "lengthedit/core/length_notation.h"
#include "lengthedit/core/length_words.h"
#include "lengthedit/core/rounding.h"
#include "platform/float_ops.h"
#include "platform/mask/mask_editing.h"
#include "platform/mask/mask_text.h"
#include "platform/regional_settings.h"
#include "platform/widgets/guarded_call.h"

#include <QAccessible>
#include <QKeyEvent>

#include <optional>

using lengthedit::StepDirection;

// The words are built from the held inches and feet, the mode and InpLorvan.
QString TMaskLorvan::AccessibleValue() const {
    return QString::fromLatin1(
        lengthedit::LengthInWords(FDecInch, FDecFt, FMode, FInpLorvan).c_str());
}

void TMaskLorvan::NotifyAccessibleValue() {
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, AccessibleValue());
    QAccessible::updateAccessibility(&event);
}

bool TMaskLorvan::ShowsALength() const {
    // Any other Mode int shows no length, so paste and the arrow keys fall back to plain masked
    // editing.
    return ShowsDecimalInches() || FMode == lengthedit::kFeetInchMode ||
           FMode == lengthedit::kDecimalFeetMode;
}

std::string TMaskLorvan::DecimalModeText(double value) const {
    // The number, using the regional decimal separator, is placed into the mask and read back, so
    // it is laid out as the display would show it. Without a mask, the bare entry is returned.
    const std::string entry = lengthedit::DecimalEntryText(value, platform::DecimalSeparator());
    const platform::mask::ParsedMask* mask = Mask();
    if (mask == nullptr)
        return entry;
    return platform::mask::ReadText(*mask, platform::mask::PlaceText(*mask, entry));
}

bool TMaskLorvan::TypeAsUser(const std::string& text, int cursor) {
    const std::string current = CurrentText();
    // Only a text the same size as the current one can be typed over it; any other size is
    // refused.
    if (text.size() != current.size())
        return false;
    // The common prefix and suffix are trimmed so that only the differing span is typed. For
    // example, "12.50" to "12.75" gives first 3 and end 5, so "75" is typed.
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && text[first] == current[first])
        ++first;
    while (end > first && text[end - 1] == current[end - 1])
        --end;
    // The text is unchanged, so there is no edit and only the cursor moves, when one is given.
    if (first == end) {
        if (cursor >= 0)
            setCursorPosition(cursor);
        return true;
    }
    // Only what the mask takes in place, as typing it would: a "-" goes
    // nowhere but into a sign position.
    const std::string typed = text.substr(first, end - first);
    const platform::mask::ParsedMask* mask = Mask();
    if (mask == nullptr)
        return false;
    const platform::mask::Edit edit = platform::mask::TypeMasked(
        *mask, EditText().toLatin1().toStdString(), {first, end - first}, typed);
    // The edit is refused if the mask rejects it or if the result does not read back as exactly
    // the wanted text.
    if (!edit.accepted || platform::mask::ReadText(*mask, edit.shown) != text)
        return false;
    TypeOver(static_cast<int>(first), static_cast<int>(end - first), QString::fromLatin1(typed),
             cursor);
    return true;
}

std::string TMaskLorvan::PastedText(double inches) const {
    // In feet-inch mode with InpLorvan on, the feet-inch entry text is returned without the
    // display check below.
    if (FMode == lengthedit::kFeetInchMode && FInpLorvan)
        return lengthedit::FeetInchEntryText(inches);
    // What typing the number would store must fit the display.
    lengthedit::CheckDisplayable(
        lengthedit::RoundToIncrement(inches, lengthedit::IncrementOf(FRoundTo)), FRoundTo);
    // In decimal feet the length is divided by 12: 66 inches pastes as 5.5.
    return DecimalModeText(ShowsDecimalInches() ? inches : inches / 12.0);
}

void TMaskLorvan::PasteText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // A read-only field, or a mode showing no length, reads nothing, so the base paste handles the
    // text.
    const std::optional<double> inches =
        isReadOnly() || !ShowsALength()
            ? std::nullopt
            : lengthedit::ReadLengthNotation(std::string_view(utf8.constData(), utf8.size()),
                                             platform::DecimalSeparator());
    if (!inches) {
        TMaskEdit::PasteText(text);
        return;
    }
    TypeAsUser(PastedText(*inches), -1);
}

void TMaskLorvan::Step(StepDirection direction) {
    // The cursor is read first because the feet-inch step picks its slot from it and the edit puts
    // it back.
    const int cursor = cursorPosition();
    std::string text;
    if (ShowsDecimalInches()) {
        text = DecimalModeText(
            lengthedit::StepDecimalLength(ParseDecimal(CurrentText()), FRoundTo, direction));
    } else if (FMode == lengthedit::kFeetInchMode) {
        text = lengthedit::StepFeetInchText(CurrentText(), static_cast<std::size_t>(cursor),
                                            FRoundTo, direction);
    } else {
        // Decimal feet are stepped in inches: 5.5 feet becomes 66 inches, is stepped by 1/RoundTo
        // inch, then divided by 12 again.
        const double inches = platform::CheckedMultiply(ParseDecimal(CurrentText()), 12.0);
        text = DecimalModeText(lengthedit::StepDecimalLength(inches, FRoundTo, direction) / 12.0);
    }
    TypeAsUser(text, cursor);
}

void TMaskLorvan::keyPressEvent(QKeyEvent* event) {
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // The keypad modifier is ignored, so keypad arrows step too, but any other modifier does not.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!arrow || !plain || isReadOnly() || !ShowsALength()) {
        TMaskEdit::keyPressEvent(event);
        return;
    }
    // The event is accepted before stepping, so it is taken whether or not the step succeeds.
    event->accept();
    platform::widgets::GuardedCall(
        [&] { Step(event->key() == Qt::Key_Up ? StepDirection::Up : StepDirection::Down); });
}
