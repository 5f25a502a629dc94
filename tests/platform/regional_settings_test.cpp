#include "platform/regional_settings.h"

#include "test_locales.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

using namespace platform;

namespace {

// Sets (or, for nullptr, removes) an environment variable for the lifetime of
// the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : FName(name) {
        if (const char* old = std::getenv(name))
            FPrevious = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (FPrevious)
            ::setenv(FName, FPrevious->c_str(), 1);
        else
            ::unsetenv(FName);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* FName;
    std::optional<std::string> FPrevious;
};

struct LocaleCase {
    const char* locale;
    char separator;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.locale;
}

class SeparatorOfLocale : public testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override { testsupport::UseTestLocales(); }
};

} // namespace

TEST(RegionalSettings, ScopedSeparatorIsSetAndRestored) {
    const char before = DecimalSeparator();
    {
        ScopedDecimalSeparator comma(',');
        EXPECT_EQ(DecimalSeparator(), ',');
        {
            ScopedDecimalSeparator point('.');
            EXPECT_EQ(DecimalSeparator(), '.');
        }
        EXPECT_EQ(DecimalSeparator(), ',');
    }
    EXPECT_EQ(DecimalSeparator(), before);
}

TEST_P(SeparatorOfLocale, IsOneLatin1CharacterOrThePoint) {
    EXPECT_EQ(DecimalSeparatorOf(GetParam().locale), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Table, SeparatorOfLocale,
                         testing::Values(LocaleCase{"C", '.'}, LocaleCase{"de_DE.UTF-8", ','},
                                         // U+066B, two bytes in UTF-8 and no Latin-1 character.
                                         LocaleCase{"ps_AF.UTF-8", '.'},
                                         // U+00B7: two bytes in UTF-8, one in ISO 8859-1, and a
                                         // Latin-1 character either way.
                                         LocaleCase{"de_DE.UTF-8@middot", '\xB7'},
                                         LocaleCase{"de_DE.ISO-8859-1@middot", '\xB7'},
                                         LocaleCase{"xx_NOWHERE.UTF-8", '.'}),
                         [](const testing::TestParamInfo<LocaleCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.locale))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(RegionalSettings, TheUsersLocaleIsTheNumericOneOfTheEnvironment) {
    testsupport::UseTestLocales();
    {
        // LC_NUMERIC counts, not the character type or the rest of LANG.
        ScopedVariable all("LC_ALL", nullptr);
        ScopedVariable numeric("LC_NUMERIC", "de_DE.UTF-8");
        ScopedVariable ctype("LC_CTYPE", "C");
        ScopedVariable lang("LANG", "C");
        EXPECT_EQ(DecimalSeparatorOf(""), ',');
    }
    {
        ScopedVariable all("LC_ALL", "ps_AF.UTF-8");
        ScopedVariable numeric("LC_NUMERIC", "de_DE.UTF-8");
        EXPECT_EQ(DecimalSeparatorOf(""), '.');
    }
    {
        ScopedVariable all("LC_ALL", nullptr);
        ScopedVariable numeric("LC_NUMERIC", nullptr);
        ScopedVariable lang("LANG", "de_DE.UTF-8@middot");
        EXPECT_EQ(DecimalSeparatorOf(""), '\xB7');
    }
}

// The separator's bytes are read in the numeric locale's character set,
// whatever the user's character type: one byte B7 in ISO 8859-1 read under
// UTF-8 (where it alone is no character), two bytes C2 B7 in UTF-8 read under
// ASCII. Either way it is the one Latin-1 character B7, negative as a char.
TEST(RegionalSettings, SeparatorUnderAnotherCharacterType) {
    testsupport::UseTestLocales();
    struct Case {
        const char* numeric;
        const char* ctype;
    };
    for (const Case c :
         {Case{"de_DE.ISO-8859-1@middot", "de_DE.UTF-8"}, Case{"de_DE.UTF-8@middot", "C"},
          Case{"de_DE.UTF-8@middot", "de_DE.ISO-8859-1@middot"}}) {
        ScopedVariable all("LC_ALL", nullptr);
        ScopedVariable numeric("LC_NUMERIC", c.numeric);
        ScopedVariable ctype("LC_CTYPE", c.ctype);
        ScopedVariable lang("LANG", "C");
        const char separator = DecimalSeparatorOf("");
        EXPECT_EQ(static_cast<unsigned char>(separator), 0xB7) << c.numeric << " under " << c.ctype;
        // The stored byte reads back as the same character.
        ScopedDecimalSeparator stored(separator);
        EXPECT_EQ(static_cast<unsigned char>(DecimalSeparator()), 0xB7);
    }
}
