// The engine's state: masks, the three text properties, MaxLength, what
// counts as a change, and the undo history.
#include "platform/exceptions.h"
#include "platform/mask/mask_engine.h"

#include <gtest/gtest.h>

#include <string>

using platform::EMaskError;
using platform::mask::MaskEngine;
using platform::mask::Outcome;
using platform::mask::Selection;

namespace {

// Has the same layout as kFeetInch, but its first position takes only digits. It is used to change
// the mask without moving any characters.
constexpr const char* kInitial = "9999 \\- 99 99\\/99;1;_";
constexpr const char* kFeetInch = "#999 \\- 99 99\\/99;1;_";
constexpr const char* kInches = "#999999.999999 IN;1; ";

// Even without a mask the blank reads as '_', and a MaxLength of 0 means no limit.
TEST(NewEngine, HasNoMaskAndNoCharacters) {
    const MaskEngine engine;
    EXPECT_FALSE(engine.IsMasked());
    EXPECT_EQ(engine.EditMask(), "");
    EXPECT_EQ(engine.EditText(), "");
    EXPECT_EQ(engine.Text(), "");
    EXPECT_EQ(engine.BlankChar(), '_');
    EXPECT_EQ(engine.MaxLength(), 0);
}

// Setting the first mask reports a change because the text goes from empty to the blank template.
// MaxLength takes the mask's 15 positions.
TEST(EditMask, FirstMaskShowsTheBlankTemplateAndSetsMaxLength) {
    MaskEngine engine;
    EXPECT_TRUE(engine.SetEditMask(kInitial));
    EXPECT_EQ(engine.EditText(), "____ - __ __/__");
    EXPECT_EQ(engine.Text(), "     -      /  ");
    EXPECT_EQ(engine.MaxLength(), 15);
    EXPECT_EQ(engine.BlankChar(), '_');
}

// Writing the mask that is already set returns false. It neither resets the typed '7' nor clears
// the undo step it made.
TEST(EditMask, SameMaskDoesNothing) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    engine.SetEditText("   5 -  6  1/ 2");
    engine.Type({3, 0}, "7");
    EXPECT_FALSE(engine.SetEditMask(kFeetInch));
    EXPECT_EQ(engine.EditText(), "   7 -  6  1/ 2");
    // Not even the history is touched.
    EXPECT_TRUE(engine.CanUndo());
}

// Returns false even though the mask string changed, because every shown character stays where it
// was.
TEST(EditMask, AnotherMaskWithTheSameLayoutKeepsTheCharacters) {
    MaskEngine engine;
    engine.SetEditMask(kInitial);
    EXPECT_FALSE(engine.SetEditMask(kFeetInch));
    EXPECT_EQ(engine.EditMask(), kFeetInch);
    EXPECT_EQ(engine.EditText(), "____ - __ __/__");
}

// Input characters carry over in order, across literals. The feet "   5" and the inches " 6" fill
// the whole part "   5 6 ", and " 1" and " 2" start the fraction. Going back, the 13 input
// characters fill 0-3, 7-8, 10-11 and 13-14 again, and their spaces now show as the '_' blank.
TEST(EditMask, AnotherMaskLaysTheCharactersOutAnew) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    engine.SetEditText("   5 -  6  1/ 2");
    EXPECT_TRUE(engine.SetEditMask(kInches));
    EXPECT_EQ(engine.EditText(), "   5 6 .1 2    IN");
    EXPECT_EQ(engine.MaxLength(), 17);
    EXPECT_EQ(engine.BlankChar(), ' ');
    EXPECT_TRUE(engine.SetEditMask(kFeetInch));
    EXPECT_EQ(engine.EditText(), "___5 - _6 _1/_2");
}

// Without a mask the text keeps its last form, with the blanks read as spaces. MaxLength stays at
// the old mask's length of 15.
TEST(EditMask, RemovingTheMaskKeepsTheText) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    engine.SetText("     -    0 / 0");
    EXPECT_TRUE(engine.SetEditMask(""));
    EXPECT_EQ(engine.EditText(), "     -      / 0");
    EXPECT_EQ(engine.MaxLength(), 15);
}

// The blank section has two characters, so Parse throws. The mask, the text and MaxLength all stay
// as they were.
TEST(EditMask, UnreadableMaskChangesNothing) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    engine.SetEditText("   5 -  6  1/ 2");
    EXPECT_THROW(engine.SetEditMask("99;1;__"), EMaskError);
    EXPECT_EQ(engine.EditMask(), kFeetInch);
    EXPECT_EQ(engine.EditText(), "   5 -  6  1/ 2");
    EXPECT_EQ(engine.MaxLength(), 15);
}

// SetMaxLength stores 5 while there is no mask. Once a mask is set, the reported value is the
// mask's length, and a later 10 neither shows nor stops typing at position 14.
TEST(MaxLength, IsTheMasksLengthWhileThereIsAMask) {
    MaskEngine engine;
    engine.SetMaxLength(5);
    EXPECT_EQ(engine.MaxLength(), 5);
    engine.SetEditMask(kFeetInch);
    engine.SetMaxLength(10);
    EXPECT_EQ(engine.MaxLength(), 15);
    // Typing still reaches the last position.
    EXPECT_TRUE(engine.Type({14, 0}, "7").changed);
    EXPECT_EQ(engine.EditText(), "____ - __ __/_7");
}

// A negative limit reads back as 0, and any length can be typed.
TEST(MaxLength, NegativeMeansNoLimit) {
    MaskEngine engine;
    engine.SetMaxLength(-3);
    EXPECT_EQ(engine.MaxLength(), 0);
    EXPECT_TRUE(engine.Type({0, 0}, "abcdef").changed);
    EXPECT_EQ(engine.EditText(), "abcdef");
}

