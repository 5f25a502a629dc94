// TPieceModel: the pieces of a cut list, one row each (name, width, length,
// quantity), every change of which goes on an undo stack: a cell's new
// value however it came (an editor, a paste, a cleared cell), a piece added,
// pieces removed. Sizes are inches (a double in the edit role), quantities
// whole numbers; an empty cell holds no value.
#pragma once

#include <QList>
#include <QStandardItemModel>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

class QUndoStack;

class TPieceModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum Column { kName, kWidth, kLength, kQuantity, kColumns };
    // A piece's cells in column order, an invalid QVariant for an empty one.
    using Piece = QList<QVariant>;

    // Sizes are taken to 1/roundTo inch, as the table's cells show them.
    TPieceModel(QUndoStack* undo, std::int32_t roundTo, QObject* parent = nullptr);

    // Why a cell cannot hold the value: a width or length that is no size a
    // piece can have (cutlist::SizeRefusal), a quantity that is not a whole
    // number from 0 to 9999. Nothing when it can, or when the value is
    // invalid (the cell is cleared).
    std::optional<QString> Refusal(int column, const QVariant& value) const;

    // The edit role of a cell, as one undoable step; false, with nothing
    // changed, for a value Refusal refuses. Setting the value a cell holds
    // changes nothing and adds no step.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Undoable: a piece inserted at row, and the pieces of rows removed in one
    // step. InsertPiece throws lengthedit::ELorvanError, changing nothing, for
    // a value Refusal refuses.
    void InsertPiece(int row, const Piece& piece);
    // Pieces inserted at row, in their order, as one step (a paste of rows);
    // throws lengthedit::ELorvanError, changing nothing, for a value Refusal
    // refuses. Nothing for no pieces.
    void InsertPieces(int row, const std::vector<Piece>& pieces);
    void RemovePieces(std::vector<int> rows);
    // Every one of the cells emptied, in one step; false when none held a
    // value.
    bool ClearCells(const QModelIndexList& cells);

    // The cell changes made from BeginStep to EndStep (a paste of a grid of
    // cells) are one step, named text; none when nothing changed.
    void BeginStep(const QString& text);
    void EndStep();

    // All pieces at once, without an undo step (a list opened from a file),
    // as one model reset; throws lengthedit::ELorvanError, changing nothing,
    // for a value Refusal refuses.
    void ReplacePieces(const std::vector<Piece>& pieces);
    Piece PieceAt(int row) const;

private:
    // Values as the model keeps them: sizes as double, quantities as int.
    QVariant Normalized(int column, const QVariant& value) const;
    void CheckPiece(const Piece& piece) const;
    void PutCell(int row, int column, const QVariant& value);
    void PutPiece(int row, const Piece& piece);

    QUndoStack* FUndo;
    std::int32_t FRoundTo;
    QString FStepText;
    bool FStepOpen = false;
};
