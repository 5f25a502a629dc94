// What a field shows for a length and what it takes in from what it shows,
// decided without a window: the mask and the characters of each mode, and
// the length or the refusal, with its message and the way it is thrown.
#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/core/rounding.h"
#include "lengthedit/field/field_display.h"
#include "lengthedit/field/field_masks.h"
#include "lengthedit/written/written_length.h"
#include "platform/exceptions.h"
#include "platform/mask/mask_language.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using coretest::SameBits;
using lengthedit::FieldFormat;
using lengthedit::FieldReading;
using lengthedit::FieldRefusal;
using lengthedit::LengthLimits;
using lengthedit::ReadShownText;
using lengthedit::RefusedAs;
using lengthedit::ShowLength;

// The fields in order are Mode, RoundTo, a flag that when cleared turns mode 0 into decimal inches
// (see kPlainInches), ShowFeet and DecimalSeparator; each constant has a grid of 1/16 inch.
const FieldFormat kFeetInch{0, 16, true, true, '.'};
const FieldFormat kInchFraction{0, 16, true, false, '.'};
const FieldFormat kDecimalInches{1, 16, true, true, '.'};
const FieldFormat kDecimalFeet{2, 16, true, true, '.'};
const FieldFormat kPlainInches{0, 16, false, true, '.'};
// Mode 3 has no length: ShowLength and ReadShownText give nothing for it.
const FieldFormat kNoLength{3, 16, true, true, '.'};

// The lower bound comes first, then the upper, both in inches like the readings' DecInch.
LengthLimits Between(double minimum, double maximum) {
    return LengthLimits{minimum, maximum};
}

// The refusal of a reading that must be refused.
FieldRefusal RefusalOf(const std::optional<FieldReading>& read) {
    // When there is no reading, or the reading holds a length, returns a refusal whose message is
    // "(no refusal)", so the caller's check of the message fails instead of reaching into an empty
    // optional.
    if (!read || *read)
        return FieldRefusal{"(no refusal)"};
    return *read->Refused();
}

// 66.5 inches is 5 feet 6 1/2 inches, or 66.5 / 12 = 5.541666... feet; the display keeps six
// decimals without rounding up, while WrittenText gives 5.541667.
TEST(ShowLength, ShowsTheTemplateOfEachMode) {
    const std::optional<lengthedit::ShownField> feet = ShowLength(66.5, kFeetInch);
    ASSERT_TRUE(feet);
    EXPECT_EQ(feet->Mask, lengthedit::kFeetInchMask);
    EXPECT_EQ(feet->Text, "   5 -  6  1/ 2");

    const std::optional<lengthedit::ShownField> inches = ShowLength(66.5, kInchFraction);
    ASSERT_TRUE(inches);
    EXPECT_EQ(inches->Mask, lengthedit::kInchFractionMask);
    EXPECT_EQ(inches->Text, "    66  1/ 2");

    const std::optional<lengthedit::ShownField> decimal = ShowLength(66.5, kDecimalInches);
    ASSERT_TRUE(decimal);
    EXPECT_EQ(decimal->Mask, lengthedit::DecimalMask("IN", '.'));
    EXPECT_EQ(decimal->Text, "66     .5      IN");

    const std::optional<lengthedit::ShownField> decimalFeet = ShowLength(66.5, kDecimalFeet);
    ASSERT_TRUE(decimalFeet);
    EXPECT_EQ(decimalFeet->Mask, lengthedit::DecimalMask("FT", '.'));
    EXPECT_EQ(decimalFeet->Text, "5      .541666 FT");
}

// Clearing the third flag gives the same mask and text as mode 1.
TEST(ShowLength, WithoutTheFeetInchLayoutShowsDecimalInches) {
    const std::optional<lengthedit::ShownField> plain = ShowLength(-6.25, kPlainInches);
    const std::optional<lengthedit::ShownField> decimal = ShowLength(-6.25, kDecimalInches);
    ASSERT_TRUE(plain && decimal);
    EXPECT_EQ(plain->Mask, decimal->Mask);
    EXPECT_EQ(plain->Text, "-6     .25     IN");
    EXPECT_EQ(plain->Text, decimal->Text);
}

// A test of the separator: the decimal masks and texts take the format's.
TEST(ShowLength, WritesTheFormatsSeparator) {
    FieldFormat comma = kDecimalInches;
    comma.DecimalSeparator = ',';
    const std::optional<lengthedit::ShownField> shown = ShowLength(66.5, comma);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Mask, lengthedit::DecimalMask("IN", ','));
    EXPECT_EQ(shown->Text, "66     ,5      IN");
}

