// A user's single edits, from given characters and selection.
#include "platform/mask/mask_engine.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

using platform::mask::MaskEngine;
using platform::mask::Outcome;
using platform::mask::Selection;
using platform::mask::Typing;

namespace {

// As the mask language test shows, this mask has a sign-or-digit position, three digit positions,
// the literals " - ", two digits, a space, two digits, "/" and two digits, which makes 15
// positions. The feet are at 0-3, the inches at 7-8, the numerator at 10-11 and the denominator at
// 13-14. Literals stay in the text, and '_' shows an empty position.
constexpr const char* kFeetInch = "#999 \\- 99 99\\/99;1;_";
// A sign-or-digit position and six digits make the whole part at 0-6, the literal '.' is at 7, six
// digits make the fraction at 8-13, and the literal " IN" fills 14-16. That is 17 positions, with
// a space as the blank.
constexpr const char* kInches = "#999999.999999 IN;1; ";

// Picks which MaskEngine call Perform makes for a case.
enum class Action { Type, Paste, Backspace, Delete };

// One edit applied to a given display text. The fields after the Expected marker describe the
// engine's text and outcome once the edit has run.
struct EditCase {
    const char* name;
    const char* mask; // "" for none
    // The masked cases pass 0 here. The engine test shows that while a mask is set, MaxLength
    // reports the mask's length anyway.
    int maxLength;
    // This is written with SetEditText before the edit. With a mask it must have exactly the
    // mask's length, otherwise SetEditText throws.
    const char* shown;
    // The cursor is a Selection with length 0. A nonzero length selects characters, and those get
    // blanked or replaced.
    Selection selection;
    Action action;
    // Backspace and Delete cases ignore this field and pass "".
    const char* typed;
    // Expected:
    bool accepted;
    // Expected EditText. The test also derives the expected `changed` flag by comparing this with
    // `shown`.
    const char* after;
    // Checked only for accepted edits, so refused cases carry 0 here.
    std::size_t cursor;
};

// Test names carry the case's name; this keeps GoogleTest from printing the
// case's bytes (and pointers) into every listed test name.
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

// Paste goes through the same Type call with Typing::Pasted. It differs from typing only where a
// space cannot stand: a pasted space empties the position instead of moving on to the next field.
// Delete leaves the switch and reaches the EraseForward call after it.
Outcome Perform(MaskEngine& engine, const EditCase& c) {
    switch (c.action) {
    case Action::Type:
        return engine.Type(c.selection, c.typed);
    case Action::Paste:
        return engine.Type(c.selection, c.typed, Typing::Pasted);
    case Action::Backspace:
        return engine.EraseBackward(c.selection);
    case Action::Delete:
        break;
    }
    return engine.EraseForward(c.selection);
}

// The fixture is empty. Each test builds its own engine from its case.
class SingleEdit : public testing::TestWithParam<EditCase> {};

// The mask is set before the text, because with a mask SetEditText requires the mask's length. An
// edit can be accepted without changing anything, as when a literal key makes the cursor jump. For
// that reason `changed` is expected exactly when the text differs, and `accepted` is checked on
// its own.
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
    // Every accepted edit must leave a collapsed selection at the expected cursor. After a refused
    // edit the selection is not looked at.
    if (c.accepted) {
        EXPECT_EQ(outcome.selection.start, c.cursor);
        EXPECT_EQ(outcome.selection.length, 0u);
    }
}

// Five feet, six inches and one half, written with spaces where positions are empty. It has
// kFeetInch's 15 characters.
constexpr const char* k66 = "   5 -  6  1/ 2";
// kFeetInch with every position empty.
constexpr const char* kBlank = "____ - __ __/__";
// kInches with every position empty. Since its blank is a space, only the literals show.
constexpr const char* kDecimalBlank = "       .       IN";

// Worked traces. In DigitOverFeet, '7' replaces '5' at 3, and the next input after 3 skips the
// literals at 4-6, so the cursor ends at 7. In BackspaceOverLiterals, backing up from 7 passes the
// literals and blanks position 3, leaving the cursor at 3. In DeleteOnALiteral, deleting from the
// literal at 5 blanks the next input, 7, and the cursor moves to 8. In PlainInsertUpToMaxLength, a
// limit of 4 leaves room for one character beside "xyz", so only 'a' goes in and the cursor sits
// at 1.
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

// Each character is typed in a separate call, and the selection is carried over from the last
// outcome. The first '6' is typed over the whole selection, which blanks it, and lands at 0. The
// second '6' lands at 1. The '.' matches the literal at 7 and only moves the cursor to 8. The '5'
// lands at 8, leaving the cursor at 9, so three calls report a change. Text equals EditText here
// because this mask's blank is a space.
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

