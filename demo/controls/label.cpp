#include "demo/controls/label.h"

#include "demo/controls/number_caption_width.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>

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
    const bool plain = textFormat() == Qt::PlainText && !wordWrap() && buddy() == nullptr &&
                       frameWidth() == 0 && indent() < 0 && pixmap().isNull() &&
                       movie() == nullptr && !text().isEmpty();
    if (!plain)
        return QLabel::sizeHint();
    ensurePolished();
    const QMargins margins = contentsMargins();
    if (!FMeasured || FMeasured->caption != text() || !(FMeasured->font == font()) ||
        FMeasured->margin != margin() || FMeasured->margins != margins ||
        FMeasured->alignment != alignment())
        FMeasured = Measured{text(), font(), margin(), margins, alignment(), MeasuredSize()};
    return FMeasured->size.expandedTo(minimumSize());
}

// QLabel's own hint lays the caption out three times; the result labels take
// a new number on every keystroke, and every label is measured while the
// form is built. A number is added up from cached advances without a layout;
// any other caption is laid out once, as QLabel lays it out for its hint: in
// a wide box, aligned to its reading direction.
QSize TLabel::MeasuredSize() const {
    const QMargins margins = contentsMargins();
    const int extra = 2 * margin();
    QSize size;
    if (const std::optional<qreal> width = NumberCaptionWidth(font(), text())) {
        // One line high, rounded up as a layout's box is.
        size = QSize(static_cast<int>(std::ceil(*width)),
                     static_cast<int>(std::ceil(QFontMetricsF(font()).height())));
    } else {
        const Qt::LayoutDirection direction =
            text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const Qt::Alignment align = QStyle::visualAlignment(direction, alignment()) &
                                    ~(Qt::AlignVCenter | Qt::AlignHCenter);
        constexpr int kBox = 2000;
        size = QFontMetrics(font())
                   .boundingRect(0, 0, kBox - extra - margins.left() - margins.right(), kBox,
                                 static_cast<int>(align) | Qt::TextExpandTabs, text())
                   .size();
    }
    return QSize(size.width() + extra + margins.left() + margins.right(),
                 size.height() + extra + margins.top() + margins.bottom());
}
