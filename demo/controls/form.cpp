#include "demo/controls/form.h"

#include "demo/controls/field_heights.h"
#include "demo/controls/form_scaling.h"

#include <QEvent>

TForm::TForm(QWidget* parent) : QWidget(parent) {}

bool TForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Polish && !FScaled) {
        FScaled = true;
        ScaleForm(*this, FontScale(*this, FTextHeight));
        // Scaled to the font, the fields get the height of their style too.
        FitFieldHeights(*this);
    }
    return handled;
}
