// TCuttingPlanView: the cut list's pieces laid out on the boards to buy
// (cutting_plan.h), drawn to scale (cutting_plan_painting.h) and kept up to
// date as the pieces change. The board lengths and the saw kerf are typed
// into length fields; a board length of 0 is not offered.
#pragma once

#include "cutting_plan.h"

#include "lengthedit/core/field_format.h"

#include <QList>
#include <QWidget>

class QAction;
class QLabel;
class QMainWindow;
class QScrollArea;
class TLorvanDelegate;
class TMaskLorvan;
class TPieceModel;

class TCuttingPlanView : public QWidget {
    Q_OBJECT
public:
    // The pieces of pieces, their lengths written and rounded as the cells
    // of lengths write them.
    TCuttingPlanView(TPieceModel* pieces, const TLorvanDelegate* lengths,
                     QWidget* parent = nullptr);

    // The plan as last laid out: while the view is hidden it waits.
    const cutlist::CuttingPlan& Plan() const { return FPlan; }
    // The plan of the pieces as they are now, laid out first when the view
    // waited (a printout of a list whose plan was never shown).
    const cutlist::CuttingPlan& UpToDatePlan();
    // How the plan writes lengths: as the length cells do, with the user's
    // decimal separator.
    lengthedit::FieldFormat Format() const;

    // The board lengths on offer (8', 10', 12' and one unused), the kerf.
    QList<TMaskLorvan*> fldStock;
    TMaskLorvan* fldKerf;
    QLabel* lblBoards;
    QLabel* lblWaste;
    QLabel* lblWidths;
    QLabel* lblTooLong;
    QLabel* lblLeftOut;
    // Where the boards are drawn.
    QWidget* canvas;

protected:
    // A plan changed while hidden is laid out when shown.
    void showEvent(QShowEvent* event) override;

private:
    // Lays the pieces out again, or only marks the plan out of date while
    // the view is hidden.
    void Replan();
    void LayOut();

    TPieceModel* FPieces;
    const TLorvanDelegate* FLengths;
    cutlist::CuttingPlan FPlan;
    bool FOutOfDate = true;
};

// Puts view into a dock of form, hidden, and its toggle into form's View
// menu ("&View", made when there is none yet); the toggle is returned.
QAction* AddCuttingPlanDock(QMainWindow* form, TCuttingPlanView* view);
