/*
 * TBitBtn draws its own face: the style paints only the bevel, then the glyph and caption go where
 * PlaceGlyphAndCaption puts them for FMargin and FSpacing. SetCaption rebuilds a window-wide
 * shortcut for the marked letter, while event takes Alt with that letter. Every click goes through
 * Clicked, which either closes the window or raises OnClick, depending on FKind.
 */
#include "demo/controls/bit_btn.h"

#include "demo/controls/bit_btn_layout.h"

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Only bkClose has a caption of its own; bkCustom gives an empty one.
QString KindCaption(TBitBtn::TBitBtnKind kind) {
    return kind == TBitBtn::bkClose ? QStringLiteral("&Close") : QString();
}

} // namespace

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent), FLetterShortcut(new QShortcut(this)) {
    // Fires only when the focused control does not claim the key for typing
    // (a line edit does, through its shortcut override).
    FLetterShortcut->setContext(Qt::WindowShortcut);
    connect(FLetterShortcut, &QShortcut::activated, this, &TBitBtn::click);
    connect(this, &QPushButton::clicked, this, &TBitBtn::Clicked);
    // The button does not turn into the default button when it takes the focus.
    setAutoDefault(false);
}

void TBitBtn::SetCaption(const QString& caption) {
    setText(caption);
    UpdateLetterShortcut();
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    if (kind == FKind)
        return;
    // A caption that someone gave is kept; only an empty caption or the old kind's own caption is
    // replaced, so going from bkClose back to bkCustom clears "&Close".
    if (text().isEmpty() || text() == KindCaption(FKind))
        SetCaption(KindCaption(kind));
    // FKind changes only after the check above, because that check needs the old kind.
    FKind = kind;
    setIcon(kind == bkClose ? style()->standardIcon(QStyle::SP_DialogCloseButton, nullptr, this)
                            : QIcon());
}

void TBitBtn::SetMargin(int value) {
    if (value == FMargin)
        return;
    FMargin = value;
    update();
}

void TBitBtn::SetSpacing(int value) {
    if (value == FSpacing)
        return;
    FSpacing = value;
    update();
}

void TBitBtn::Clicked() {
    if (FKind == bkClose) {
        window()->close();
        return;
    }
    emit OnClick(this);
}

void TBitBtn::UpdateLetterShortcut() {
    // For "&Close" this yields Alt+C, so both C and Shift+C are registered; a caption with no "&"
    // clears the keys.
    const QKeySequence withAlt = QKeySequence::mnemonic(text());
    if (withAlt.isEmpty()) {
        FLetterShortcut->setKeys({});
        return;
    }
    const Qt::Key letter = withAlt[0].key();
    FLetterShortcut->setKeys({QKeySequence(letter), QKeySequence(Qt::SHIFT | letter)});
}

bool TBitBtn::event(QEvent* event) {
    // Alt with the shortcut letter presses the button at once, leaving the
    // focus where it is (Qt would first move the focus to the button).
    if (event->type() == QEvent::Shortcut) {
        // An ambiguous or disabled shortcut is swallowed without a click; returning true keeps
        // QPushButton from moving the focus.
        if (!static_cast<QShortcutEvent*>(event)->isAmbiguous() && isEnabled())
            click();
        return true;
    }
    return QPushButton::event(event);
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption and icon are saved and then cleared, so CE_PushButtonBevel draws only the frame
    // and background.
    const QString caption = option.text;
    const QIcon glyph = option.icon;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect area = rect();
    // A pressed or checked button moves its content by the style's shift.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    int textFlags = Qt::AlignCenter | Qt::TextShowMnemonic;
    // The caption is measured with the same flags it is drawn with, so the size matches what
    // appears.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        textFlags |= Qt::TextHideMnemonic;
    const QSize captionSize = fontMetrics().size(textFlags, caption);
    // A button without a glyph passes an empty size to the placement.
    const QSize glyphSize = glyph.isNull() ? QSize() : iconSize();
    const TBitBtnPlacement place =
        PlaceGlyphAndCaption(area, glyphSize, captionSize, FMargin, FSpacing);

    if (!glyph.isNull())
        glyph.paint(&painter, place.glyph, Qt::AlignCenter,
                    isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawItemText(place.caption, textFlags, palette(), isEnabled(), caption,
                         QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
