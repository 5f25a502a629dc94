// The user's regional settings that the length texts depend on.
#pragma once

#include "platform/platform_export.h"

namespace platform {

/// The decimal separator of a locale as the length texts write it: the
/// locale's separator when it is one Latin-1 character that is not a control
/// character (the texts are single-byte Latin-1), otherwise ".", as for a
/// locale that cannot be loaded. "" names the user's locale (LC_ALL /
/// LC_NUMERIC / LANG). Reads the locale on every call.
LENGTHEDIT_PLATFORM_EXPORT char DecimalSeparatorOf(const char* localeName);

/// The user's decimal separator, DecimalSeparatorOf(""): read once, on first
/// use, unless a test has set it.
LENGTHEDIT_PLATFORM_EXPORT char DecimalSeparator();

/// Replaces the separator for this process (tests use it to try ",").
LENGTHEDIT_PLATFORM_EXPORT void SetDecimalSeparator(char separator);

/// Sets a separator for the lifetime of the object and restores the old one.
class LENGTHEDIT_PLATFORM_EXPORT ScopedDecimalSeparator {
public:
    /// Sets `separator` until the object goes.
    explicit ScopedDecimalSeparator(char separator);
    ~ScopedDecimalSeparator();
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char FPrevious;
};

} // namespace platform
