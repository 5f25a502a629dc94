/*
 * Places two labels by hand. They go on one line when their preferred widths plus twice the
 * style's horizontal spacing fit; otherwise the left label sits above the right one. sizeHint,
 * heightForWidth and Place all use the same OneLine test, so the height the bar asks for matches
 * where the labels go.
 */
#include "totals_bar.h"

#include <QEvent>
#include <QLabel>
#include <QStyle>

#include <algorithm>

TTotalsBar::TTotalsBar(QLabel* left, QLabel* right, QWidget* parent)
    : QWidget(parent), FLeft(left), FRight(right) {
    FLeft->setParent(this);
    FRight->setParent(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int TTotalsBar::Spacing() const {
    // A negative metric, which a style may return, is clamped to 0.
    return std::max(0, style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this));
}

bool TTotalsBar::OneLine(int width) const {
    // For example, widths of 120 and 90 with a spacing of 6 need 222 pixels, so a bar 222 wide
    // fits one line and a bar 221 wide does not.
    return FLeft->sizeHint().width() + 2 * Spacing() + FRight->sizeHint().width() <= width;
}

QSize TTotalsBar::sizeHint() const {
    const QSize left = FLeft->sizeHint();
    const QSize right = FRight->sizeHint();
    return {left.width() + 2 * Spacing() + right.width(), std::max(left.height(), right.height())};
}

QSize TTotalsBar::minimumSizeHint() const {
    const QSize left = FLeft->sizeHint();
    const QSize right = FRight->sizeHint();
    // Width 0 asks for the two-line height, the most the bar needs at its narrowest.
    return {std::max(left.width(), right.width()), heightForWidth(0)};
}

int TTotalsBar::heightForWidth(int width) const {
    const int left = FLeft->sizeHint().height();
    const int right = FRight->sizeHint().height();
    if (OneLine(width))
        return std::max(left, right);
    return left + style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, this) + right;
}

bool TTotalsBar::event(QEvent* event) {
    // A label's new text asks its parent for room.
    if (event->type() == QEvent::LayoutRequest) {
        // updateGeometry makes the parent layout ask heightForWidth again for the new label sizes.
        updateGeometry();
        Place();
    }
    return QWidget::event(event);
}

void TTotalsBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Place();
}

void TTotalsBar::Place() {
    const QSize left = FLeft->sizeHint();
    const QSize right = FRight->sizeHint();
    const QRect room = rect();
    if (OneLine(room.width())) {
        FLeft->setGeometry(
            QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, left, room));
        FRight->setGeometry(
            QStyle::alignedRect(layoutDirection(), Qt::AlignRight | Qt::AlignVCenter, right, room));
    } else {
        // On two lines both labels are aligned left, the right one at the bottom of the room that
        // heightForWidth asked for.
        FLeft->setGeometry(
            QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignTop, left, room));
        FRight->setGeometry(
            QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignBottom, right, room));
    }
}
