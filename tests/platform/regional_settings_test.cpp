#include "platform/regional_settings.h"

#include <gtest/gtest.h>

using namespace platform;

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
