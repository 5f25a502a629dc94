// Typing into the length field: an entry typed as people write lengths is
// read as a whole after every key; elsewhere keys overwrite in place.
#include "lengthedit/mask_lorvan.h"
#include "lengthedit/mask_lorvan_p.h"

#include "lengthedit/field/field_display.h"
#include "lengthedit/field/field_masks.h"
#include "lengthedit/field/typed_entry.h"
#include "platform/mask/mask_language.h"
#include "platform/widgets/beep.h"

#include <QScopedValueRollback>

#include <optional>

namespace {

// The mask the field's mode shows, or nothing when the field holds another
// (one an embedder gave it): the new field's first mask differs only in
// what its first place takes.
std::optional<std::string> EntryMask(const std::string& held,
                                     const lengthedit::FieldFormat& format) {
    std::string own = lengthedit::EditMaskOf(format);
    const bool initial = lengthedit::ShowsFeetAndInches(format) && held == lengthedit::kInitialMask;
    if (held != own && !initial)
        return std::nullopt;
    return own;
}

} // namespace

bool TMaskLorvan::TypedEntryOpen() const {
    return d->FTypedEntry && !hasSelectedText() && cursorPosition() == d->FTypedCursor &&
           Latin1EditText() == d->FTypedShown;
}

bool TMaskLorvan::StartsTypedEntry() const {
    if (hasSelectedText())
        return selectionStart() == 0 && selectionLength() == EditText().size();
    // Nothing typed yet: the blank template, the form's stored text, a zero.
    // Whatever the bounds: a zero is nothing typed, not a length refused.
    const std::optional<lengthedit::FieldReading> read =
        lengthedit::ReadShownText(CurrentText(), d->Format(), lengthedit::LengthLimits{});
    return read && *read && (*read)->DecInch == 0.0;
}

bool TMaskLorvan::TypeKeys(const QString& typed) {
    if (isReadOnly() || !lengthedit::ShowsALength(d->Format()) ||
        !EntryMask(Latin1EditMask(), d->Format()))
        return TMaskEdit::TypeKeys(typed);
    std::string entry;
    if (TypedEntryOpen()) {
        entry = *d->FTypedEntry;
    } else if (!StartsTypedEntry()) {
        const bool taken = TMaskEdit::TypeKeys(typed);
        if (!taken)
            platform::widgets::Beep();
        return taken;
    }
    // Key by key, so that what an input method commits at once is read as
    // the same keys typed one after the other.
    bool taken = false;
    for (const auto code : typed.toUcs4()) {
        const char32_t c = static_cast<char32_t>(code);
        const std::string key = QString::fromUcs4(&c, 1).toStdString();
        if (!ShowTypedEntry(entry + key)) {
            platform::widgets::Beep();
            break;
        }
        entry += key;
        taken = true;
    }
    return taken;
}

bool TMaskLorvan::ShowTypedEntry(const std::string& entry) {
    const std::optional<std::string> mask = EntryMask(Latin1EditMask(), d->Format());
    if (!mask)
        return false;
    const platform::mask::ParsedMask parsed = platform::mask::ParsedMask::Parse(*mask);
    const std::optional<lengthedit::TypedDisplay> shown =
        lengthedit::TypedEntryDisplay(entry, parsed, d->Format());
    if (!shown)
        return false;
    if (Latin1EditMask() != *mask) {
        // The same characters under the mode's mask, whose first place takes
        // a sign: not an edit of the user's.
        const QScopedValueRollback<bool> updating(d->FUpdating, true);
        SetLatin1EditMask(*mask);
    }
    d->FTypedEntry = entry;
    d->FTypedRefusal = shown->Refusal;
    d->FTypedShown = shown->Shown;
    d->FTypedCursor = static_cast<int>(shown->Cursor);
    if (!ShowEdited(shown->Shown, d->FTypedCursor)) {
        d->FTypedEntry.reset();
        return false;
    }
    return true;
}

void TMaskLorvan::EraseTypedKey() {
    std::string entry = *d->FTypedEntry;
    // The last character, with every byte of its UTF-8 form.
    while (!entry.empty() && (static_cast<unsigned char>(entry.back()) & 0xC0) == 0x80)
        entry.pop_back();
    if (!entry.empty())
        entry.pop_back();
    if (!ShowTypedEntry(entry))
        platform::widgets::Beep();
}
