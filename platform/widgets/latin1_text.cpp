/*
 * Converts Qt strings to the single-byte texts. ToLatin1 refuses any character above U+00FF with
 * EMaskError, while TypableLatin1 drops control characters and characters beyond Latin-1 without a
 * word.
 */
#include "platform/widgets/latin1_text.h"

#include "platform/exceptions.h"

namespace platform::widgets {

std::string ToLatin1(const QString& text, const char* what) {
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            // The code is padded to four hex digits and upper-cased, as in "U+20AC".
            const QString code =
                QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar('0')).toUpper();
            throw EMaskError(
                "%s \"%s\" holds the character %s, which is not a single-byte "
                "character",
                {std::string(what), text.toLatin1().toStdString(), code.toLatin1().toStdString()});
        }
    }
    // Past the check, every character fits in one byte, so this conversion is exact.
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::string TypableLatin1(const QString& typed) {
    std::string result;
    for (const QChar c : typed) {
        const char16_t code = c.unicode();
        // Controls are C0 (below 0x20), DEL and C1 (0x7F to 0x9F), so tabs and line breaks are
        // dropped.
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        if (!control && code <= 0xFF)
            result += static_cast<char>(code);
    }
    return result;
}

} // namespace platform::widgets
