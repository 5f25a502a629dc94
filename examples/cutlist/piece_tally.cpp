/*
 * Keeps running totals of a cut list's area, length and left-out pieces under inserts, removals
 * and edits, each adding or taking away only the rows it touches. Add applies a piece's share with
 * a sign, so an edit is the old piece taken away and the new one added. Left-out rows are found
 * through a Fenwick tree that Reset, Insert and Remove only mark stale, FirstLeftOut rebuilds when
 * asked and Change updates in place while it is current. CountAll makes the same sums afresh.
 */
#include "piece_tally.h"

#include <stdexcept>

namespace cutlist {

namespace {

// An empty field is in range.
bool InRange(const std::optional<std::int64_t>& value, std::int64_t least, std::int64_t most) {
    return !value || (*value >= least && *value <= most);
}

// Only a piece with all three fields adds area: 3 by 4 steps times 2 is 24 square steps. Width
// times length, each at most INT32_MAX, fits in int64; the quantity is multiplied as StepSum.
StepSum AreaOf(const PieceSteps& piece) {
    if (!PieceTally::InArea(piece))
        return 0;
    return StepSum(*piece.width * *piece.length) * *piece.quantity;
}

// Length needs a length and a quantity, not a width.
StepSum LengthOf(const PieceSteps& piece) {
    if (!piece.length || !piece.quantity)
        return 0;
    return StepSum(*piece.length) * *piece.quantity;
}

} // namespace

// Called before any field changes, so a throw leaves the tally as it was.
void PieceTally::Check(const PieceSteps& piece) {
    if (!InRange(piece.width, 1, kMostSteps) || !InRange(piece.length, 1, kMostSteps) ||
        !InRange(piece.quantity, 0, kMostQuantity))
        throw std::out_of_range("A piece's size or quantity is out of range");
}

void PieceTally::Add(const PieceSteps& piece, int sign) {
    FArea += sign * AreaOf(piece);
    FLength += sign * LengthOf(piece);
    // FLeftOut is unsigned, so it is stepped up or down rather than added to.
    if (!InArea(piece))
        FLeftOut = sign > 0 ? FLeftOut + 1 : FLeftOut - 1;
}

void PieceTally::Reset(std::vector<PieceSteps> pieces) {
    for (const PieceSteps& piece : pieces)
        Check(piece);
    FPieces = std::move(pieces);
    FArea = 0;
    FLength = 0;
    FLeftOut = 0;
    for (const PieceSteps& piece : FPieces)
        Add(piece, +1);
    // Rows moved, so the tree waits for the next FirstLeftOut.
    FTreeStale = true;
}

void PieceTally::Insert(std::size_t row, const std::vector<PieceSteps>& pieces) {
    if (row > FPieces.size())
        throw std::out_of_range("No such row");
    for (const PieceSteps& piece : pieces)
        Check(piece);
    FPieces.insert(FPieces.begin() + static_cast<std::ptrdiff_t>(row), pieces.begin(),
                   pieces.end());
    for (const PieceSteps& piece : pieces)
        Add(piece, +1);
    FTreeStale = true;
}

void PieceTally::Remove(std::size_t row, std::size_t count) {
    // Written as count > size - row, so a huge count cannot wrap row + count.
    if (row > FPieces.size() || count > FPieces.size() - row)
        throw std::out_of_range("No such row");
    const auto first = FPieces.begin() + static_cast<std::ptrdiff_t>(row);
    const auto last = first + static_cast<std::ptrdiff_t>(count);
    for (auto piece = first; piece != last; ++piece)
        Add(*piece, -1);
    FPieces.erase(first, last);
    FTreeStale = true;
}

void PieceTally::Change(std::size_t row, const PieceSteps& piece) {
    if (row >= FPieces.size())
        throw std::out_of_range("No such row");
    Check(piece);
    PieceSteps& held = FPieces[row];
    // The tree is touched only when the row's left-out state flips.
    const bool wasOut = !InArea(held);
    Add(held, -1);
    held = piece;
    Add(held, +1);
    const bool isOut = !InArea(held);
    if (wasOut != isOut)
        Mark(row, isOut ? +1 : -1);
}

// One-based Fenwick tree: FTree[i] counts the left-out rows of
// (i - lowbit(i), i].
void PieceTally::Rebuild() const {
    const std::size_t size = FPieces.size();
    FTree.assign(size + 1, 0);
    for (std::size_t i = 1; i <= size; ++i) {
        FTree[i] += InArea(FPieces[i - 1]) ? 0 : 1;
        // i & (~i + 1) is the lowest set bit of i: for i = 6 the parent is 8. Each node passes its
        // sum up once, so the build is linear.
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= size)
            FTree[parent] += FTree[i];
    }
    FTreeStale = false;
}

void PieceTally::Mark(std::size_t row, int delta) {
    if (FTreeStale)
        return; // counted when next rebuilt
    // Rows count from 0, the tree from 1: row 2 touches 3, 4, 8 and on while within the tree.
    for (std::size_t i = row + 1; i < FTree.size(); i += i & (~i + 1))
        FTree[i] += delta;
}

std::vector<std::size_t> PieceTally::FirstLeftOut(std::size_t most) const {
    if (most == 0 || FLeftOut == 0)
        return {};
    if (FTreeStale)
        Rebuild();
    const std::size_t size = FPieces.size();
    // The largest power of two not above the size: 4 for 5 rows.
    std::size_t top = 1;
    while (top * 2 <= size)
        top *= 2;
    std::vector<std::size_t> rows;
    for (std::size_t k = 1; k <= most && k <= FLeftOut; ++k) {
        // The row where the count of left-out rows reaches k.
        std::size_t at = 0;
        std::size_t wanted = k;
        // Example: left-out rows 1 and 3 of 5, k = 2: FTree[4] = 2 is not below 2; FTree[2] = 1
        // is, so at = 2, wanted = 1; FTree[3] = 0 is below, so at = 3, the row from 0.
        for (std::size_t step = top; step > 0; step /= 2) {
            if (at + step <= size && FTree[at + step] < static_cast<std::int64_t>(wanted)) {
                at += step;
                wanted -= static_cast<std::size_t>(FTree[at]);
            }
        }
        rows.push_back(at); // one-based at + 1, as a row from 0
    }
    return rows;
}

CountedTotals CountAll(const std::vector<PieceSteps>& pieces) {
    CountedTotals totals;
    for (const PieceSteps& piece : pieces) {
        totals.areaSteps += AreaOf(piece);
        totals.lengthSteps += LengthOf(piece);
        totals.leftOut += PieceTally::InArea(piece) ? 0 : 1;
    }
    return totals;
}

double SquareFeetOf(StepSum areaSteps, std::int32_t roundTo) {
    // A square foot is 144 square inches of roundTo squared steps each: 36864 steps at roundTo 16.
    const double perSquareFoot = 144.0 * roundTo * roundTo;
    return static_cast<double>(areaSteps) / perSquareFoot;
}

double InchesOf(StepSum lengthSteps, std::int32_t roundTo) {
    return static_cast<double>(lengthSteps) / roundTo;
}

} // namespace cutlist
