// TPieceTotals: the totals of a TPieceModel kept change by change
// (cutlist::PieceTally): a cell edited, rows added or removed touch only
// their rows, a list put in at once (a model reset) is counted once.
#pragma once

#include "piece_tally.h"

#include <QObject>
#include <QStringList>

#include <cstdint>

class QAbstractItemModel;
class QModelIndex;

class TPieceTotals : public QObject {
    Q_OBJECT
public:
    // pieces has TPieceModel's columns; sizes are counted in steps of
    // 1/roundTo inch, as the cells show them.
    TPieceTotals(QAbstractItemModel* pieces, std::int32_t roundTo, QObject* parent = nullptr);

    const cutlist::PieceTally& Tally() const { return FTally; }
    double AreaSquareFeet() const;
    double LengthInches() const;
    // The pieces the status bar names before "and N more".
    static constexpr int kNamesShown = 3;

    // The names of the first `most` pieces the total area leaves out.
    QStringList FirstLeftOutNames(int most) const;
    // The row of the model as the totals count it: a cell that holds no
    // size or quantity a piece can have counts as empty.
    cutlist::PieceSteps StepsAt(int row) const;

    // What the status bar says of the pieces left out; empty when none is.
    static QString LeftOutNote(std::size_t count, const QStringList& firstNames);

signals:
    // Once for each change of the model, after the totals took it in.
    void Changed();

private:
    void Recount();
    void Inserted(const QModelIndex& parent, int first, int last);
    void Removed(const QModelIndex& parent, int first, int last);
    void DataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    QAbstractItemModel* FPieces;
    std::int32_t FRoundTo;
    cutlist::PieceTally FTally;
};
