// A user's single edits, from given characters and selection.
#include "platform/mask/mask_engine.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

using platform::mask::MaskEngine;
using platform::mask::Outcome;
using platform::mask::Selection;

namespace {

constexpr const char* kFeetInch = "#999 \\- 99 99\\/99;1;_";
constexpr const char* kInches = "#999999.999999 IN;1; ";

enum class Action { Type, Paste, Backspace, Delete };

struct EditCase {
    const char* name;
    const char* mask; // "" for none
    int maxLength;
    const char* shown;
    Selection selection;
    Action action;
    const char* typed;
    // Expected:
    bool accepted;
    const char* after;
    std::size_t cursor;
};

// Test names carry the case's name; this keeps GoogleTest from printing the
// case's bytes (and pointers) into every listed test name.
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

Outcome Perform(MaskEngine& engine, const EditCase& c) {
    switch (c.action) {
    case Action::Type:
        return engine.Type(c.selection, c.typed);
    case Action::Paste:
        return engine.Type(c.selection, c.typed, platform::mask::Typing::Pasted);
    case Action::Backspace:
        return engine.EraseBackward(c.selection);
    case Action::Delete:
        break;
    }
    return engine.EraseForward(c.selection);
}

class SingleEdit : public testing::TestWithParam<EditCase> {};

TEST_P(SingleEdit, ChangesThePositionsItShould) {
    const EditCase& c = GetParam();
    MaskEngine engine;
    engine.SetEditMask(c.mask);
    engine.SetMaxLength(c.maxLength);
    engine.SetEditText(c.shown);
    const Outcome outcome = Perform(engine, c);
    EXPECT_EQ(engine.EditText(), c.after);
    EXPECT_EQ(outcome.accepted, c.accepted);
    EXPECT_EQ(outcome.changed, std::string(c.shown) != c.after);
    if (c.accepted) {
        EXPECT_EQ(outcome.selection.start, c.cursor);
        EXPECT_EQ(outcome.selection.length, 0u);
    }
}

constexpr const char* k66 = "   5 -  6  1/ 2";
constexpr const char* kBlank = "____ - __ __/__";
constexpr const char* kDecimalBlank = "       .       IN";

INSTANTIATE_TEST_SUITE_P(
    Edits, SingleEdit,
    testing::Values(
        // Typing overwrites and moves on past literals.
        EditCase{"DigitOverFeet",
                 kFeetInch,
                 0,
                 k66,
                 {3, 0},
                 Action::Type,
                 "7",
                 true,
                 "   7 -  6  1/ 2",
                 7},
        EditCase{"DigitOverInches",
                 kFeetInch,
                 0,
                 k66,
                 {7, 0},
                 Action::Type,
                 "1",
                 true,
                 "   5 - 16  1/ 2",
                 8},
        EditCase{"DigitOnALiteralGoesToTheNextInput",
                 kFeetInch,
                 0,
                 k66,
                 {4, 0},
                 Action::Type,
                 "4",
                 true,
                 "   5 - 46  1/ 2",
                 8},
        EditCase{"SignWhereTheMaskTakesOne",
                 kFeetInch,
                 0,
                 k66,
                 {0, 0},
                 Action::Type,
                 "-",
                 true,
                 "-  5 -  6  1/ 2",
                 1},
        EditCase{"SameCharacterChangesNothing",
                 kFeetInch,
                 0,
                 k66,
                 {3, 0},
                 Action::Type,
                 "5",
                 true,
                 k66,
                 7},
        // A character the position refuses changes nothing ...
        EditCase{"LetterRefused", kFeetInch, 0, k66, {7, 0}, Action::Type, "x", false, k66, 0},
        EditCase{"PlusRefusedWithNoPlusAhead",
                 kFeetInch,
                 0,
                 k66,
                 {7, 0},
                 Action::Type,
                 "+",
                 false,
                 k66,
                 0},
        EditCase{"NothingAtTheEnd", kFeetInch, 0, k66, {15, 0}, Action::Type, "5", false, k66, 0},
        // ... unless it equals a literal ahead: the cursor moves past it.
        EditCase{
            "MinusJumpsPastTheDash", kFeetInch, 0, k66, {1, 0}, Action::Type, "-", true, k66, 7},
        EditCase{"SlashJumpsToTheDenominator",
                 kFeetInch,
                 0,
                 k66,
                 {7, 0},
                 Action::Type,
                 "/",
                 true,
                 k66,
                 13},
        EditCase{"PointJumpsToTheFraction",
                 kInches,
                 0,
                 "66     .       IN",
                 {2, 0},
                 Action::Type,
                 ".",
                 true,
                 "66     .       IN",
                 8},
        // A typed space where none can stand moves on to the next field; a
        // pasted one empties the position, so that a display text lands in
        // place.
        EditCase{"TypedSpaceMovesToTheNextField",
                 kFeetInch,
                 0,
                 k66,
                 {8, 0},
                 Action::Type,
                 " ",
                 true,
                 k66,
                 10},
        EditCase{"TypedSpaceInTheFeetMovesToTheInches",
                 kFeetInch,
                 0,
                 kBlank,
                 {1, 0},
                 Action::Type,
                 " 7",
                 true,
                 "____ - 7_ __/__",
                 8},
        EditCase{"TypedSpaceInASignPositionIsABlank",
                 kFeetInch,
                 0,
                 k66,
                 {0, 0},
                 Action::Type,
                 " ",
                 true,
                 k66,
                 1},
        EditCase{"TypedSpaceBeforeThePointMovesPastIt",
                 kInches,
                 0,
                 "       .       IN",
                 {1, 0},
                 Action::Type,
                 " 5",
                 true,
                 "       .5      IN",
                 9},
        EditCase{"TypedSpaceInTheLastFieldIsDropped",
                 kFeetInch,
                 0,
                 k66,
                 {13, 0},
                 Action::Type,
                 " ",
                 false,
                 k66,
                 13},
        EditCase{"PastedSpaceEmptiesADigitPosition",
                 kFeetInch,
                 0,
                 k66,
                 {8, 0},
                 Action::Paste,
                 " ",
                 true,
                 "   5 -  _  1/ 2",
                 10},
        EditCase{"BlankCharacterEmptiesToo",
                 kFeetInch,
                 0,
                 k66,
                 {3, 0},
                 Action::Type,
                 "_",
                 true,
                 "   _ -  6  1/ 2",
                 7},
        // Backspace and Delete blank instead of shifting.
        EditCase{"BackspaceOverLiterals",
                 kFeetInch,
                 0,
                 k66,
                 {7, 0},
                 Action::Backspace,
                 "",
                 true,
                 "   _ -  6  1/ 2",
                 3},
        EditCase{
            "BackspaceAtTheStart", kFeetInch, 0, k66, {0, 0}, Action::Backspace, "", false, k66, 0},
        EditCase{"DeleteOnALiteral",
                 kFeetInch,
                 0,
                 k66,
                 {5, 0},
                 Action::Delete,
                 "",
                 true,
                 "   5 - _6  1/ 2",
                 8},
        EditCase{"DeleteMovesOnPastWhatItBlanked",
                 kFeetInch,
                 0,
                 k66,
                 {8, 0},
                 Action::Delete,
                 "",
                 true,
                 "   5 -  _  1/ 2",
                 10},
        EditCase{"DeleteAtTheEnd", kFeetInch, 0, k66, {15, 0}, Action::Delete, "", false, k66, 0},
        // Selections are blanked, literals stay.
        EditCase{"BackspaceOverASelection",
                 kFeetInch,
                 0,
                 k66,
                 {2, 8},
                 Action::Backspace,
                 "",
                 true,
                 "  __ - __  1/ 2",
                 2},
        EditCase{
            "DeleteOverLiteralsOnly", kFeetInch, 0, k66, {4, 3}, Action::Delete, "", true, k66, 4},
        EditCase{"TypingOverASelection",
                 kFeetInch,
                 0,
                 k66,
                 {0, 15},
                 Action::Type,
                 "9",
                 true,
                 "9___ - __ __/__",
                 1},
        EditCase{"RefusedCharacterKeepsTheSelection",
                 kFeetInch,
                 0,
                 k66,
                 {0, 15},
                 Action::Type,
                 "x",
                 false,
                 k66,
                 0},
        // Pasting is typing its characters in turn.
        EditCase{"PasteOfADecimal",
                 kInches,
                 0,
                 kDecimalBlank,
                 {0, 17},
                 Action::Type,
                 "66.5",
                 true,
                 "66     .5      IN",
                 9},
        EditCase{"PasteDropsRefusedCharacters",
                 kFeetInch,
                 0,
                 kBlank,
                 {7, 0},
                 Action::Type,
                 "12ab3",
                 true,
                 "____ - 12 3_/__",
                 11},
        EditCase{"PasteOfAFieldsCharacters",
                 kFeetInch,
                 0,
                 kBlank,
                 {0, 15},
                 Action::Type,
                 "___5 - _6 _1/_2",
                 true,
                 "___5 - _6 _1/_2",
                 15},
        EditCase{"PasteOfAFeetInchText",
                 kFeetInch,
                 0,
                 kBlank,
                 {0, 15},
                 Action::Paste,
                 k66,
                 true,
                 " __5 - _6 _1/_2",
                 15},
        // Without a mask: plain insertion within MaxLength.
        EditCase{"PlainInsert", "", 0, "xyz", {1, 0}, Action::Type, "ab", true, "xabyz", 3},
        EditCase{
            "PlainInsertUpToMaxLength", "", 4, "xyz", {0, 0}, Action::Type, "abc", true, "axyz", 1},
        EditCase{"PlainInsertWhenFull", "", 3, "xyz", {1, 0}, Action::Type, "a", false, "xyz", 0},
        EditCase{"PlainReplaceSelection", "", 3, "xyz", {0, 2}, Action::Type, "ab", true, "abz", 2},
        EditCase{"PlainBackspace", "", 0, "xyz", {2, 0}, Action::Backspace, "", true, "xz", 1},
        EditCase{"PlainDelete", "", 0, "xyz", {0, 0}, Action::Delete, "", true, "yz", 0},
        EditCase{
            "PlainDeleteSelection", "", 0, "xyz", {0, 2}, Action::Backspace, "", true, "z", 0}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(TypingInTurn, LandsOnBothSidesOfTheDecimalPoint) {
    MaskEngine engine;
    engine.SetEditMask(kInches);
    Selection selection{0, 17};
    int changes = 0;
    for (const char c : std::string("66.5")) {
        const Outcome outcome = engine.Type(selection, std::string(1, c));
        ASSERT_TRUE(outcome.accepted) << c;
        changes += outcome.changed ? 1 : 0;
        selection = outcome.selection;
    }
    EXPECT_EQ(engine.EditText(), "66     .5      IN");
    EXPECT_EQ(engine.Text(), "66     .5      IN");
    EXPECT_EQ(selection.start, 9u);
    // The point only moved the cursor.
    EXPECT_EQ(changes, 3);
}

TEST(TypingInTurn, MovesFromFieldToFieldOnLiterals) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    Selection selection{0, 0};
    // "-", "/" and a space jump to the field after them.
    for (const char c : std::string("5-6 1/2")) {
        const Outcome outcome = engine.Type(selection, std::string(1, c));
        if (outcome.accepted)
            selection = outcome.selection;
    }
    EXPECT_EQ(engine.EditText(), "5___ - 6_ 1_/2_");
    EXPECT_EQ(engine.Text(), "5    - 6  1 /2 ");
}

} // namespace
