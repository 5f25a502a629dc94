#include "platform/controls/label.h"

#include "platform/controls/number_caption_width.h"

#include <QEvent>
#include <QFontMetrics>

#include <cmath>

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

QSize TLabel::sizeHint() const {
    // The result labels take a new number on every keystroke; QLabel's own
    // hint lays the text out three times, this measures it once.
    const bool plainLine = textFormat() == Qt::PlainText && !wordWrap() && buddy() == nullptr &&
                           frameWidth() == 0 && indent() < 0 && pixmap().isNull() &&
                           movie() == nullptr;
    ensurePolished();
    const std::optional<qreal> width =
        plainLine ? NumberCaptionWidth(font(), text()) : std::nullopt;
    if (!width)
        return QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    return QSize(static_cast<int>(std::ceil(*width)) + 2 * margin() + margins.left() +
                     margins.right(),
                 QFontMetrics(font()).height() + 2 * margin() + margins.top() + margins.bottom())
        .expandedTo(minimumSize());
}
