// Pasting into the length field: a written length shows in the current mode,
// typed in as one edit.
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

bool TMaskLorvan::ShowsALength() const {
    return ShowsDecimalInches() || FMode == lengthedit::kFeetInchMode ||
           FMode == lengthedit::kDecimalFeetMode;
}

std::string TMaskLorvan::DecimalModeText(double value) const {
    const std::string entry = lengthedit::DecimalEntryText(value, platform::DecimalSeparator());
    const platform::mask::ParsedMask* mask = Mask();
    if (mask == nullptr)
        return entry;
    return platform::mask::ReadText(*mask, platform::mask::PlaceText(*mask, entry));
}

bool TMaskLorvan::TypeAsUser(const std::string& text, int cursor) {
    const std::string current = CurrentText();
    if (text.size() != current.size())
        return false;
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && text[first] == current[first])
        ++first;
    while (end > first && text[end - 1] == current[end - 1])
        --end;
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
    if (!edit.accepted || platform::mask::ReadText(*mask, edit.shown) != text)
        return false;
    TypeOver(static_cast<int>(first), static_cast<int>(end - first), QString::fromLatin1(typed),
             cursor);
    return true;
}

std::string TMaskLorvan::PastedText(double inches) const {
    if (FMode == lengthedit::kFeetInchMode && FInpLorvan)
        return lengthedit::FeetInchEntryText(inches);
    // What typing the number would store must fit the display.
    lengthedit::CheckDisplayable(
        lengthedit::RoundToIncrement(inches, lengthedit::IncrementOf(FRoundTo)), FRoundTo);
    return DecimalModeText(ShowsDecimalInches() ? inches : inches / 12.0);
}

void TMaskLorvan::PasteText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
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