TEST(ShowLength, ShowsNothingInAModeWithoutALength) {
    EXPECT_FALSE(ShowLength(66.5, kNoLength));
    EXPECT_FALSE(ShowLength(66.5, FieldFormat{-1, 16, true, true, '.'}));
}

TEST(ShowLength, FillsEveryPlaceOfItsMask) {
    for (const FieldFormat& format :
         {kFeetInch, kInchFraction, kDecimalInches, kDecimalFeet, kPlainInches}) {
        // 119999.9375 is the last 1/16 step below 120000 inches, a length that ReadShownText
        // refuses as beyond the display, so the largest text here is one step short of a refused
        // length.
        for (const double inches : {0.0, -0.0625, 66.5, -11999.9375, 119999.9375}) {
            const std::optional<lengthedit::ShownField> shown = ShowLength(inches, format);
            ASSERT_TRUE(shown);
            const auto mask = platform::mask::ParsedMask::Parse(shown->Mask);
            // Each character of the text takes one position of the parsed mask, literals included.
            EXPECT_EQ(shown->Text.size(), mask.Length()) << format.Mode << " " << inches;
        }
    }
}

TEST(ShowLength, IsWhatTheOlderHelpersGive) {
    for (const FieldFormat& format :
         {kFeetInch, kInchFraction, kDecimalInches, kDecimalFeet, kPlainInches}) {
        for (const double inches : {0.0, 1.0 / 3, -66.5, 1234.5625}) {
            const std::optional<lengthedit::ShownField> shown = ShowLength(inches, format);
            ASSERT_TRUE(shown);
            // ShowLength must agree with EditMaskOf and RefreshedText, so a field built by either
            // path shows the same thing.
            EXPECT_EQ(shown->Mask, lengthedit::EditMaskOf(format));
            EXPECT_EQ(shown->Text, lengthedit::RefreshedText(inches, format));
        }
    }
}

// Every step of every grid a field shows, within ten feet, reads back from
// its display as the very double it was.
TEST(ReadShownText, TakesInWhatShowLengthShows) {
    for (const FieldFormat& shape : {kFeetInch, kInchFraction, kDecimalInches, kDecimalFeet}) {
        for (std::int32_t roundTo = 1; roundTo <= 99; ++roundTo) {
            FieldFormat format = shape;
            format.RoundTo = roundTo;
            // k moves by 7, so each grid is sampled at every seventh step within 120 inches either
            // side of zero; held is the double that RoundToSteps keeps for k steps.
            for (std::int64_t k = -120 * roundTo; k <= 120 * roundTo; k += 7) {
                const double held = lengthedit::RoundToSteps(
                    static_cast<double>(k) / static_cast<double>(roundTo), roundTo);
                const std::optional<lengthedit::ShownField> shown = ShowLength(held, format);
                ASSERT_TRUE(shown);
                const std::optional<FieldReading> read =
                    ReadShownText(shown->Text, format, LengthLimits{});
                ASSERT_TRUE(read && *read)
                    << format.Mode << " " << k << "/" << roundTo << " '" << shown->Text << "'";
                // Zero is compared only with ==, since the read may carry the other sign of zero;
                // every other value must match bit for bit.
                ASSERT_TRUE((*read)->DecInch == held &&
                            (held == 0 || SameBits(held, (*read)->DecInch)))
                    << format.Mode << " " << k << "/" << roundTo;
                // DecFt must equal DecInch / 12.0 bit for bit for every length read.
                ASSERT_TRUE(SameBits((*read)->DecInch / 12.0, (*read)->DecFt));
            }
        }
    }
}

TEST(ReadShownText, TakesTheTemplatesLengthAsRead) {
    // A typed 1/32 under 1/16 stays as typed: the template is not rounded.
    const std::optional<FieldReading> read =
        ReadShownText("   0 -  0  1/32", kFeetInch, LengthLimits{});
    ASSERT_TRUE(read && *read);
    // A fraction typed finer than the grid is kept: 1/32 is half a step of 1/16, yet DecInch stays
    // 0.03125.
    EXPECT_EQ((*read)->DecInch, 1.0 / 32);
    EXPECT_EQ((*read)->DecFt, 1.0 / 32 / 12.0);

    const std::optional<FieldReading> inches =
        ReadShownText("   -66  1/ 2", kInchFraction, LengthLimits{});
    ASSERT_TRUE(inches && *inches);
    EXPECT_EQ((*inches)->DecInch, -66.5);
}

