/*
 * Scales a form's stored geometry to the font it is shown with. FontScale takes its factors from
 * the font's line height and the hint widths of auto-sized labels. ScaleForm resizes the form and
 * walks its child tree, scaling each child's parent-relative rectangle edge by edge, and finally
 * lets the labels refit.
 */
#include "demo/controls/form_scaling.h"

#include "demo/controls/label.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}

void ScaleChildren(QWidget& parent, TScaleFactors scale) {
    if (parent.layout() != nullptr)
        return;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const QRect stored = child->geometry();
        const TSpan x = ScaleSpan(stored.x(), stored.width(), scale.x);
        const TSpan y = ScaleSpan(stored.y(), stored.height(), scale.y);
        child->setGeometry(x.start, y.start, x.length, y.length);
        // Children hold coordinates relative to their parent, so each level scales with the same
        // factors and no offsets build up.
        ScaleChildren(*child, scale);
    }
}

} // namespace

TSpan ScaleSpan(int start, int length, double factor) {
    const int scaledStart = Rounded(start * factor);
    // Both edges are rounded and the length is their difference, so controls that touched still
    // touch. For example, start 3, length 4 and factor 1.5 give edges 4.5→5 and 10.5→11, so start
    // 5 and length 6.
    return {scaledStart, Rounded((start + length) * factor) - scaledStart};
}

TScaleFactors FontScale(const QWidget& form, int storedTextHeight) {
    // Without a stored text height, the default factors of 1.0 are returned.
    if (storedTextHeight <= 0)
        return {};
    TScaleFactors scale;
    scale.y = static_cast<double>(QFontMetrics(form.font()).height()) / storedTextHeight;
    scale.x = scale.y;
    for (const TLabel* label : form.findChildren<TLabel*>()) {
        const int stored = label->width();
        // Polishing fits the label, which measures it; asked before that,
        // QLabel would measure it once more after its own polish.
        label->ensurePolished();
        if (label->AutoSize() && stored > 0)
            scale.x = std::max(scale.x, static_cast<double>(label->sizeHint().width()) / stored);
    }
    return scale;
}

void ScaleForm(QWidget& form, TScaleFactors scale) {
    // Factors of exactly 1.0, which FontScale returns for no stored height or an unchanged line
    // height, touch nothing.
    if (scale.x == 1.0 && scale.y == 1.0)
        return;
    form.resize(Rounded(form.width() * scale.x), Rounded(form.height() * scale.y));
    ScaleChildren(form, scale);
    // Scaling stretched the labels too; those that fit their captions do so
    // again.
    for (TLabel* label : form.findChildren<TLabel*>())
        label->AdjustBounds();
}
