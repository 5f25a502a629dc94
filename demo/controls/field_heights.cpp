#include "demo/controls/field_heights.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// The containers a form description places controls in. A composite
// control (a spin box, a combo box) places its own line edit: left alone.
bool IsPlainContainer(const QWidget& widget) {
    const QMetaObject* type = widget.metaObject();
    return qobject_cast<const QGroupBox*>(&widget) != nullptr ||
           type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject;
}

int Bottom(const QRect& rect) {
    return rect.y() + rect.height();
}

// Whether the two share some of their columns, one above the other.
bool ShareColumns(const QRect& a, const QRect& b) {
    return a.x() < b.x() + b.width() && b.x() < a.x() + a.width();
}

struct TPlaced {
    QWidget* widget;
    QRect stored;
    QRect fitted;
};

// The height `edit` needs under its style: QLineEdit's size hints, which
// the style has already grown by its frame and margins.
int NeededHeight(QLineEdit& edit) {
    edit.ensurePolished();
    return std::max(edit.sizeHint().height(), edit.minimumSizeHint().height());
}

// Fits the children of `parent` and returns how far the lowest edge of
// them moved down.
int FitChildren(QWidget& parent) {
    if (parent.layout() != nullptr)
        return 0;
    std::vector<TPlaced> children;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect stored = child->geometry();
        QRect fitted = stored;
        if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            const int needed = NeededHeight(*edit);
            if (needed > stored.height()) {
                fitted.setY(stored.y() - (needed - stored.height()) / 2);
                fitted.setHeight(needed);
            }
        } else if (IsPlainContainer(*child)) {
            fitted.setHeight(stored.height() + FitChildren(*child));
        }
        children.push_back({child, stored, fitted});
    }
    // Top to bottom, so that each control is placed after everything that
    // lies above it.
    std::stable_sort(children.begin(), children.end(), [](const TPlaced& a, const TPlaced& b) {
        return a.stored.y() < b.stored.y();
    });
    // A group box's contents begin below its title.
    const int contentsTop = parent.contentsRect().y();
    int storedLowest = 0;
    int fittedLowest = 0;
    for (auto placed = children.begin(); placed != children.end(); ++placed) {
        int highest = std::min(placed->stored.y(), contentsTop);
        for (auto above = children.begin(); above != placed; ++above)
            if (Bottom(above->stored) <= placed->stored.y() &&
                ShareColumns(above->stored, placed->stored))
                highest = std::max(highest, Bottom(above->fitted));
        if (placed->fitted.y() < highest)
            placed->fitted.moveTop(highest);
        if (placed->fitted != placed->stored)
            placed->widget->setGeometry(placed->fitted);
        storedLowest = std::max(storedLowest, Bottom(placed->stored));
        fittedLowest = std::max(fittedLowest, Bottom(placed->fitted));
    }
    return std::max(0, fittedLowest - storedLowest);
}

} // namespace

void FitFieldHeights(QWidget& form) {
    const int grown = FitChildren(form);
    if (grown > 0)
        form.resize(form.width(), form.height() + grown);
}
