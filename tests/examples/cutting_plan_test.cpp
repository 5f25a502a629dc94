// The cutting plan without a GUI: a table of cases worked out by hand, then
// random lists (from a fixed seed) checked for what every plan must be, and
// small ones against the fewest boards an exhaustive search finds.
#include "cutting_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using cutlist::CuttingPlan;
using cutlist::PlanPiece;

constexpr std::int32_t kSixteenths = 16;

// How many pieces of each row the plan cut from its boards.
std::map<std::size_t, int> CutsByRow(const CuttingPlan& plan) {
    std::map<std::size_t, int> cuts;
    for (const cutlist::PlannedBoard& board : plan.boards)
        for (const cutlist::PlannedCut& cut : board.cuts)
            ++cuts[cut.row];
    return cuts;
}

std::vector<std::int64_t> StockOfBoards(const CuttingPlan& plan) {
    std::vector<std::int64_t> stock;
    for (const cutlist::PlannedBoard& board : plan.boards)
        stock.push_back(board.stockSteps);
    return stock;
}

// What every plan must be, whatever the list.
void ExpectSound(const std::vector<PlanPiece>& pieces, const CuttingPlan& plan) {
    ASSERT_FALSE(plan.stockSteps.empty());
    const std::int64_t longest = plan.stockSteps.back();
    const std::map<std::size_t, int> cuts = CutsByRow(plan);
    std::map<std::size_t, int> tooLong;
    for (const cutlist::TooLongRow& row : plan.tooLong) {
        EXPECT_GT(row.steps, longest);
        tooLong[row.row] += row.quantity;
    }
    std::vector<std::size_t> leftOut;
    for (std::size_t row = 0; row < pieces.size(); ++row) {
        const PlanPiece& piece = pieces[row];
        const std::int64_t steps =
            piece.lengthInches ? cutlist::StepsOf(*piece.lengthInches, plan.roundTo) : 0;
        const int laid = cuts.contains(row) ? cuts.at(row) : 0;
        const int reported = tooLong.contains(row) ? tooLong.at(row) : 0;
        if (steps <= 0 || piece.quantity <= 0) {
            leftOut.push_back(row);
            EXPECT_EQ(laid + reported, 0) << "row " << row;
        } else if (steps > longest) {
            EXPECT_EQ(laid, 0) << "row " << row;
            EXPECT_EQ(reported, piece.quantity) << "row " << row;
        } else {
            // Every piece exactly as often as its quantity.
            EXPECT_EQ(laid, piece.quantity) << "row " << row;
            EXPECT_EQ(reported, 0) << "row " << row;
        }
    }
    EXPECT_EQ(plan.leftOut, leftOut);
    for (const cutlist::PlannedBoard& board : plan.boards) {
        EXPECT_FALSE(board.cuts.empty());
        EXPECT_TRUE(
            std::binary_search(plan.stockSteps.begin(), plan.stockSteps.end(), board.stockSteps));
        // The pieces and a kerf between each two, summed here on their own.
        std::int64_t used = -plan.kerfSteps;
        for (const cutlist::PlannedCut& cut : board.cuts) {
            used += cut.steps + plan.kerfSteps;
            EXPECT_EQ(cut.steps, cutlist::StepsOf(*pieces[cut.row].lengthInches, plan.roundTo));
        }
        EXPECT_LE(used, board.stockSteps);
        EXPECT_TRUE(cutlist::Fits(board, plan.kerfSteps));
        // No shorter board on offer would hold them.
        for (std::int64_t stock : plan.stockSteps) {
            if (stock < board.stockSteps) {
                EXPECT_GT(used, stock);
            }
        }
        EXPECT_GE(cutlist::OffcutSteps(board, plan.kerfSteps), 0);
        EXPECT_EQ(cutlist::PiecesSteps(board) + cutlist::KerfsSteps(board, plan.kerfSteps) +
                      cutlist::OffcutSteps(board, plan.kerfSteps),
                  board.stockSteps);
    }
}