TEST(ReadShownText, RoundsADecimalToTheGrid) {
    const std::optional<FieldReading> inches =
        ReadShownText("66     .53     IN", kDecimalInches, LengthLimits{});
    ASSERT_TRUE(inches && *inches);
    // 66.53 × 16 = 1064.48, which rounds to 1064 steps, and 1064 / 16 = 66.5.
    EXPECT_EQ((*inches)->DecInch, 66.5);
    EXPECT_EQ((*inches)->DecFt, 66.5 / 12.0);

    // Feet count twelve inches, and the length is rounded once it is in inches.
    const std::optional<FieldReading> feet =
        ReadShownText("5      .5      FT", kDecimalFeet, LengthLimits{});
    ASSERT_TRUE(feet && *feet);
    // 5.5 feet × 12 = 66 inches, already on the grid, so DecInch is 66 and DecFt is the 5.5 that
    // was typed.
    EXPECT_EQ((*feet)->DecInch, 66.0);
    EXPECT_EQ((*feet)->DecFt, 5.5);
}

TEST(ReadShownText, RefusesWithTheReadersMessage) {
    // 13 inches breaks a rule of the feet-inch reader, so its message comes back as an
    // ELorvanError refusal that is not marked out of bounds.
    const FieldRefusal inch =
        RefusalOf(ReadShownText("   5 - 13  0/ 0", kFeetInch, LengthLimits{}));
    EXPECT_EQ(inch.Message, "Inch cannot be greater than 11");
    EXPECT_EQ(inch.Thrown, RefusedAs::LorvanError);
    EXPECT_FALSE(inch.OutOfBounds);

    // 120000 inches, or 10000 feet, is beyond the display; in this mode the refusal carries the
    // range message but is not marked OutOfBounds, unlike the decimal cases below.
    const FieldRefusal beyond =
        RefusalOf(ReadShownText("120000  0/ 0", kInchFraction, LengthLimits{}));
    EXPECT_EQ(beyond.Message, lengthedit::kLengthOutOfRangeMessage);
    EXPECT_FALSE(beyond.OutOfBounds);
}

TEST(ReadShownText, RefusesADecimalThatIsNoNumberAsAConversion) {
    // Under a mask of an embedder's own, or none, a text may be anything.
    const FieldRefusal points =
        RefusalOf(ReadShownText("1.2.3 IN", kDecimalInches, LengthLimits{}));
    // The message quotes the number without the unit text.
    EXPECT_EQ(points.Message, "'1.2.3' is not a valid floating point value");
    EXPECT_EQ(points.Thrown, RefusedAs::ConvertError);
    EXPECT_FALSE(points.OutOfBounds);
    const FieldRefusal blank = RefusalOf(ReadShownText("   FT", kDecimalFeet, LengthLimits{}));
    EXPECT_EQ(blank.Message, "'' is not a valid floating point value");
    EXPECT_EQ(blank.Thrown, RefusedAs::ConvertError);
}

TEST(ReadShownText, RefusesADecimalBeyondTheLargestDoubleAsAnOverflow) {
    // 1e400 is past the largest double, about 1.8e308, so the number itself overflows.
    const FieldRefusal number = RefusalOf(ReadShownText("1e400", kDecimalInches, LengthLimits{}));
    EXPECT_EQ(number.Message, "Floating point overflow");
    EXPECT_EQ(number.Thrown, RefusedAs::Overflow);
    EXPECT_FALSE(number.OutOfBounds);
    // Feet whose inches pass the largest double.
    const FieldRefusal feet = RefusalOf(ReadShownText("1e308", kDecimalFeet, LengthLimits{}));
    // 1e308 feet is 1.2e309 inches, which is past the largest double once multiplied by 12.
    EXPECT_EQ(feet.Message, "Floating point overflow");
    EXPECT_EQ(feet.Thrown, RefusedAs::Overflow);
    EXPECT_FALSE(feet.OutOfBounds);
    // The same number is inches enough, but far beyond the display.
    const FieldRefusal inches = RefusalOf(ReadShownText("1e308", kDecimalInches, LengthLimits{}));
    // As inches, 1e308 is finite, so the refusal is for the display range and is marked
    // OutOfBounds.
    EXPECT_EQ(inches.Message, lengthedit::kLengthOutOfRangeMessage);
    EXPECT_TRUE(inches.OutOfBounds);
}

