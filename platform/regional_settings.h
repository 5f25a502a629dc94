// The user's regional settings that the length texts depend on.
#pragma once

namespace platform {

// The decimal separator: the first character of the user's numeric locale
// (LC_ALL / LC_NUMERIC / LANG), "." when none can be read. Read once, on
// first use, unless a test has set it.
char DecimalSeparator();

// Replaces the separator for this process (tests use it to try ",").
void SetDecimalSeparator(char separator);

// Sets a separator for the lifetime of the object and restores the old one.
class ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char separator);
    ~ScopedDecimalSeparator();
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char previous_;
};

} // namespace platform
