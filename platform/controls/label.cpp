#include "platform/controls/label.h"

#include <QEvent>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    // A caption is shown as typed, whatever it looks like ("<- Right ...").
    setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    AdjustBounds();
}

void TLabel::SetAutoSize(bool value) {
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    AdjustBounds();
}

bool TLabel::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)
        AdjustBounds();
    return handled;
}

void TLabel::AdjustBounds() {
    if (FAutoSize)
        resize(sizeHint());
}
