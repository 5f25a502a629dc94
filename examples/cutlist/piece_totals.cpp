/*
 * Keeps a cutlist::PieceTally in step with an item model of pieces, one tally entry per top-level
 * row. Each row's width and length become whole steps of 1/roundTo inch, and its quantity a count;
 * a cell with no usable value counts as empty. Resets, layout changes and moves recount every row,
 * while inserted, removed and edited rows touch only those rows. Each handler emits Changed once
 * the tally holds the change. Totals are read from the tally, and left-out pieces are named from
 * the model's name column.
 */
#include "piece_totals.h"

#include "piece_model.h"

#include "lengthedit/core/rounding.h"

#include <QAbstractItemModel>

#include <cmath>

namespace {

// Gives a size as a count of steps, or nullopt for a cell with no number or a non-finite one. For
// example, 11.25 inches at roundTo 16 is exactly 180 steps, so it needs no rounding.
std::optional<std::int64_t> SizeSteps(const QVariant& value, std::int32_t roundTo) {
    bool number = false;
    const double inches = value.isValid() ? value.toDouble(&number) : 0.0;
    if (!number || !std::isfinite(inches))
        return std::nullopt;
    // Sizes read or typed are whole steps already; any other is taken to
    // the step its cell shows, whose double times roundTo is within far less
    // than half a step of it.
    double steps = inches * roundTo;
    // Only a fractional product is rounded, through RoundToSteps; std::round then snaps the small
    // floating error of that result times roundTo to the whole step.
    if (steps != std::floor(steps))
        steps = std::round(lengthedit::RoundToSteps(inches, roundTo) * roundTo);
    // A zero or negative size counts as empty, as does one above kMostSteps, including a product
    // that overflowed to infinity.
    if (!(steps >= 1.0 && steps <= static_cast<double>(cutlist::PieceTally::kMostSteps)))
        return std::nullopt;
    return static_cast<std::int64_t>(steps);
}

// A quantity of 0 is kept, unlike a size of 0; a negative one, or one above kMostQuantity, counts
// as empty.
std::optional<std::int64_t> Quantity(const QVariant& value) {
    bool whole = false;
    const qlonglong quantity = value.isValid() ? value.toLongLong(&whole) : 0;
    if (!whole || quantity < 0 || quantity > cutlist::PieceTally::kMostQuantity)
        return std::nullopt;
    return quantity;
}

} // namespace

TPieceTotals::TPieceTotals(QAbstractItemModel* pieces, std::int32_t roundTo, QObject* parent)
    : QObject(parent), FPieces(pieces), FRoundTo(roundTo) {
    // The signals are connected before the first Recount below, which takes in the rows the model
    // already holds.
    connect(pieces, &QAbstractItemModel::modelReset, this, &TPieceTotals::Recount);
    connect(pieces, &QAbstractItemModel::layoutChanged, this, &TPieceTotals::Recount);
    connect(pieces, &QAbstractItemModel::rowsMoved, this, &TPieceTotals::Recount);
    connect(pieces, &QAbstractItemModel::rowsInserted, this, &TPieceTotals::Inserted);
    connect(pieces, &QAbstractItemModel::rowsRemoved, this, &TPieceTotals::Removed);
    connect(pieces, &QAbstractItemModel::dataChanged, this, &TPieceTotals::DataChanged);
    Recount();
}

cutlist::PieceSteps TPieceTotals::StepsAt(int row) const {
    // EditRole reads the stored value, not the text the cell shows.
    auto cell = [&](int column) { return FPieces->index(row, column).data(Qt::EditRole); };
    return {SizeSteps(cell(TPieceModel::kWidth), FRoundTo),
            SizeSteps(cell(TPieceModel::kLength), FRoundTo),
            Quantity(cell(TPieceModel::kQuantity))};
}

void TPieceTotals::Recount() {
    std::vector<cutlist::PieceSteps> pieces;
    const int rows = FPieces->rowCount();
    pieces.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        pieces.push_back(StepsAt(row));
    FTally.Reset(std::move(pieces));
    emit Changed();
}

void TPieceTotals::Inserted(const QModelIndex& parent, int first, int last) {
    if (parent.isValid())
        return;
    std::vector<cutlist::PieceSteps> pieces;
    for (int row = first; row <= last; ++row)
        pieces.push_back(StepsAt(row));
    // rowsInserted arrives once the rows exist, so StepsAt reads the new rows at their final
    // positions.
    FTally.Insert(static_cast<std::size_t>(first), pieces);
    emit Changed();
}

void TPieceTotals::Removed(const QModelIndex& parent, int first, int last) {
    if (parent.isValid())
        return;
    // The span is inclusive: first 2 and last 4 remove 3 entries.
    FTally.Remove(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
    emit Changed();
}

void TPieceTotals::DataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    if (topLeft.parent().isValid())
        return;
    // Every row in the range is re-read whole, whichever columns changed, including an edit to the
    // name alone.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        FTally.Change(static_cast<std::size_t>(row), StepsAt(row));
    emit Changed();
}

double TPieceTotals::AreaSquareFeet() const {
    return cutlist::SquareFeetOf(FTally.AreaSteps(), FRoundTo);
}

double TPieceTotals::LengthInches() const {
    return cutlist::InchesOf(FTally.LengthSteps(), FRoundTo);
}

QStringList TPieceTotals::FirstLeftOutNames(int most) const {
    QStringList names;
    // A negative most is clamped to 0, which asks for no rows.
    for (std::size_t row : FTally.FirstLeftOut(static_cast<std::size_t>(std::max(most, 0))))
        names.push_back(
            FPieces->index(static_cast<int>(row), TPieceModel::kName).data().toString());
    return names;
}

QString TPieceTotals::LeftOutNote(std::size_t count, const QStringList& firstNames) {
    if (count == 0)
        return QString();
    QStringList quoted;
    // With count 5 and names A, B, C and D, only A, B and C are quoted, and " and 2 more" is
    // added.
    for (const QString& name : firstNames.mid(0, kNamesShown))
        quoted.push_back(tr("\"%1\"").arg(name));
    QString note = tr("Left out of the total area (no width, length or quantity): %1")
                       .arg(quoted.join(tr(", ")));
    // The remainder is counted from the names actually quoted, which may be fewer than
    // kNamesShown.
    const auto more = static_cast<qsizetype>(count) - quoted.size();
    if (more > 0)
        note += tr(" and %1 more").arg(more);
    return note;
}
