// The cut list's totals kept change by change, against a count made afresh
// after every change: sums in whole steps, so that they agree exactly.
#include "piece_tally.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

namespace {

using cutlist::CountAll;
using cutlist::PieceSteps;
using cutlist::PieceTally;
using cutlist::StepSum;

// gtest cannot print a 128-bit integer.
std::string Text(StepSum value) {
    // In C++, % on a negative value gives a negative digit, so each digit is negated in turn
    // instead of the whole value. For example, -42 gives -2, then -4, which writes "-42".
    const bool negative = value < 0;
    std::string digits;
    do {
        const int digit = static_cast<int>(value % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
        value /= 10;
    } while (value != 0);
    return negative ? "-" + digits : digits;
}

// Checks every total the tally keeps against a count made afresh with CountAll. The sums are
// compared as text, since gtest cannot print them.
void ExpectAsCounted(const PieceTally& tally, const std::vector<PieceSteps>& pieces) {
    const cutlist::CountedTotals counted = CountAll(pieces);
    ASSERT_EQ(tally.Size(), pieces.size());
    EXPECT_EQ(Text(tally.AreaSteps()), Text(counted.areaSteps));
    EXPECT_EQ(Text(tally.LengthSteps()), Text(counted.lengthSteps));
    EXPECT_EQ(tally.LeftOutCount(), counted.leftOut);
    std::vector<std::size_t> leftOut;
    // The rows left out are the first three pieces that PieceTally::InArea rejects, the same rule
    // FirstLeftOut applies.
    for (std::size_t row = 0; row < pieces.size() && leftOut.size() < 3; ++row)
        if (!PieceTally::InArea(pieces[row]))
            leftOut.push_back(row);
    EXPECT_EQ(tally.FirstLeftOut(3), leftOut);
}

TEST(PieceTally, SumsInSquareStepsAndSteps) {
    // At 1/16": two sides 11 1/4 x 72, four shelves 11 1/4 x 34 1/2, one
    // piece without a length and one without a quantity.
    PieceTally tally;
    // In sixteenths, 11 1/4" is 180 steps, 72" is 1152, and 34 1/2" is 552. A missing length or
    // missing quantity leaves the row out of both sums.
    tally.Reset({{180, 1152, 2}, {180, 552, 4}, {180, std::nullopt, 1}, {180, 552, std::nullopt}});
    EXPECT_EQ(Text(tally.AreaSteps()), Text(180 * 1152 * 2 + 180 * 552 * 4));
    EXPECT_EQ(Text(tally.LengthSteps()), Text(1152 * 2 + 552 * 4));
    EXPECT_DOUBLE_EQ(cutlist::SquareFeetOf(tally.AreaSteps(), 16),
                     (11.25 * 72 * 2 + 11.25 * 34.5 * 4) / 144.0);
    EXPECT_EQ(cutlist::InchesOf(tally.LengthSteps(), 16), 72.0 * 2 + 34.5 * 4);
    EXPECT_EQ(tally.LeftOutCount(), 2u);
    EXPECT_EQ(tally.FirstLeftOut(5), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(tally.FirstLeftOut(1), (std::vector<std::size_t>{2}));
    // A quantity of 0 is counted, as nothing.
    tally.Change(3, {180, 552, 0});
    EXPECT_EQ(tally.LeftOutCount(), 1u);
    EXPECT_EQ(Text(tally.LengthSteps()), Text(1152 * 2 + 552 * 4));
}

TEST(PieceTally, ChangesTouchOnlyTheirRows) {
    PieceTally tally;
    tally.Reset({{16, 16, 1}, {32, 32, 1}});
    // The two new rows go before the old row 1. The row without a length adds nothing to the area
    // and is the one left out.
    tally.Insert(1, {{16, std::nullopt, 1}, {48, 16, 3}});
    EXPECT_EQ(Text(tally.AreaSteps()), Text(256 + 1024 + 48 * 16 * 3));
    EXPECT_EQ(tally.FirstLeftOut(3), (std::vector<std::size_t>{1}));
    // Removes the first row and the row without a length, leaving the {48, 16, 3} and {32, 32, 1}
    // pieces in that order.
    tally.Remove(0, 2);
    EXPECT_EQ(Text(tally.AreaSteps()), Text(48 * 16 * 3 + 1024));
    EXPECT_EQ(Text(tally.LengthSteps()), Text(16 * 3 + 32));
    EXPECT_EQ(tally.LeftOutCount(), 0u);
    EXPECT_TRUE(tally.FirstLeftOut(3).empty());
    EXPECT_EQ(tally.At(0), (PieceSteps{48, 16, 3}));
}

TEST(PieceTally, RefusesWhatNoPieceHasChangingNothing) {
    PieceTally tally;
    tally.Reset({{16, 16, 1}});
    // Each bad call throws std::out_of_range and changes nothing: a zero width, a length over
    // kMostSteps, a negative quantity, a row or insert position past the end, or a removal running
    // past the end. A batch with one bad piece is refused whole, as the final count shows.
    EXPECT_THROW(tally.Change(0, {0, 16, 1}), std::out_of_range);
    EXPECT_THROW(tally.Change(0, {16, PieceTally::kMostSteps + 1, 1}), std::out_of_range);
    EXPECT_THROW(tally.Change(0, {16, 16, -1}), std::out_of_range);
    EXPECT_THROW(tally.Change(1, {16, 16, 1}), std::out_of_range);
    EXPECT_THROW(tally.Insert(2, {}), std::out_of_range);
    EXPECT_THROW(tally.Insert(0, {{16, 16, 1}, {16, -16, 1}}), std::out_of_range);
    EXPECT_THROW(tally.Remove(0, 2), std::out_of_range);
    EXPECT_THROW(tally.Reset({{16, 16, 1}, {-1, 16, 1}}), std::out_of_range);
    ExpectAsCounted(tally, {{16, 16, 1}});
}

TEST(PieceTally, LargestPiecesByTheThousandDoNotOverflow) {
    // At 1/99" the longest size a cell writes, 9999' 11 98/99", is
    // 11,879,999 steps: a piece of that square, 9999 times, is beyond 64 bits
    // once a thousand rows of it are added up.
    constexpr std::int64_t kLongest = 120000 * 99 - 1;
    std::vector<PieceSteps> pieces(1000, PieceSteps{kLongest, kLongest, 9999});
    PieceTally tally;
    tally.Reset(pieces);
    // 11,879,999² × 9999 is about 1.41e18 for one row, and a thousand such rows make about
    // 1.41e21, above INT64_MAX (about 9.22e18).
    const StepSum each = StepSum(kLongest) * kLongest * 9999;
    EXPECT_GT(each * 1000, StepSum(INT64_MAX));
    EXPECT_EQ(Text(tally.AreaSteps()), Text(each * 1000));
    // The largest the tally takes, every row of the list.
    tally.Change(7, {PieceTally::kMostSteps, PieceTally::kMostSteps, PieceTally::kMostQuantity});
    pieces[7] = tally.At(7);
    ExpectAsCounted(tally, pieces);
    // The check shows that a row at the limits adds INT32_MAX cubed, about 9.9e27, to the area.
    EXPECT_EQ(Text(tally.AreaSteps() - each * 999),
              Text(StepSum(INT32_MAX) * INT32_MAX * INT32_MAX));
}

// Edits, pieces added and removed, each sometimes undone and redone, as the
// list's history does them: after every step the kept totals are the
// totals counted afresh.
TEST(PieceTally, ManyRandomChangesAgreeWithACountAfresh) {
    // A fixed seed, so that a failing round can be repeated.
    std::mt19937 random(20240611);
    auto pick = [&](int least, int most) {
        return std::uniform_int_distribution<int>(least, most)(random);
    };
    auto piece = [&] {
        auto maybe = [&](std::int64_t value) {
            return pick(0, 5) == 0 ? std::nullopt : std::optional<std::int64_t>(value);
        };
        // Sizes are below 1,920,000 steps, and quantities run from 0 to 9999. Each of the three
        // values is missing one time in six.
        return PieceSteps{maybe(pick(1, 1920000 - 1)), maybe(pick(1, 1920000 - 1)),
                          maybe(pick(0, 9999))};
    };
    std::vector<PieceSteps> pieces;
    for (int i = 0; i < 200; ++i)
        pieces.push_back(piece());
    PieceTally tally;
    tally.Reset(pieces);
    ExpectAsCounted(tally, pieces);

    // What a step did, to take it back.
    struct Step {
        enum { kChange, kInsert, kRemove } kind;
        std::size_t row;
        std::vector<PieceSteps> before;
        std::vector<PieceSteps> after;
    };
    // Going backward swaps the roles of before and after. Undoing an insert therefore removes the
    // rows it added, and undoing a remove inserts them again.
    auto apply = [&](const Step& step, bool forward) {
        const std::vector<PieceSteps>& put = forward ? step.after : step.before;
        const std::vector<PieceSteps>& gone = forward ? step.before : step.after;
        if (step.kind == Step::kChange) {
            tally.Change(step.row, put[0]);
            // The mirror vector is changed along with the tally, so that ExpectAsCounted has a
            // count to check it against.
            pieces[step.row] = put[0];
            return;
        }
        const auto at = pieces.begin() + static_cast<std::ptrdiff_t>(step.row);
        if (!gone.empty()) {
            tally.Remove(step.row, gone.size());
            pieces.erase(at, at + static_cast<std::ptrdiff_t>(gone.size()));
        } else {
            tally.Insert(step.row, put);
            pieces.insert(at, put.begin(), put.end());
        }
    };
    std::vector<Step> done;
    for (int round = 0; round < 3000; ++round) {
        // Draws 0–1 undo, 2–6 change, 7–8 insert and 9 remove. An undo with nothing done, or a
        // change on an empty list, falls through to the next branch.
        const int what = pick(0, 9);
        if (what <= 1 && !done.empty()) {
            // Undone, and sometimes done again.
            Step step = done.back();
            done.pop_back();
            apply(step, false);
            ExpectAsCounted(tally, pieces);
            if (pick(0, 1) == 0) {
                apply(step, true);
                done.push_back(step);
            }
        } else if (what <= 6 && !pieces.empty()) {
            const auto row = static_cast<std::size_t>(pick(0, static_cast<int>(pieces.size()) - 1));
            PieceSteps changed = pieces[row];
            switch (pick(0, 2)) {
            case 0:
                changed.width = piece().width;
                break;
            case 1:
                changed.length = piece().length;
                break;
            default:
                changed.quantity = piece().quantity;
            }
            done.push_back({Step::kChange, row, {pieces[row]}, {changed}});
            apply(done.back(), true);
        } else if (what <= 8) {
            // The position runs up to the size itself, so adding at the end of the list is also
            // covered.
            const auto row = static_cast<std::size_t>(pick(0, static_cast<int>(pieces.size())));
            std::vector<PieceSteps> added;
            for (int n = pick(1, 3); n > 0; --n)
                added.push_back(piece());
            done.push_back({Step::kInsert, row, {}, added});
            apply(done.back(), true);
        } else if (!pieces.empty()) {
            const auto row = static_cast<std::size_t>(pick(0, static_cast<int>(pieces.size()) - 1));
            // The count is held to the rows from row to the end, so a removal never runs past the
            // list.
            const auto count =
                std::min<std::size_t>(static_cast<std::size_t>(pick(1, 3)), pieces.size() - row);
            const auto at = pieces.begin() + static_cast<std::ptrdiff_t>(row);
            done.push_back({Step::kRemove,
                            row,
                            std::vector<PieceSteps>(at, at + static_cast<std::ptrdiff_t>(count)),
                            {}});
            apply(done.back(), true);
        }
        ExpectAsCounted(tally, pieces);
        // Stops at the first round that fails and names it, instead of going on to fail all 3000
        // rounds.
        if (::testing::Test::HasFailure())
            FAIL() << "after round " << round;
    }
    // Everything undone: the list it started from.
    while (!done.empty()) {
        apply(done.back(), false);
        done.pop_back();
    }
    ExpectAsCounted(tally, pieces);
}

} // namespace