TEST(ReadShownText, RefusesALengthBeyondTheDisplay) {
    // 999999 inches passes the 120000-inch limit of the display, yet ReadBack returns it
    // unchecked.
    const FieldRefusal refused =
        RefusalOf(ReadShownText("999999 .      IN", kDecimalInches, LengthLimits{}));
    EXPECT_EQ(refused.Message, lengthedit::kLengthOutOfRangeMessage);
    EXPECT_EQ(refused.Thrown, RefusedAs::LorvanError);
    EXPECT_TRUE(refused.OutOfBounds);
    // The older reader stops before the display.
    EXPECT_EQ(lengthedit::ReadBack("999999 .      IN", kDecimalInches), 999999.0);
}

TEST(ReadShownText, NamesTheBoundAsTheModeWritesLengths) {
    // The bounds run from one step of 1/16 inch up to 96 inches, which is eight feet.
    const LengthLimits eightFeet = Between(1.0 / 16, 96.0);
    const FieldRefusal feetInch = RefusalOf(ReadShownText("   8 -  0  1/16", kFeetInch, eightFeet));
    // 8' 0 1/16" is 96.0625 inches, one step over; the bound is written the way the feet-inch mode
    // writes lengths.
    EXPECT_EQ(feetInch.Message, "The length must be at most 8' 0\".");
    EXPECT_EQ(feetInch.Thrown, RefusedAs::LorvanError);
    EXPECT_TRUE(feetInch.OutOfBounds);

    const FieldRefusal feet = RefusalOf(ReadShownText("-1     .      FT", kDecimalFeet, eightFeet));
    // The lower bound of 1/16 inch is 0.0052083... feet, written with six decimals the way decimal
    // feet writes lengths.
    EXPECT_EQ(feet.Message, "The length must be at least 0.005208'.");
    EXPECT_TRUE(feet.OutOfBounds);

    // The bounds take a length equal to them.
    const std::optional<FieldReading> atTop =
        ReadShownText("   8 -  0  0/ 0", kFeetInch, eightFeet);
    ASSERT_TRUE(atTop && *atTop);
    EXPECT_EQ((*atTop)->DecInch, 96.0);
}

// The reader's rules come before the bounds.
TEST(ReadShownText, ChecksTheTextBeforeTheBounds) {
    // 99 feet is far past 12 inches, yet the reader's numerator rule is what gets reported, and
    // OutOfBounds stays false.
    const FieldRefusal refused =
        RefusalOf(ReadShownText("  99 -  0  2/ 4", kFeetInch, Between(0.0, 12.0)));
    EXPECT_FALSE(refused.OutOfBounds);
    EXPECT_EQ(refused.Message, "Numerator must be 1 or 3");
}

TEST(ReadShownText, ReadsNothingInAModeWithoutALength) {
    EXPECT_FALSE(ReadShownText("66.5", kNoLength, LengthLimits{}));
    EXPECT_FALSE(ReadShownText("   5 -  6  1/ 2", kNoLength, LengthLimits{}));
}

TEST(RoundedLength, RoundsToTheGridAndChecksTheBounds) {
    // RoundedLength takes a number of inches rather than text: it rounds that number to the
    // format's grid, then checks the display range and the limits.
    const FieldReading rounded = lengthedit::RoundedLength(66.53, kFeetInch, LengthLimits{});
    ASSERT_TRUE(rounded);
    EXPECT_EQ(rounded->DecInch, 66.5);
    EXPECT_EQ(rounded->DecFt, 66.5 / 12.0);

    const FieldFormat thirds{0, 3, true, true, '.'};
    // 0.34 × 3 = 1.02, which rounds to one step of 1/3.
    const FieldReading third = lengthedit::RoundedLength(0.34, thirds, LengthLimits{});
    ASSERT_TRUE(third);
    EXPECT_TRUE(SameBits(third->DecInch, lengthedit::RoundToSteps(1.0 / 3, 3)));

    // 120000 inches is 10000 feet, beyond the display, so it is refused and marked OutOfBounds.
    const FieldReading beyond =
        lengthedit::RoundedLength(10000.0 * 12, kDecimalFeet, LengthLimits{});
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.Refused()->Message, lengthedit::kLengthOutOfRangeMessage);
    EXPECT_TRUE(beyond.Refused()->OutOfBounds);

    // NaN is refused with the not-finite message.
    const FieldReading notFinite = lengthedit::RoundedLength(
        std::numeric_limits<double>::quiet_NaN(), kFeetInch, LengthLimits{});
    ASSERT_FALSE(notFinite);
    EXPECT_EQ(notFinite.Refused()->Message, lengthedit::kLengthNotFiniteMessage);

    // 0.01 × 16 = 0.16, which rounds to 0 steps; either way the length is under the 1-inch
    // minimum.
    const FieldReading below = lengthedit::RoundedLength(0.01, kFeetInch, Between(1.0, 2.0));
    ASSERT_FALSE(below);
    EXPECT_EQ(below.Refused()->Message, "The length must be at least 1\".");
}

