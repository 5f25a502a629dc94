#include "platform/regional_settings.h"

#include <cwchar>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace platform {
namespace {

constexpr char kPoint = '.';

// Whether a character can stand in a single-byte Latin-1 text as a visible
// character. glibc's wide characters are Unicode code points.
bool IsShownLatin1(wchar_t c) {
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF);
}

// The one character of `text`, decoded in the character set of `ctype`;
// false when it is not exactly one character there.
bool SingleCharacter(const std::string& text, locale_t ctype, wchar_t& out) {
    const locale_t previous = uselocale(ctype);
    std::mbstate_t state{};
    const std::size_t used = std::mbrtowc(&out, text.data(), text.size(), &state);
    uselocale(previous);
    return !text.empty() && used == text.size();
}

char& Current() {
    static char separator = DecimalSeparatorOf("");
    return separator;
}

} // namespace

char DecimalSeparatorOf(const char* localeName) {
    // Locale objects of our own, so the process-wide C locale is never
    // switched.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(nullptr));
    if (numeric == static_cast<locale_t>(nullptr))
        return kPoint;
    // The separator is written in the character set of the numeric locale,
    // which the user's character-type locale need not share: decode it with
    // the character type of the same locale.
    const std::string numericName = nl_langinfo_l(NL_LOCALE_NAME(LC_NUMERIC), numeric);
    const std::string radix = nl_langinfo_l(RADIXCHAR, numeric);
    const locale_t both = newlocale(LC_CTYPE_MASK, numericName.c_str(), numeric);
    if (both == static_cast<locale_t>(nullptr)) {
        freelocale(numeric);
        return kPoint;
    }
    wchar_t separator = 0;
    const bool single = SingleCharacter(radix, both, separator);
    freelocale(both);
    return single && IsShownLatin1(separator) ? static_cast<char>(separator) : kPoint;
}

char DecimalSeparator() {
    return Current();
}

void SetDecimalSeparator(char separator) {
    Current() = separator;
}

ScopedDecimalSeparator::ScopedDecimalSeparator(char separator) : FPrevious(DecimalSeparator()) {
    SetDecimalSeparator(separator);
}

ScopedDecimalSeparator::~ScopedDecimalSeparator() {
    SetDecimalSeparator(FPrevious);
}

} // namespace platform
