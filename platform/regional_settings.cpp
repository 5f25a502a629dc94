#include "platform/regional_settings.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace platform {
namespace {

char ReadFromUserLocale() {
    // A locale object of its own, so the process-wide C locale (which the
    // number conversions rely on) is never switched.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr))
        return '.';
    const char* point = nl_langinfo_l(RADIXCHAR, user);
    const char separator = (point != nullptr && point[0] != '\0') ? point[0] : '.';
    freelocale(user);
    return separator;
}

char& Current() {
    static char separator = ReadFromUserLocale();
    return separator;
}

} // namespace

char DecimalSeparator() {
    return Current();
}

void SetDecimalSeparator(char separator) {
    Current() = separator;
}

ScopedDecimalSeparator::ScopedDecimalSeparator(char separator) : previous_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
}

ScopedDecimalSeparator::~ScopedDecimalSeparator() {
    SetDecimalSeparator(previous_);
}

} // namespace platform