// Refused keys leave the selection where it was. Traced: '5' goes to 0 and the cursor moves to 1.
// '-' jumps to 7, and '6' lands there, moving the cursor to 8. The space moves to 10, '1' lands
// there, '/' jumps to 13, and '2' lands there. Text shows the same characters with the '_' blanks
// as spaces.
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

// Keys typed one at a time from a fully selected field. In `keys`, "<" and
// ">" stand for the cursor moved left and right by the user, "U" for undo and
// "R" for redo; cases without them are typed as one string too.
struct KeysCase {
    // Used in the one-at-a-time suite and, through WithoutMarkers, in the single-string suite as
    // well.
    const char* name;
    const char* mask;
    // In the one-at-a-time suite, '<', '>', 'U' and 'R' are commands and not characters.
    const char* keys;
    // Expected:
    const char* text;
    int refused; // keys that changed nothing, not even the cursor
};

void PrintTo(const KeysCase& c, std::ostream* out) {
    *out << c.name;
}

// In these cases, filling a field's last position moves the cursor on to the next field. The
// separator typed next is then taken by that move. Trace of "0 11 1/4": '0' goes to 0, the space
// moves to 7, and "11" fills 7-8, which moves the cursor to 10. The following space is taken by
// that move and the cursor stays at 10. Then '1' goes to 10, '/' jumps to 13, and '4' lands at 13.
// With a second space, as in SecondSpaceAfterFilledInchesSkips, that space moves to 13. The '/' is
// then refused, because no slash lies ahead.
const KeysCase kKeysCases[] = {
    // A separator right after a filled part belongs to the move it made.
    KeysCase{"SpaceAfterFilledInches", kFeetInch, "0 11 1/4", "0    - 11 1 /4 ", 0},
    KeysCase{"SpaceAfterFilledFeet", kFeetInch, "1000 6 1/2", "1000 - 6  1 /2 ", 0},
    KeysCase{"EveryPartFilled", kFeetInch, "12 11 15/16", "12   - 11 15/16", 0},
    KeysCase{"DashAfterFilledFeet", kFeetInch, "1000-6 1/2", "1000 - 6  1 /2 ", 0},
    KeysCase{"SeparatorsAsShownAfterFilledFeet", kFeetInch, "1000 - 6 1/2", "1000 - 6  1 /2 ", 0},
    KeysCase{"PointAfterAFilledWholePart", kInches, "1234567.5", "1234567.5      IN", 0},
    // Parts that did not fill: a space moves on, as ever.
    KeysCase{"SpacesBetweenPartsNotFilled", kFeetInch, "5 6 1/2", "5    - 6  1 /2 ", 0},
    // Only the one separator belongs to the move.
    KeysCase{"SecondSpaceAfterFilledInchesSkips", kFeetInch, "0 11  1/4", "0    - 11   /14", 1},
    KeysCase{"SecondSpaceAfterFilledFeetSkips", kFeetInch, "1000  6", "1000 -    6 /  ", 0},
    KeysCase{"SpaceAfterTheLastPartIsRefused", kFeetInch, "12 11 15/16 ", "12   - 11 15/16", 1},
    KeysCase{"DigitAfterAMoveIsTyped", kFeetInch, "10005", "1000 - 5    /  ", 0},
    // A key that changes nothing, not even the cursor, leaves the move as it
    // was: the separator after it still belongs to the move.
    KeysCase{"RefusedKeyAfterFilledInches", kFeetInch, "0 11x 1/4", "0    - 11 1 /4 ", 1},
    KeysCase{"RefusedKeysAfterFilledFeet", kFeetInch, "1000x+ 6 1/2", "1000 - 6  1 /2 ", 2},
    KeysCase{"RefusedKeyBetweenTheSeparators", kFeetInch, "1000 x- 6", "1000 - 6    /  ", 1},
    KeysCase{"NothingToRedoAfterFilledInches", kFeetInch, "0 11R 1/4", "0    - 11 1 /4 ", 1},
    KeysCase{"NothingToRedoAfterFilledFeet", kFeetInch, "1000R- 6", "1000 - 6    /  ", 1},
    // The user's own cursor moves and edits forget the move.
    KeysCase{"CursorMovedBackAndForth", kFeetInch, "0 11<> 1/4", "0    - 11   /14", 1},
    KeysCase{"UndoneAndRedone", kFeetInch, "1000UR 6", "1000 -    6 /  ", 0}};