struct Case {
    const char* name;
    std::vector<PlanPiece> pieces;
    std::vector<double> stockInches;
    double kerfInches;
    // Longest first.
    std::vector<double> boardsInches;
    double offcutInches;
    double kerfsInches;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class CuttingPlanCase : public testing::TestWithParam<Case> {};

TEST_P(CuttingPlanCase, LaysOutAsWorkedOut) {
    const Case& c = GetParam();
    const CuttingPlan plan = cutlist::PlanCuts(c.pieces, c.stockInches, c.kerfInches, kSixteenths);
    ExpectSound(c.pieces, plan);
    std::vector<std::int64_t> boards;
    for (double inches : c.boardsInches)
        boards.push_back(cutlist::StepsOf(inches, kSixteenths));
    EXPECT_EQ(StockOfBoards(plan), boards);
    EXPECT_EQ(cutlist::TotalOffcutSteps(plan), cutlist::StepsOf(c.offcutInches, kSixteenths));
    EXPECT_EQ(cutlist::TotalKerfsSteps(plan), cutlist::StepsOf(c.kerfsInches, kSixteenths));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CuttingPlanCase,
    testing::Values(
        // 48 + 1/8 + 48 is more than 96: a kerf between them is needed.
        Case{"kerf_between_pieces", {{"Rail", 48.0, 2}}, {96.0}, 0.125, {96.0, 96.0}, 95.75, 0.25},
        // 47 15/16 + 1/8 + 47 15/16 is 96: the last piece ends at the end.
        Case{"last_piece_ends_at_the_end", {{"Rail", 47.9375, 2}}, {96.0}, 0.125, {96.0}, 0, 0.125},
        Case{"a_piece_as_long_as_the_board", {{"Side", 96.0, 1}}, {96.0}, 0.125, {96.0}, 0, 0},
        // 1/16" is left, less than a kerf: the cut takes it.
        Case{"the_cut_after_the_last_takes_what_is_left",
             {{"Side", 95.9375, 1}},
             {96.0},
             0.125,
             {96.0},
             0,
             0.0625},
        Case{"no_kerf", {{"Slat", 24.0, 4}}, {96.0}, 0, {96.0}, 0, 0},
        // Cut from a 12' board, then the shortest that holds it: 10'.
        Case{"the_shortest_board_that_holds_it",
             {{"Beam", 100.0, 1}},
             {96.0, 120.0, 144.0},
             0.125,
             {120.0},
             19.875,
             0.125},
        // 72 + 72 + 1/8 is more than 144; 72 + 71 1/4 + 1/8 fits, 1/2" off.
        // 72 + 36 + 34 1/2 with two kerfs leaves 1 1/4": 1 1/8" off. Three
        // shelves and two kerfs, 103 3/4", take a 10' board: 16 1/8" off.
        Case{"the_bookcase",
             {{"Side", 72.0, 2}, {"Shelf", 34.5, 4}, {"Top", 36.0, 1}, {"Back", 71.25, 1}},
             {96.0, 120.0, 144.0},
             0.125,
             {144.0, 144.0, 120.0},
             0.5 + 1.125 + 16.125,
             0.25 + 0.375 + 0.375},
        Case{"too_long_for_every_board",
             {{"Beam", 144.0625, 3}, {"Rail", 30.0, 1}},
             {96.0, 144.0},
             0.125,
             {96.0},
             65.875,
             0.125},
        Case{"left_out",
             {{"No length", std::nullopt, 2}, {"None of them", 30.0, 0}, {"Rail", 30.0, 1}},
             {96.0},
             0.125,
             {96.0},
             65.875,
             0.125},
        Case{"nothing_to_lay_out", {}, {96.0}, 0.125, {}, 0, 0},
        // 34.53" is 34 1/2" to the nearest 1/16": two fit 69 1/8".
        Case{"lengths_go_to_the_grid_once",
             {{"Shelf", 34.53, 2}},
             {72.0},
             0.125,
             {72.0},
             2.75,
             0.25}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CuttingPlan, ReportsTooLongRowsWithTheirQuantity) {
    const CuttingPlan plan =
        cutlist::PlanCuts({{"Rail", 30.0, 1}, {"Beam", 150.0, 3}}, {96.0, 144.0}, 0.125, 16);
    ASSERT_EQ(plan.tooLong.size(), 1u);
    EXPECT_EQ(plan.tooLong[0].row, 1u);
    EXPECT_EQ(plan.tooLong[0].quantity, 3);
    EXPECT_EQ(plan.tooLong[0].steps, 150 * 16);
    EXPECT_EQ(plan.boards.size(), 1u);
}

TEST(CuttingPlan, CountsTheBoardsToBuyByLength) {
    // Five 7' pieces: none fit two to a 12' board; each is cut from an 8'.
    const CuttingPlan plan = cutlist::PlanCuts({{"Post", 84.0, 5}}, {144.0, 96.0}, 0.125, 16);
    const std::vector<cutlist::StockCount> counts = cutlist::BoardsToBuy(plan);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].stockSteps, 96 * 16);
    EXPECT_EQ(counts[0].boards, 5);
    EXPECT_EQ(cutlist::TotalStockSteps(plan), 5 * 96 * 16);
}

