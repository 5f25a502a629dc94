/*
 * Keeps the pieces' cells behind an undo stack: setData, InsertPiece, InsertPieces, RemovePieces
 * and ClearCells each push a TStep whose two closures put cells or rows one way and back, and
 * QUndoStack::push runs the first at once. Values are checked by Refusal and stored normalized,
 * sizes as double and quantities as int. BeginStep and EndStep gather the setData calls between
 * them into one macro, opened only on the first change that pushes. ReplacePieces alone goes round
 * the stack, as one model reset.
 */
#include "piece_model.h"

#include "cut_list_file.h"
#include "piece_size.h"

#include "lengthedit/core/lorvan_error.h"

#include <QSignalBlocker>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// A step that does and undoes what it is given.
class TStep : public QUndoCommand {
public:
    TStep(const QString& text, std::function<void()> redo, std::function<void()> undo)
        : QUndoCommand(text), FRedo(std::move(redo)), FUndo(std::move(undo)) {}
    void redo() override { FRedo(); }
    void undo() override { FUndo(); }

private:
    std::function<void()> FRedo;
    std::function<void()> FUndo;
};

bool IsNumber(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool IsSize(int column) {
    return column == TPieceModel::kWidth || column == TPieceModel::kLength;
}

// Any other column falls back to Name; the names go into refusals and step texts.
QString ColumnName(int column) {
    switch (column) {
    case TPieceModel::kWidth:
        return TPieceModel::tr("Width");
    case TPieceModel::kLength:
        return TPieceModel::tr("Length");
    case TPieceModel::kQuantity:
        return TPieceModel::tr("Quantity");
    default:
        return TPieceModel::tr("Name");
    }
}

// A quantity given as a number or as digits; nothing for anything else.
std::optional<int> WholeNumber(const QVariant& value) {
    if (value.metaType().id() == QMetaType::Int)
        return value.toInt(); // as its digits read back, without writing them
    // Other types go through their text: "2.5" fails toInt; the type test keeps out a value of
    // another type whose text happens to be digits.
    bool whole = false;
    const int number = value.toString().toInt(&whole);
    if (!whole || (!IsNumber(value) && value.metaType().id() != QMetaType::QString))
        return std::nullopt;
    return number;
}

} // namespace

TPieceModel::TPieceModel(QUndoStack* undo, std::int32_t roundTo, QObject* parent)
    : QStandardItemModel(0, kColumns, parent), FUndo(undo), FRoundTo(roundTo) {}

// An invalid value always passes, so any cell may be cleared; the Name column takes anything.
std::optional<QString> TPieceModel::Refusal(int column, const QVariant& value) const {
    if (!value.isValid())
        return std::nullopt;
    if (IsSize(column)) {
        if (!IsNumber(value))
            return tr("%1 must be a number of inches").arg(ColumnName(column));
        const std::optional<std::string> refusal =
            cutlist::SizeRefusal(ColumnName(column).toStdString(), value.toDouble(), FRoundTo);
        if (refusal)
            return QString::fromStdString(*refusal);
    } else if (column == kQuantity) {
        const std::optional<int> quantity = WholeNumber(value);
        // WholeNumber lets "-3" through, hence the lower bound here.
        if (!quantity || *quantity < 0 || *quantity > cutlist::kMostPieces)
            return tr("Quantity must be a whole number from 0 to %1").arg(cutlist::kMostPieces);
    }
    return std::nullopt;
}

// Only for values Refusal accepts: for a quantity it dereferences WholeNumber's result.
QVariant TPieceModel::Normalized(int column, const QVariant& value) const {
    if (!value.isValid())
        return value;
    if (IsSize(column))
        return value.toDouble();
    if (column == kQuantity)
        return *WholeNumber(value);
    return value;
}

bool TPieceModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole && role != Qt::DisplayRole)
        return QStandardItemModel::setData(index, value, role);
    // An index of another model would name a cell here by a row and column that are not its own.
    if (!index.isValid() || index.model() != this || Refusal(index.column(), value))
        return false;
    const int row = index.row();
    const int column = index.column();
    const QVariant before = index.data(Qt::EditRole);
    const QVariant after = Normalized(column, value);
    // QVariant's == can call values of different types equal, so the types are compared too and a
    // change of type alone still becomes a step.
    if (before == after && before.metaType() == after.metaType())
        return true;
    // The macro opens only when a step is really pushed, so a BeginStep/EndStep run that changed
    // nothing leaves no empty entry.
    if (!FStepText.isNull() && !FStepOpen) {
        FUndo->beginMacro(FStepText);
        FStepOpen = true;
    }
    FUndo->push(new TStep(
        after.isValid() ? tr("Edit %1").arg(ColumnName(column))
                        : tr("Clear %1").arg(ColumnName(column)),
        [=, this] { PutCell(row, column, after); }, [=, this] { PutCell(row, column, before); }));
    return true;
}