// Cases that use '<', '>', 'U' or 'R' are left out. As one typed string, those letters would be
// plain characters that the mask refuses, not commands.
std::vector<KeysCase> WithoutMarkers() {
    std::vector<KeysCase> cases;
    for (const KeysCase& c : kKeysCases) {
        if (std::string(c.keys).find_first_of("<>UR") == std::string::npos)
            cases.push_back(c);
    }
    return cases;
}

// The name generator shared by both suites built from kKeysCases.
std::string NameOf(const testing::TestParamInfo<KeysCase>& info) {
    return info.param.name;
}

class KeysInTurn : public testing::TestWithParam<KeysCase> {};

// Each case starts with the whole field selected, 15 or 17 positions long, just as after the user
// selects all. A key counts as refused only when the engine does not accept it.
TEST_P(KeysInTurn, ShowTheText) {
    const KeysCase& c = GetParam();
    MaskEngine engine;
    engine.SetEditMask(c.mask);
    Selection selection{0, engine.EditText().size()};
    int refused = 0;
    for (const char key : std::string(c.keys)) {
        Outcome outcome;
        if (key == '<' || key == '>') {
            // The user's cursor keys move the selection one place and call CursorMoved, which
            // makes the engine forget a pending move. They never count as refused.
            selection = {key == '<' ? selection.start - 1 : selection.start + 1, 0};
            engine.CursorMoved();
            continue;
        }
        // Undo and Redo come from the history. With nothing to undo or redo they are not accepted,
        // so they count as refused, as in NothingToRedoAfterFilledInches.
        if (key == 'U')
            outcome = engine.Undo();
        else if (key == 'R')
            outcome = engine.Redo();
        else
            outcome = engine.Type(selection, std::string(1, key));
        // A refused key keeps the selection, so the next key lands in the same place.
        if (outcome.accepted)
            selection = outcome.selection;
        else
            ++refused;
    }
    EXPECT_EQ(engine.Text(), c.text);
    EXPECT_EQ(refused, c.refused);
}

// Shares its prefix with the single-string instantiation. The two use different fixtures, so the
// test names do not clash.
INSTANTIATE_TEST_SUITE_P(AutomaticMoves, KeysInTurn, testing::ValuesIn(kKeysCases), NameOf);

// Within one typed string the keys land as they do one at a time.
class KeysAsOneString : public testing::TestWithParam<KeysCase> {};

// The whole key string goes in one Type call over the whole field. Only acceptance and the final
// Text are compared; refused keys inside the string are not counted.
TEST_P(KeysAsOneString, ShowTheSameText) {
    const KeysCase& c = GetParam();
    MaskEngine engine;
    engine.SetEditMask(c.mask);
    const Outcome outcome = engine.Type({0, engine.EditText().size()}, c.keys);
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(engine.Text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(AutomaticMoves, KeysAsOneString, testing::ValuesIn(WithoutMarkers()),
                         NameOf);

// Every way the characters change other than typing forgets the move the
// inches made: the space then moves on to the denominator.
struct Forgetting {
    // A way to change the engine between the automatic move and the space that follows it.
    const char* name;
    void (*act)(MaskEngine&);
};

void PrintTo(const Forgetting& c, std::ostream* out) {
    *out << c.name;
}

class AfterAutomaticMove : public testing::TestWithParam<Forgetting> {};

// Typing "0 11" over the whole field fills the inches and leaves the cursor at 10 through a move.
// After the action, a space at 10 must be treated as the user's own and move on to the denominator
// at 13. It must not be taken by the move and stay at 10.
TEST_P(AfterAutomaticMove, ForgetsIt) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    ASSERT_EQ(engine.Type({0, 15}, "0 11").selection.start, 10u);
    GetParam().act(engine);
    const Outcome outcome = engine.Type({10, 0}, " ");
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.selection.start, 13u);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, AfterAutomaticMove,
    testing::Values(Forgetting{"CursorMoved", [](MaskEngine& e) { e.CursorMoved(); }},
                    Forgetting{"Erase",
                               [](MaskEngine& e) {
                                   // Blanks the last denominator position, which changes the
                                   // characters without typing.
                                   e.EraseForward({14, 0});
                               }},
                    Forgetting{"Paste",
                               [](MaskEngine& e) {
                                   // Even a paste that lands in the next field forgets the move.
                                   e.Type({13, 0}, "2", Typing::Pasted);
                               }},
                    Forgetting{"Shown",
                               [](MaskEngine& e) {
                                   // Reports the unchanged text as shown, with the cursor at 10,
                                   // where the move left it. Even this forgets the move.
                                   e.ShowEdited({0, 0}, e.EditText(), 10);
                               }},
                    Forgetting{"Written", [](MaskEngine& e) { e.SetText(e.Text()); }},
                    Forgetting{"WrittenAsShown",
                               [](MaskEngine& e) { e.SetEditText(e.EditText()); }},
                    Forgetting{"MaskChangedAndBack",
                               [](MaskEngine& e) {
                                   // Has the same layout as kFeetInch, so the engine test shows
                                   // the characters are kept. Switching the mask away and back
                                   // still forgets the move.
                                   e.SetEditMask("9999 \\- 99 99\\/99;1;_");
                                   e.SetEditMask(kFeetInch);
                               }},
                    Forgetting{"TypingElsewhere",
                               [](MaskEngine& e) {
                                   // A plain typed digit at another place also forgets the move.
                                   e.Type({13, 0}, "4");
                               }}),
    [](const testing::TestParamInfo<Forgetting>& info) { return std::string(info.param.name); });

