// TfrmCutList: the pieces of a job, each with a name, a width, a length and
// a quantity, and below them the total area and the total length. Insert
// and Delete (or the toolbar) add and remove pieces.
#pragma once

#include <QMainWindow>
#include <QStandardItemModel>

class QAction;
class QLabel;
class QTableView;
class TLorvanDelegate;

class TfrmCutList : public QMainWindow {
    Q_OBJECT
public:
    enum Column { kName, kWidth, kLength, kQuantity };

    explicit TfrmCutList(QWidget* parent = nullptr);

    // Adds a piece at the end; lengths in inches.
    void AddPiece(const QString& name, double widthInches, double lengthInches, int quantity);

    QTableView* gridPieces;
    QAction* actAddPiece;
    QAction* actRemovePiece;
    QLabel* lblArea;
    QLabel* lblLength;
    TLorvanDelegate* widths;
    TLorvanDelegate* lengths;

private:
    // A new piece after the current one, its name being edited.
    void AddPieceHere();
    // The pieces of every selected cell, or else the current one.
    void RemovePieces();
    void UpdateTotals();

    QStandardItemModel pieces_;
    int named_ = 0;
};
