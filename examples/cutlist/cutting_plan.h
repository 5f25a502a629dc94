// The pieces of a cut list laid out on the boards a woodworker buys: which
// board each piece is cut from, how many boards of each length, and what is
// left over. No GUI.
//
// Lengths only: a piece's width is not looked at, the boards being taken as
// wide as the pieces. Every length goes once to whole steps of 1/roundTo inch
// (the field's rounding) and the packing works on those integers alone, so
// that a board never holds more than it can. On a board a saw kerf lies
// between each two pieces; the first piece starts at the board's end and the
// last may end at the other. When pieces do not fill a board, the cut that
// frees the last one takes a kerf from the offcut, or what is left when that
// is less.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cutlist {

// A row of the list as the plan takes it: no length or a quantity of 0 lays
// out nothing.
struct PlanPiece {
    std::string name;
    std::optional<double> lengthInches;
    int quantity = 0;
};

// One piece cut from a board: the row it comes from, its length in steps.
struct PlannedCut {
    std::size_t row = 0;
    std::int64_t steps = 0;
};

// A board bought, its pieces in the order they are cut (longest first).
struct PlannedBoard {
    std::int64_t stockSteps = 0;
    std::vector<PlannedCut> cuts;
};

// A row whose length is more than the longest board's, with every piece of
// it: reported, not laid out.
struct TooLongRow {
    std::size_t row = 0;
    std::int64_t steps = 0;
    int quantity = 0;
};

struct CuttingPlan {
    std::int32_t roundTo = 16;
    std::int64_t kerfSteps = 0;
    // The board lengths on offer, shortest first, each once.
    std::vector<std::int64_t> stockSteps;
    // The rows as given, for their names.
    std::vector<PlanPiece> rows;
    // Longest board first; boards of one length by how full they are.
    std::vector<PlannedBoard> boards;
    std::vector<TooLongRow> tooLong;
    // Rows without a length or with a quantity of 0, by their number.
    std::vector<std::size_t> leftOut;
    // Known to be the best plan: no plan has fewer boards, nor of as many
    // boards less length bought. Set for every list of up to 9 pieces laid
    // out; for up to 16 when the search ends in time (a million placements
    // tried, some 20 ms); never for more.
    bool fewest = false;
};

// Lays the pieces out on boards of the lengths in stockInches with a kerf of
// kerfInches, every length rounded once to 1/roundTo inch. Of the plans it
// tries (first fit and best fit, longest piece first, with new boards of each
// length on offer, each board then cut from the shortest length that holds
// its pieces) it keeps the one with the fewest boards, and of those the one
// with the least length bought; a list of up to 16 pieces is then searched
// through for a better one (CuttingPlan::fewest). Throws std::invalid_argument for no board
// length, a board length not more than 0" or a kerf less than 0" once
// rounded, a length that is not finite, and a roundTo outside 1 to 2047.
// withSearch false leaves the search out: the tries alone.
CuttingPlan PlanCuts(const std::vector<PlanPiece>& pieces, const std::vector<double>& stockInches,
                     double kerfInches, std::int32_t roundTo, bool withSearch = true);

// inches as a whole number of steps of 1/roundTo inch, rounded as the field
// rounds (lengthedit::RoundToSteps). Throws std::invalid_argument for a
// length that is not finite or too long to count in steps.
std::int64_t StepsOf(double inches, std::int32_t roundTo);
// The double nearest to steps / roundTo: as a table cell holds that length.
double InchesOf(std::int64_t steps, std::int32_t roundTo);

// The length of a board's pieces; the kerfs cut on it (between its pieces,
// and the one that frees the last from the offcut); and the offcut, what is
// left of the board after both.
std::int64_t PiecesSteps(const PlannedBoard& board);
std::int64_t KerfsSteps(const PlannedBoard& board, std::int64_t kerfSteps);
std::int64_t OffcutSteps(const PlannedBoard& board, std::int64_t kerfSteps);
// Whether the pieces with the kerfs between them fit the board's length.
bool Fits(const PlannedBoard& board, std::int64_t kerfSteps);

// The boards to buy of one length, and of every length.
struct StockCount {
    std::int64_t stockSteps = 0;
    int boards = 0;
};
std::vector<StockCount> BoardsToBuy(const CuttingPlan& plan); // longest first, only those bought
std::int64_t TotalOffcutSteps(const CuttingPlan& plan);
std::int64_t TotalKerfsSteps(const CuttingPlan& plan);
std::int64_t TotalStockSteps(const CuttingPlan& plan);

} // namespace cutlist
