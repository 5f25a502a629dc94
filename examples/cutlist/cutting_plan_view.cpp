/*
 * A dockable view of the plan for the piece table: fields for the board lengths and the kerf, the
 * plan's texts as labels, and the boards drawn by TPlanCanvas in a scroll area. Any change to a
 * field or to the model only marks the plan out of date, and LayOut runs PlanCuts again when the
 * view is visible, when it is next shown or when UpToDatePlan asks, so edits made while the dock
 * is hidden cost no planning. LayOut reads each row's name, length and quantity from the model and
 * uses the board fields that round to at least one step. An invalid_argument is shown in place of
 * the boards line, over an empty plan.
 */
#include "cutting_plan_view.h"

#include "cutting_plan_painting.h"
#include "piece_model.h"

#include "lengthedit/lorvan_delegate.h"
#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"

#include <QAction>
#include <QDockWidget>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace {

// The lengths a lumber yard sells, and a thin blade's kerf.
constexpr double kStockInches[] = {96.0, 120.0, 144.0, 0.0};
constexpr double kKerfInches = 0.125;
// Pixels around the drawing, counted into the canvas height as well as the painted rectangle.
constexpr int kMargin = 8;

// The boards, drawn as PaintCuttingPlan draws them; the texts are the
// view's labels.
class TPlanCanvas : public QWidget {
public:
    // Painted on the palette's Base colour, which fills the background before each paint.
    explicit TPlanCanvas(const TCuttingPlanView* view) : FView(view) {
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }
    // The minimum height makes the scroll area scroll when the boards are taller than its
    // viewport; the plan is then painted again.
    void Resize() {
        const qreal height =
            CuttingPlanHeight(QFontMetricsF(font()), FView->Plan(), Painting()) + 2 * kMargin;
        setMinimumHeight(static_cast<int>(std::ceil(height)));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, false);
        PaintCuttingPlan(painter, QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin),
                         FView->Plan(), Painting());
    }

private:
    // withTexts off, since the labels around the canvas show the texts; every board is drawn.
    CuttingPlanPainting Painting() const {
        CuttingPlanPainting painting;
        painting.format = FView->Format();
        painting.withTexts = false;
        return painting;
    }

    const TCuttingPlanView* FView;
};

// Each field rounds as the table's lengths do, taken from the delegate's RoundTo.
TMaskLorvan* LengthField(double inches, int roundTo, const QString& name) {
    auto* field = new TMaskLorvan;
    field->SetRoundTo(roundTo);
    // 0 leaves a board length out; the kerf may be 0 too.
    field->SetMinimum(0.0);
    field->SetDecInch(inches);
    field->setAccessibleName(name);
    return field;
}

} // namespace

TCuttingPlanView::TCuttingPlanView(TPieceModel* pieces, const TLorvanDelegate* lengths,
                                   QWidget* parent)
    : QWidget(parent), FPieces(pieces), FLengths(lengths) {
    auto* fields = new QHBoxLayout;
    auto* stockLabel = new QLabel(tr("&Boards:"));
    fields->addWidget(stockLabel);
    // One field for each entry in kStockInches, with an accessible name that carries its number.
    for (double inches : kStockInches) {
        fldStock.push_back(LengthField(inches, lengths->RoundTo(),
                                       tr("Board length %1").arg(fldStock.size() + 1)));
        fields->addWidget(fldStock.back());
    }
    // The label's mnemonic moves focus to the first board field.
    stockLabel->setBuddy(fldStock.front());
    auto* kerfLabel = new QLabel(tr("&Kerf:"));
    fldKerf = LengthField(kKerfInches, lengths->RoundTo(), tr("Kerf"));
    kerfLabel->setBuddy(fldKerf);
    fields->addSpacing(12);
    fields->addWidget(kerfLabel);
    fields->addWidget(fldKerf);
    fields->addStretch();

    lblWidths = new QLabel;
    lblBoards = new QLabel;
    lblWaste = new QLabel;
    lblTooLong = new QLabel;
    lblLeftOut = new QLabel;
    for (QLabel* label : {lblWidths, lblBoards, lblWaste, lblTooLong, lblLeftOut})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Rows too long for every board stand out in red.
    lblTooLong->setStyleSheet("color: #a00000");

    auto* drawing = new TPlanCanvas(this);
    canvas = drawing;
    auto* scroll = new QScrollArea;
    scroll->setWidget(canvas);
    // The canvas takes the viewport's width, and its height grows past the viewport only up to its
    // minimum.
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(lblWidths);
    layout->addWidget(lblBoards);
    layout->addWidget(lblWaste);
    layout->addWidget(scroll, 1);
    layout->addWidget(lblTooLong);
    layout->addWidget(lblLeftOut);

    // Every edit that can change the plan goes through Replan, which plans again only while the
    // view is visible.
    for (TMaskLorvan* field : fldStock)
        connect(field, &TMaskLorvan::DecInchChanged, this, &TCuttingPlanView::Replan);
    connect(fldKerf, &TMaskLorvan::DecInchChanged, this, &TCuttingPlanView::Replan);
    connect(pieces, &QAbstractItemModel::dataChanged, this, &TCuttingPlanView::Replan);
    connect(pieces, &QAbstractItemModel::rowsInserted, this, &TCuttingPlanView::Replan);
    connect(pieces, &QAbstractItemModel::rowsRemoved, this, &TCuttingPlanView::Replan);
    connect(pieces, &QAbstractItemModel::modelReset, this, &TCuttingPlanView::Replan);
    connect(pieces, &QAbstractItemModel::layoutChanged, this, &TCuttingPlanView::Replan);
    // Planned once at construction, so the labels have texts before the dock is first shown.
    LayOut();
}

