// The totals of a cut list kept up to date change by change: each change
// adds and takes away only what it touches, so that an edit costs the same
// in a list of ten pieces as in one of a hundred thousand. Sizes are whole
// steps of 1/roundTo inch and the sums are integers, so that no number of
// changes drifts from a count made afresh. No GUI.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace cutlist {

// A 128-bit integer: a row's area, (2^31 steps)^2 times a quantity of up to
// 2^31, takes 93 bits, and a sum of any number of rows a list can hold stays
// far below 2^127.
__extension__ typedef __int128 StepSum;

// A piece as the totals see it: its width and length in steps of 1/roundTo
// inch, from 1 to kMostSteps, and its quantity, from 0 to kMostQuantity;
// nothing for a cell left empty.
struct PieceSteps {
    std::optional<std::int64_t> width;
    std::optional<std::int64_t> length;
    std::optional<std::int64_t> quantity;

    bool operator==(const PieceSteps&) const = default;
};

class PieceTally {
public:
    static constexpr std::int64_t kMostSteps = INT32_MAX;
    static constexpr std::int64_t kMostQuantity = INT32_MAX;

    // The pieces as one change. Each of these throws std::out_of_range,
    // changing nothing, for a size or quantity outside its range or a row
    // that the list does not have.
    void Reset(std::vector<PieceSteps> pieces);
    // pieces put in before row (row == Size() appends).
    void Insert(std::size_t row, const std::vector<PieceSteps>& pieces);
    void Remove(std::size_t row, std::size_t count);
    void Change(std::size_t row, const PieceSteps& piece);

    std::size_t Size() const { return FPieces.size(); }
    const PieceSteps& At(std::size_t row) const { return FPieces.at(row); }

    // Every piece counted quantity times: the area in square steps
    // ((1/roundTo inch)^2), the length in steps.
    StepSum AreaSteps() const { return FArea; }
    StepSum LengthSteps() const { return FLength; }

    // The pieces the total area leaves out: those without a width, a length
    // or a quantity (a piece without a length or a quantity is out of the
    // total length as well). The count, and the rows of the first `most` of
    // them in row order.
    std::size_t LeftOutCount() const { return FLeftOut; }
    std::vector<std::size_t> FirstLeftOut(std::size_t most) const;

    // A piece counts in the total area only when it has all three.
    static bool InArea(const PieceSteps& piece) {
        return piece.width && piece.length && piece.quantity;
    }

private:
    static void Check(const PieceSteps& piece);
    void Add(const PieceSteps& piece, int sign);
    // The count of left-out rows up to each row (a Fenwick tree over
    // them), rebuilt only when asked for after rows came or went.
    void Rebuild() const;
    void Mark(std::size_t row, int delta);

    std::vector<PieceSteps> FPieces;
    StepSum FArea = 0;
    StepSum FLength = 0;
    std::size_t FLeftOut = 0;
    mutable std::vector<std::int64_t> FTree;
    mutable bool FTreeStale = true;
};

// The sums counted afresh over every piece, as a check on PieceTally.
struct CountedTotals {
    StepSum areaSteps = 0;
    StepSum lengthSteps = 0;
    std::size_t leftOut = 0;

    bool operator==(const CountedTotals&) const = default;
};
CountedTotals CountAll(const std::vector<PieceSteps>& pieces);

// Square steps of 1/roundTo inch in square feet, steps in inches.
double SquareFeetOf(StepSum areaSteps, std::int32_t roundTo);
double InchesOf(StepSum lengthSteps, std::int32_t roundTo);

} // namespace cutlist