// The 'x' is refused and changes nothing, not even the cursor. The space after it is therefore
// still taken by the move: it is accepted, changes nothing, and leaves the cursor at 10.
TEST(AfterAutomaticMove, ARefusedKeyKeepsIt) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    engine.Type({0, 15}, "0 11");
    EXPECT_FALSE(engine.Type({10, 0}, "x").accepted);
    const Outcome outcome = engine.Type({10, 0}, " ");
    EXPECT_TRUE(outcome.accepted);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(outcome.selection.start, 10u);
}

// Here the selection starts at the move's cursor but is two positions long. The space blanks 10-11
// and moves on to 13.
TEST(AfterAutomaticMove, ASelectionIsNotWhereTheMoveLeftTheCursor) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    engine.Type({0, 15}, "0 11");
    // A space over a selection blanks it and moves on, as without a move.
    EXPECT_EQ(engine.Type({10, 2}, " ").selection.start, 13u);
}

// Keys typed after a move: only at the cursor the move left, with nothing
// selected, does a separator belong to the move; anywhere else it is the
// user's own.
struct AfterAMove {
    const char* name;
    // Must be accepted, and its last key must fill a field so that the cursor moves.
    const char* first; // typed over the whole field, ending in a move
    Selection selection;
    const char* typed;
    // Expected:
    bool accepted;
    // Checked only when the edit is accepted.
    std::size_t cursor;
    const char* text;
};

void PrintTo(const AfterAMove& c, std::ostream* out) {
    *out << c.name;
}

class TypedAfterAMove : public testing::TestWithParam<AfterAMove> {};

// A fresh kFeetInch engine for each case, so nothing carries over between cases except the move
// made by `first`.
TEST_P(TypedAfterAMove, BelongsToTheMoveOnlyAtItsCursor) {
    const AfterAMove& c = GetParam();
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    ASSERT_TRUE(engine.Type({0, 15}, c.first).accepted);
    const Outcome outcome = engine.Type(c.selection, c.typed);
    EXPECT_EQ(outcome.accepted, c.accepted);
    if (c.accepted) {
        EXPECT_EQ(outcome.selection.start, c.cursor);
    }
    EXPECT_EQ(engine.Text(), c.text);
}

// "1000" fills the feet and moves the cursor past " - " to 7, so a '-' typed at 7 is taken by that
// move and changes nothing. The same '/' typed at 1, in the feet, is the user's own and jumps to
// the denominator at 13. A space at 13 is refused, because no field follows the denominator.
INSTANTIATE_TEST_SUITE_P(
    Separators, TypedAfterAMove,
    testing::Values(
        // At the move's cursor: taken by the move, nothing changes.
        AfterAMove{"SpaceAtTheCursor", "0 11", {10, 0}, " ", true, 10, "0    - 11   /  "},
        AfterAMove{"DashAtTheCursor", "1000", {7, 0}, "-", true, 7, "1000 -      /  "},
        // A selection, even one from the move's cursor, blanks and moves on.
        AfterAMove{"SlashOverASelection", "0 11", {10, 2}, "/", true, 13, "0    - 11   /  "},
        AfterAMove{"SpaceOverTheFeetsCursor", "1000", {7, 2}, " ", true, 10, "1000 -      /  "},
        AfterAMove{"SlashOverTheInches", "1000", {7, 2}, "/", true, 13, "1000 -      /  "},
        // Elsewhere, the separator is the user's own.
        AfterAMove{"SlashBeforeTheCursor", "0 11", {7, 0}, "/", true, 13, "0    - 11   /  "},
        AfterAMove{"SlashInTheFeet", "1000", {1, 0}, "/", true, 13, "1000 -      /  "},
        AfterAMove{"SpaceInTheLastPart", "0 11", {13, 0}, " ", false, 0, "0    - 11   /  "}),
    [](const testing::TestParamInfo<AfterAMove>& info) { return std::string(info.param.name); });

} // namespace
