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
    explicit ScopedProcessLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        UseTestLocales();
        loaded_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    bool Loaded() const { return loaded_; }

private:
    std::string previous_;
    bool loaded_ = false;
};

} // namespace testsupport