TEST(CuttingPlan, RefusesWhatItCannotLayOutOn) {
    const std::vector<PlanPiece> pieces = {{"Rail", 30.0, 1}};
    EXPECT_THROW(cutlist::PlanCuts(pieces, {}, 0.125, 16), std::invalid_argument);
    EXPECT_THROW(cutlist::PlanCuts(pieces, {96.0, 0.0}, 0.125, 16), std::invalid_argument);
    EXPECT_THROW(cutlist::PlanCuts(pieces, {96.0}, -0.125, 16), std::invalid_argument);
    EXPECT_THROW(cutlist::PlanCuts(pieces, {96.0}, 0.125, 0), std::invalid_argument);
    EXPECT_THROW(cutlist::PlanCuts({{"Rail", std::nan(""), 1}}, {96.0}, 0.125, 16),
                 std::invalid_argument);
    EXPECT_THROW(cutlist::PlanCuts(pieces, {1e300}, 0.125, 16), std::invalid_argument);
}

TEST(CuttingPlan, StepsAreTheFieldsRounding) {
    EXPECT_EQ(cutlist::StepsOf(34.53, 16), 552);
    EXPECT_EQ(cutlist::StepsOf(1.0 / 3.0, 3), 1);
    EXPECT_EQ(cutlist::StepsOf(-0.125, 16), -2);
    EXPECT_EQ(cutlist::InchesOf(552, 16), 34.5);
}

// A thousand pieces of a dozen lengths: quick, and still sound.
TEST(CuttingPlan, LaysOutALongList) {
    std::vector<PlanPiece> pieces;
    for (int i = 0; i < 12; ++i)
        pieces.push_back({"Piece", 6.0 + 7.25 * i, 90});
    const CuttingPlan plan = cutlist::PlanCuts(pieces, {96.0, 120.0, 144.0}, 0.125, 16);
    ExpectSound(pieces, plan);
    // Too many to search through.
    EXPECT_FALSE(plan.fewest);
}

// The fewest boards, and the least length bought, over every way of putting
// the pieces on boards (each board cut from the shortest length on offer
// that holds its pieces).
struct Optimum {
    std::size_t boards = 0;
    // The least length bought on as few boards.
    std::int64_t stockSteps = 0;
    // The least length bought on any number of boards.
    std::int64_t leastStockSteps = 0;
};