// The format of the table's length cells, with the platform's decimal separator, so the plan
// writes lengths as the cells do.
lengthedit::FieldFormat TCuttingPlanView::Format() const {
    lengthedit::FieldFormat format;
    format.Mode = FLengths->Mode();
    format.RoundTo = FLengths->RoundTo();
    format.ShowFeet = FLengths->ShowFeet();
    format.DecimalSeparator = platform::DecimalSeparator();
    return format;
}

// Plans left undone while hidden are done before the view shows.
void TCuttingPlanView::showEvent(QShowEvent* event) {
    if (FOutOfDate)
        LayOut();
    QWidget::showEvent(event);
}

void TCuttingPlanView::Replan() {
    FOutOfDate = true;
    if (isVisible())
        LayOut();
}

// For callers that need the plan while the view is hidden.
const cutlist::CuttingPlan& TCuttingPlanView::UpToDatePlan() {
    if (FOutOfDate)
        LayOut();
    return FPlan;
}

void TCuttingPlanView::LayOut() {
    FOutOfDate = false;
    std::vector<cutlist::PlanPiece> rows;
    for (int row = 0; row < FPieces->rowCount(); ++row) {
        // A missing length becomes nullopt and a missing quantity becomes 0, and PlanCuts lists
        // either row as left out.
        const QVariant length = FPieces->index(row, TPieceModel::kLength).data(Qt::EditRole);
        const QVariant quantity = FPieces->index(row, TPieceModel::kQuantity).data(Qt::EditRole);
        rows.push_back(
            {FPieces->index(row, TPieceModel::kName).data(Qt::EditRole).toString().toStdString(),
             length.isValid() ? std::optional<double>(length.toDouble()) : std::nullopt,
             quantity.isValid() ? quantity.toInt() : 0});
    }
    const lengthedit::FieldFormat format = Format();
    std::vector<double> stock;
    // A field that rounds to 0 steps leaves that board length out, so an emptied field is not
    // offered.
    for (const TMaskLorvan* field : fldStock)
        if (cutlist::StepsOf(field->DecInch(), format.RoundTo) > 0)
            stock.push_back(field->DecInch());
    QString refusal;
    try {
        // Having no board length is refused through the same catch as PlanCuts' own refusals.
        if (stock.empty())
            throw std::invalid_argument(
                tr("Type a board length to lay the pieces out on").toStdString());
        FPlan = cutlist::PlanCuts(rows, stock, fldKerf->DecInch(), format.RoundTo);
    } catch (const std::invalid_argument& error) {
        FPlan = cutlist::CuttingPlan();
        // The empty plan keeps the field's rounding, because TextsOf writes its lengths with
        // plan.roundTo.
        FPlan.roundTo = format.RoundTo;
        refusal = QString::fromStdString(error.what());
    }
    const CuttingPlanTexts texts = TextsOf(FPlan, format);
    lblWidths->setText(texts.widths + '.');
    // A refusal replaces the boards line; full stops are added because the texts are written
    // without them.
    lblBoards->setText((refusal.isEmpty() ? texts.boards : refusal) + '.');
    lblWaste->setText(texts.waste + '.');
    lblWaste->setVisible(refusal.isEmpty());
    lblTooLong->setText(texts.tooLong.join(".\n") + (texts.tooLong.isEmpty() ? "" : "."));
    lblTooLong->setVisible(!texts.tooLong.isEmpty());
    lblLeftOut->setText(texts.leftOut.isEmpty() ? QString() : texts.leftOut + '.');
    lblLeftOut->setVisible(!texts.leftOut.isEmpty());
    // The canvas height follows the new plan.
    static_cast<TPlanCanvas*>(canvas)->Resize();
}

// Adds the view as a hidden dock at the bottom of form and puts its toggle in the menu whose title
// equals the translated "&View", or in a new menu when the menu bar has none. Returns the toggle.
QAction* AddCuttingPlanDock(QMainWindow* form, TCuttingPlanView* view) {
    auto* dock = new QDockWidget(TCuttingPlanView::tr("Cutting plan"), form);
    // QMainWindow::saveState and restoreState identify docks by object name.
    dock->setObjectName("dockCuttingPlan");
    dock->setWidget(view);
    form->addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    const QString title = TCuttingPlanView::tr("&View");
    QMenu* menu = nullptr;
    for (QAction* action : form->menuBar()->actions())
        if (action->menu() != nullptr && action->menu()->title() == title)
            menu = action->menu();
    if (menu == nullptr)
        menu = form->menuBar()->addMenu(title);
    QAction* toggle = dock->toggleViewAction();
    toggle->setText(TCuttingPlanView::tr("&Cutting plan"));
    toggle->setToolTip(TCuttingPlanView::tr("Show the pieces laid out on the boards to buy"));
    menu->addAction(toggle);
    return toggle;
}