// Writes through the base class, so that a redo or undo pushes no further step.
void TPieceModel::PutCell(int row, int column, const QVariant& value) {
    QStandardItemModel::setData(index(row, column), value, Qt::EditRole);
}

void TPieceModel::CheckPiece(const Piece& piece) const {
    for (int column = 0; column < kColumns; ++column)
        if (const std::optional<QString> refusal = Refusal(column, piece.value(column)))
            throw lengthedit::ELorvanError(refusal->toStdString() + ".");
}

// Empty fields become items with no edit-role data; one insertRow for the whole row. Callers check
// the piece first, as Normalized needs.
void TPieceModel::PutPiece(int row, const Piece& piece) {
    QList<QStandardItem*> items;
    for (int column = 0; column < kColumns; ++column) {
        auto* item = new QStandardItem;
        const QVariant value = Normalized(column, piece.value(column));
        if (value.isValid())
            item->setData(value, Qt::EditRole);
        items.push_back(item);
    }
    insertRow(row, items);
}

// A row the model lacks gives invalid indexes and so an all-empty piece.
TPieceModel::Piece TPieceModel::PieceAt(int row) const {
    Piece piece;
    for (int column = 0; column < kColumns; ++column)
        piece.push_back(index(row, column).data(Qt::EditRole));
    return piece;
}

void TPieceModel::InsertPiece(int row, const Piece& piece) {
    // Checked before the push, so a refusal throws with nothing on the stack.
    CheckPiece(piece);
    FUndo->push(new TStep(
        tr("Add piece"), [=, this] { PutPiece(row, piece); }, [=, this] { removeRow(row); }));
}

void TPieceModel::InsertPieces(int row, const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces)
        CheckPiece(piece);
    if (pieces.empty())
        return;
    const int count = static_cast<int>(pieces.size());
    FUndo->push(new TStep(
        count == 1 ? tr("Add piece") : tr("Add %1 pieces").arg(count),
        [=, this] {
            for (int at = 0; at < count; ++at)
                PutPiece(row + at, pieces[static_cast<std::size_t>(at)]);
        },
        [=, this] { removeRows(row, count); }));
}

void TPieceModel::RemovePieces(std::vector<int> rows) {
    // Sorted and made unique: {5, 2, 5} becomes {2, 5}, so no row is removed twice and undo puts
    // them back from the top down.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return;
    // Copied before the push, since push runs the removal at once.
    std::vector<Piece> removed;
    for (int row : rows)
        removed.push_back(PieceAt(row));
    const QString text = rows.size() == 1 ? tr("Remove piece") : tr("Remove pieces");
    FUndo->push(new TStep(
        text,
        // From the bottom up, so that the rows still to go keep their
        // numbers; back from the top down, so that each lands where it was.
        [=, this] {
            for (auto row = rows.rbegin(); row != rows.rend(); ++row)
                removeRow(*row);
        },
        [=, this] {
            for (std::size_t at = 0; at < rows.size(); ++at)
                PutPiece(rows[at], removed[at]);
        }));
}

bool TPieceModel::ClearCells(const QModelIndexList& cells) {
    // Only cells holding a value count, so an all-empty selection adds no step.
    QModelIndexList filled;
    for (const QModelIndex& cell : cells)
        if (cell.data(Qt::EditRole).isValid())
            filled.push_back(cell);
    if (filled.isEmpty())
        return false;
    BeginStep(filled.size() == 1 ? tr("Clear %1").arg(ColumnName(filled[0].column()))
                                 : tr("Clear cells"));
    for (const QModelIndex& cell : filled)
        setData(cell, QVariant(), Qt::EditRole);
    EndStep();
    return true;
}

void TPieceModel::BeginStep(const QString& text) {
    // Only remembers the text; setData opens the macro when it first pushes.
    FStepText = text;
}

void TPieceModel::EndStep() {
    // The text is cleared in any case, so later edits are single steps again.
    if (FStepOpen)
        FUndo->endMacro();
    FStepOpen = false;
    FStepText = QString();
}

void TPieceModel::ReplacePieces(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces)
        CheckPiece(piece);
    // One reset for the whole list: row by row, every view, proxy and total
    // would take in each row on its own, the list growing as they do.
    beginResetModel();
    {
        // Signals are held back while rows go and come, so views hear only the reset.
        const QSignalBlocker quiet(this);
        removeRows(0, rowCount());
        for (const Piece& piece : pieces)
            PutPiece(rowCount(), piece);
    }
    endResetModel();
}