Optimum BruteForce(std::vector<std::int64_t> steps, const std::vector<std::int64_t>& stockSteps,
                   std::int64_t kerfSteps) {
    std::sort(steps.rbegin(), steps.rend());
    Optimum best{steps.size() + 1, 0};
    bool costed = false;
    // The used length of each board so far (the kerfs between its pieces in).
    std::vector<std::int64_t> used;
    auto shortest = [&](std::int64_t length) {
        return *std::lower_bound(stockSteps.begin(), stockSteps.end(), length);
    };
    std::function<void(std::size_t)> place = [&](std::size_t next) {
        if (next == steps.size()) {
            std::int64_t stock = 0;
            for (std::int64_t length : used)
                stock += shortest(length);
            if (used.size() < best.boards ||
                (used.size() == best.boards && stock < best.stockSteps))
                best.stockSteps = stock;
            best.boards = std::min(best.boards, used.size());
            if (!costed || stock < best.leastStockSteps)
                best.leastStockSteps = stock;
            costed = true;
            return;
        }
        for (std::size_t board = 0; board < used.size(); ++board) {
            const std::int64_t after = used[board] + kerfSteps + steps[next];
            if (after <= stockSteps.back()) {
                const std::int64_t before = used[board];
                used[board] = after;
                place(next + 1);
                used[board] = before;
            }
        }
        // A new board: every set of pieces on boards is reached once, up to
        // the order of the boards.
        used.push_back(steps[next]);
        place(next + 1);
        used.pop_back();
    };
    place(0);
    return best;
}

struct RandomList {
    std::vector<PlanPiece> pieces;
    std::vector<double> stockInches;
    double kerfInches = 0;
};

// Pieces from shortest to longest times the longest board: from a tenth to a
// little more than the board for the property, so that some are too long;
// from a fifth to three fifths against the search, where packing is hard.
struct ListRanges {
    int mostRows = 12;
    int fewestQuantity = 0;
    int mostQuantity = 6;
    int mostStock = 4;
    double shortest = 0.1;
    double longest = 1.05;
};

RandomList MakeList(std::mt19937& random, const ListRanges& ranges) {
    RandomList list;
    std::uniform_int_distribution<int> stockCount(1, ranges.mostStock);
    std::uniform_int_distribution<int> stockFeet(4, 16);
    const int stocks = stockCount(random);
    for (int i = 0; i < stocks; ++i)
        list.stockInches.push_back(12.0 * stockFeet(random));
    const double board = *std::max_element(list.stockInches.begin(), list.stockInches.end());
    list.kerfInches = std::uniform_int_distribution<int>(0, 4)(random) / 16.0;
    std::uniform_int_distribution<int> rows(0, ranges.mostRows);
    std::uniform_int_distribution<int> quantity(ranges.fewestQuantity, ranges.mostQuantity);
    std::uniform_int_distribution<int> length(static_cast<int>(board * 16 * ranges.shortest),
                                              static_cast<int>(board * 16 * ranges.longest));
    std::uniform_int_distribution<int> choice(0, 19);
    const int count = rows(random);
    for (int row = 0; row < count; ++row) {
        PlanPiece piece{"Piece " + std::to_string(row), length(random) / 16.0, quantity(random)};
        if (choice(random) == 0)
            piece.lengthInches = std::nullopt;
        list.pieces.push_back(piece);
    }
    return list;
}

TEST(CuttingPlanProperty, EveryPieceOnceAndEveryBoardHoldsItsPieces) {
    std::mt19937 random(20261218);
    for (int round = 0; round < 3000; ++round) {
        const RandomList list = MakeList(random, ListRanges{});
        SCOPED_TRACE("round " + std::to_string(round));
        const CuttingPlan plan =
            cutlist::PlanCuts(list.pieces, list.stockInches, list.kerfInches, kSixteenths);
        ExpectSound(list.pieces, plan);
        if (testing::Test::HasFailure())
            return;
    }
}