TEST(LengthOrThrow, ThrowsEachRefusalAsTheFieldAlwaysHas) {
    // A Length passes through unchanged; each refusal is thrown as the exception its Thrown value
    // names, or as ELorvanError when none is given.
    const lengthedit::Length length =
        lengthedit::LengthOrThrow(lengthedit::Length{66.5, 66.5 / 12});
    EXPECT_EQ(length.DecInch, 66.5);
    EXPECT_EQ(length.DecFt, 66.5 / 12);

    try {
        lengthedit::LengthOrThrow(FieldRefusal{"Inch cannot be greater than 11"});
        ADD_FAILURE() << "not thrown";
    } catch (const lengthedit::ELorvanError& refusal) {
        EXPECT_EQ(refusal.Message(), "Inch cannot be greater than 11");
    }
    try {
        lengthedit::LengthOrThrow(
            FieldRefusal{"'-.' is not a valid floating point value", RefusedAs::ConvertError});
        ADD_FAILURE() << "not thrown";
    } catch (const platform::EConvertError& refusal) {
        EXPECT_EQ(refusal.Message(), "'-.' is not a valid floating point value");
    }
    EXPECT_THROW(
        lengthedit::LengthOrThrow(FieldRefusal{"Floating point overflow", RefusedAs::Overflow}),
        platform::EOverflow);
    // A conversion is no refusal of the length: what catches the field's
    // own refusals lets it pass.
    EXPECT_THROW(
        {
            try {
                // The refusal of "abc" is thrown as EConvertError; EXPECT_THROW sees it only
                // because that type is not caught as an ELorvanError.
                lengthedit::LengthOrThrow(*ReadShownText("abc", kDecimalInches, {}));
            } catch (const lengthedit::ELorvanError&) {
            }
        },
        platform::EConvertError);
}

TEST(WrittenText, WritesTheUnitTheDisplayShows) {
    // Written text uses ' for feet and " for inches, with spaces only between the parts; the
    // format with the third flag cleared writes the same as mode 1.
    EXPECT_EQ(lengthedit::WrittenText(66.5, kFeetInch), "5' 6 1/2\"");
    EXPECT_EQ(lengthedit::WrittenText(66.5, kInchFraction), "66 1/2\"");
    EXPECT_EQ(lengthedit::WrittenText(66.5, kDecimalInches), "66.5\"");
    EXPECT_EQ(lengthedit::WrittenText(66.5, kPlainInches), "66.5\"");
    EXPECT_EQ(lengthedit::WrittenText(66.5, kDecimalFeet), "5.541667'");
    FieldFormat comma = kDecimalFeet;
    comma.DecimalSeparator = ',';
    EXPECT_EQ(lengthedit::WrittenText(66.5, comma), "5,541667'");
    // On the grid, as a cell holds it; nothing where a cell holds nothing.
    EXPECT_EQ(lengthedit::WrittenText(66.53, kFeetInch), "5' 6 1/2\"");
    // 66.53 writes as 66.5, on the 1/16 grid; 120000 inches, beyond the display, writes nothing.
    EXPECT_EQ(lengthedit::WrittenText(120000.0, kFeetInch), std::nullopt);
}

TEST(WrittenText, IsTheWrittenLengthOfTheMode) {
    for (std::int32_t mode = 0; mode <= 2; ++mode) {
        for (const bool showFeet : {true, false}) {
            // Uses RoundTo 32 with every mode from 0 to 2 and both ShowFeet values; 9999 feet
            // stays inside the display.
            const FieldFormat format{mode, 32, true, showFeet, '.'};
            for (const double inches : {0.0, -14.25, 66.5, 1.0 / 32, 9999.0 * 12}) {
                // WriteLength takes mode, RoundTo, separator and ShowFeet as separate arguments,
                // in that order.
                EXPECT_EQ(lengthedit::WrittenText(inches, format),
                          lengthedit::WriteLength(inches, mode, 32, '.', showFeet))
                    << mode << " " << inches;
            }
        }
    }
}

} // namespace
