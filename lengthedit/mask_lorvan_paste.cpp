// Pasting into the length field: a written length, or the field's own
// display text, shows in the current mode as one edit; anything else is
// refused with a beep.
#include "lengthedit/mask_lorvan.h"
#include "lengthedit/mask_lorvan_p.h"

#include "lengthedit/field/paste_reading.h"
#include "platform/widgets/beep.h"

#include <optional>

void TMaskLorvan::PasteText(const QString& text) {
    if (isReadOnly())
        return;
    if (!lengthedit::ShowsALength(d->Format())) {
        TMaskEdit::PasteText(text);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    const platform::mask::ParsedMask* mask = Mask();
    const std::optional<std::string> shown =
        mask == nullptr ? std::nullopt
                        : lengthedit::PastedShownText(
                              std::string_view(utf8.constData(), utf8.size()), *mask, d->Format());
    // The cursor ends where typing the text would leave it: after it.
    if (!shown || !d->ReadsWithinLimits(*shown) ||
        !ShowEdited(*shown, static_cast<int>(shown->size())))
        platform::widgets::Beep();
}