// First fit decreasing uses at most 11/9 OPT + 6/9 boards of one length
// (Dósa, 2007); with several lengths the fewest boards are those of the
// longest alone, and the plan is never worse than first fit on them. Checked
// against the exhaustive search on lists of up to 9 pieces.
void CheckAgainstBruteForce(int mostStock, std::uint32_t seed, const char* what) {
    std::mt19937 random(seed);
    int cases = 0;
    int triedFewest = 0;
    std::size_t mostOver = 0;
    int triedLeast = 0;
    int leastStock = 0;
    double worstStock = 1.0;
    for (int round = 0; round < 3000; ++round) {
        const RandomList list = MakeList(random, {6, 1, 3, mostStock, 0.2, 0.6});
        std::vector<std::int64_t> stock;
        for (double inches : list.stockInches)
            stock.push_back(cutlist::StepsOf(inches, kSixteenths));
        std::sort(stock.begin(), stock.end());
        stock.erase(std::unique(stock.begin(), stock.end()), stock.end());
        const std::int64_t kerf = cutlist::StepsOf(list.kerfInches, kSixteenths);
        std::vector<std::int64_t> steps;
        for (const PlanPiece& piece : list.pieces) {
            if (!piece.lengthInches)
                continue;
            const std::int64_t length = cutlist::StepsOf(*piece.lengthInches, kSixteenths);
            if (length <= stock.back())
                steps.insert(steps.end(), static_cast<std::size_t>(piece.quantity), length);
        }
        if (steps.size() < 4 || steps.size() > 9)
            continue;
        SCOPED_TRACE(std::string(what) + " round " + std::to_string(round));
        const Optimum best = BruteForce(steps, stock, kerf);
        // The tries alone, within first fit's bound.
        const CuttingPlan tried =
            cutlist::PlanCuts(list.pieces, list.stockInches, list.kerfInches, kSixteenths, false);
        const std::size_t boards = tried.boards.size();
        EXPECT_GE(boards, best.boards);
        EXPECT_LE(9 * boards, 11 * best.boards + 6);
        EXPECT_GE(cutlist::TotalStockSteps(tried), best.leastStockSteps);
        EXPECT_FALSE(tried.fewest);
        ExpectSound(list.pieces, tried);
        // Up to 9 pieces the plan's own search goes through every way.
        const CuttingPlan plan =
            cutlist::PlanCuts(list.pieces, list.stockInches, list.kerfInches, kSixteenths);
        EXPECT_TRUE(plan.fewest);
        EXPECT_EQ(plan.boards.size(), best.boards);
        EXPECT_EQ(cutlist::TotalStockSteps(plan), best.stockSteps);
        ExpectSound(list.pieces, plan);
        ++cases;
        triedFewest += boards == best.boards;
        mostOver = std::max(mostOver, boards - best.boards);
        triedLeast += boards == best.boards && cutlist::TotalStockSteps(tried) == best.stockSteps;
        leastStock += cutlist::TotalStockSteps(plan) == best.leastStockSteps;
        worstStock = std::max(worstStock, static_cast<double>(cutlist::TotalStockSteps(plan)) /
                                              static_cast<double>(best.leastStockSteps));
    }
    EXPECT_GT(cases, 1000);
    std::cout << what << ": " << cases << " lists of 4 to 9 pieces. The tries alone: the fewest "
              << "boards in " << triedFewest << " (at worst " << mostOver
              << " more), and of those the least length in " << triedLeast
              << ". With the search: the fewest boards, and of those the least "
              << "length, in all; the least length on any number of boards in " << leastStock
              << ", at worst " << worstStock << " times it\n";
}

TEST(CuttingPlanProperty, OneBoardLengthAgainstBruteForce) {
    CheckAgainstBruteForce(1, 7, "one length");
}

TEST(CuttingPlanProperty, SeveralBoardLengthsAgainstBruteForce) {
    CheckAgainstBruteForce(4, 11, "several lengths");
}

} // namespace