// The return value follows the shown characters and not the argument text. Writing a different
// string that ends up placed the same way returns false, and writing "" empties every position.
TEST(TextWrites, ReportAChangeOnlyWhenTheShownCharactersChange) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    EXPECT_TRUE(engine.SetText("     -    0 / 0"));
    EXPECT_EQ(engine.EditText(), "____ - __ __/_0");
    EXPECT_EQ(engine.Text(), "     -      / 0");
    EXPECT_FALSE(engine.SetText("     -    0 / 0"));
    // Another text that is placed the same way is no change either.
    EXPECT_FALSE(engine.SetText("     -      / 0"));
    EXPECT_TRUE(engine.SetText(""));
    EXPECT_EQ(engine.EditText(), "____ - __ __/__");
}

// A space and the '_' blank are different edit text, so the second write reports a change even
// though Text stays the same.
TEST(EditTextWrites, ShowTheCharactersExactlyAsWritten) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    // Spaces stay spaces: they are not replaced by the blank character.
    EXPECT_TRUE(engine.SetEditText("   5 -  6  1/ 2"));
    EXPECT_EQ(engine.EditText(), "   5 -  6  1/ 2");
    EXPECT_EQ(engine.Text(), "   5 -  6  1/ 2");
    EXPECT_FALSE(engine.SetEditText("   5 -  6  1/ 2"));
    // Blank and space look different but read the same.
    EXPECT_TRUE(engine.SetEditText("___5 -  6  1/ 2"));
    EXPECT_EQ(engine.Text(), "   5 -  6  1/ 2");
}

// Each write is too short or too long for the 15 positions. It throws EMaskError with a message
// that mentions the mask's 15 positions, and the earlier text stays as it was.
TEST(EditTextWrites, OfTheWrongLengthAreRefusedAndChangeNothing) {
    MaskEngine engine;
    engine.SetEditMask(kFeetInch);
    engine.SetEditText("   5 -  6  1/ 2");
    for (const char* text : {"66.5", "", "   5 -  6  1/ 2 "}) {
        try {
            engine.SetEditText(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const EMaskError& e) {
            EXPECT_NE(e.Message().find("has 15"), std::string::npos) << e.Message();
        }
        EXPECT_EQ(engine.EditText(), "   5 -  6  1/ 2");
    }
}

// Without a mask, neither SetEditText nor SetText is held to MaxLength.
TEST(EditTextWrites, WithoutAMaskTakeAnyText) {
    MaskEngine engine;
    engine.SetMaxLength(2);
    EXPECT_TRUE(engine.SetEditText("a longer text"));
    EXPECT_EQ(engine.Text(), "a longer text");
    EXPECT_TRUE(engine.SetText("other"));
    EXPECT_EQ(engine.EditText(), "other");
}

class History : public testing::Test {
protected:
    // Every History test starts from a written text. A program write empties the history, as
    // ProgramWritesForgetIt shows, so each test starts with nothing to undo.
    void SetUp() override {
        engine.SetEditMask(kFeetInch);
        engine.SetEditText("   5 -  6  1/ 2");
    }
    MaskEngine engine;
};

// Each accepted Type that changes the text is one step. Undo gives back the selection from before
// the step, 7 for the '1' typed at 7. Redo gives the cursor from after the step, 7 for the '7'
// typed at 3.
TEST_F(History, UndoAndRedoStepThroughTheUsersEdits) {
    engine.Type({3, 0}, "7");
    engine.Type({7, 0}, "1");
    ASSERT_EQ(engine.EditText(), "   7 - 16  1/ 2");

    Outcome outcome = engine.Undo();
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(engine.EditText(), "   7 -  6  1/ 2");
    EXPECT_EQ(outcome.selection.start, 7u);
    engine.Undo();
    EXPECT_EQ(engine.EditText(), "   5 -  6  1/ 2");
    EXPECT_FALSE(engine.CanUndo());
    EXPECT_FALSE(engine.Undo().accepted);

    outcome = engine.Redo();
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(engine.EditText(), "   7 -  6  1/ 2");
    EXPECT_EQ(outcome.selection.start, 7u);
    EXPECT_TRUE(engine.CanRedo());
}

// Undoing an erase restores the whole selection it covered, not just a cursor.
TEST_F(History, UndoRestoresTheSelection) {
    engine.EraseForward({0, 9});
    ASSERT_EQ(engine.EditText(), "____ - __  1/ 2");
    const Outcome outcome = engine.Undo();
    EXPECT_EQ(outcome.selection.start, 0u);
    EXPECT_EQ(outcome.selection.length, 9u);
}

// A new edit after an undo discards the step that could have been redone.
TEST_F(History, ANewEditDropsTheRedo) {
    engine.Type({3, 0}, "7");
    engine.Undo();
    engine.Type({8, 0}, "9");
    EXPECT_FALSE(engine.CanRedo());
}

// Neither the '5' written over '5' nor the jump past the dash changes the text, so neither creates
// a step.
TEST_F(History, EditsThatChangeNothingAreNotRecorded) {
    engine.Type({3, 0}, "5");
    engine.Type({1, 0}, "-");
    EXPECT_FALSE(engine.CanUndo());
}

// SetText, even of an empty text, and a mask change that lays the characters out anew both clear
// the user's undo history.
TEST_F(History, ProgramWritesForgetIt) {
    engine.Type({3, 0}, "7");
    engine.SetText("");
    EXPECT_FALSE(engine.CanUndo());
    engine.Type({3, 0}, "7");
    engine.SetEditMask(kInches);
    EXPECT_FALSE(engine.CanUndo());
}

} // namespace
