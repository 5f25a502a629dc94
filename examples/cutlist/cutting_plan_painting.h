// A cutting plan drawn to scale into any QPainter and rectangle: on screen
// by the cut list's plan view, on printed pages by whoever prints it. Each
// board is a bar as long as its length, each piece a rectangle with its name
// and length, the kerfs and the offcut in colours of their own. No widget.
#pragma once

#include "cutting_plan.h"

#include "lengthedit/core/field_format.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <limits>

class QFontMetricsF;
class QPainter;

// The colours of the pieces, the kerfs and the offcuts (hatched over a grey
// of their own).
extern const QColor kPlanPieceColour;
extern const QColor kPlanKerfColour;
extern const QColor kPlanOffcutColour;

// What to draw, and how lengths are written: as the table's cells write them
// in format (its Mode, RoundTo, ShowFeet and DecimalSeparator).
struct CuttingPlanPainting {
    lengthedit::FieldFormat format;
    // The boards from firstBoard on, as many as fit (at most boardCount).
    std::size_t firstBoard = 0;
    std::size_t boardCount = std::numeric_limits<std::size_t>::max();
    // The lines of CuttingPlanTexts above the boards (what to buy, the
    // waste, the note on widths) and below them (what was not laid out).
    bool withTexts = true;
};

// The plan in words, each a line without a full stop at the end.
struct CuttingPlanTexts {
    // "Boards to buy: 3 (1 × 12' 0", 2 × 8' 0")"
    QString boards;
    // "Waste: 4' 11 1/2" in offcuts, 1 1/4" in kerfs"
    QString waste;
    // "The plan takes the boards as wide as the pieces: widths are not laid out"
    QString widths;
    // One a row longer than every board: "Longer than every board: Beam, 14' 0" × 2"
    QStringList tooLong;
    // "Not laid out: 2 rows without a length or with a quantity of 0"; empty
    // when there are none.
    QString leftOut;
};
CuttingPlanTexts TextsOf(const cutlist::CuttingPlan& plan, const lengthedit::FieldFormat& format);

// A length as a cell in format writes it ("6' 0\""), in decimal feet beyond
// what a cell writes.
QString WrittenLength(double inches, const lengthedit::FieldFormat& format);

// Draws the plan into rect with the painter's font (measured on the
// painter's device, a printer's as well as a screen's): a key to the colours,
// then the boards (each under a caption line), scaled so that the longest
// board on offer spans rect's width; with withTexts, the texts around them.
// Returns how many boards it drew: those from firstBoard that fit in rect's
// height, at least one while any is left, so that a printer's loop of
// pages moves on. The painter's state is restored.
std::size_t PaintCuttingPlan(QPainter& painter, const QRectF& rect,
                             const cutlist::CuttingPlan& plan,
                             const CuttingPlanPainting& painting = {});

// The height PaintCuttingPlan needs to draw all it is asked to with a font
// of these metrics: the painter's font on its device,
// QFontMetricsF(painter.font(), painter.device()), for a printer's page.
qreal CuttingPlanHeight(const QFontMetricsF& metrics, const cutlist::CuttingPlan& plan,
                        const CuttingPlanPainting& painting = {});
