// The locales that tests switch to. The test_locales fixture compiles them
// into the build tree (scripts/locales), so they need no installed locale.
#pragma once

#include <clocale>
#include <cstdlib>
#include <string>

namespace testsupport {

// Points the C library at the compiled locales; call before loading one.
inline void UseTestLocales() {
    ::setenv("LOCPATH", LENGTHEDIT_TEST_LOCALES, 1);
}

// Switches every category of the process's C locale for the lifetime of the
// object; Loaded() says whether the locale was found.
class ScopedProcessLocale {
public:
    explicit ScopedProcessLocale(const char* name) : FPrevious(std::setlocale(LC_ALL, nullptr)) {
        UseTestLocales();
        FLoaded = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, FPrevious.c_str()); }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    bool Loaded() const { return FLoaded; }

private:
    std::string FPrevious;
    bool FLoaded = false;
};

} // namespace testsupport
