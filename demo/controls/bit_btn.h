// TBitBtn: a push button with a glyph beside its caption. A button of a
// standard kind brings its own caption, glyph and click behaviour.
#pragma once

#include <QPushButton>

class QShortcut;

class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)

public:
    enum TBitBtnKind { bkCustom, bkClose };
    Q_ENUM(TBitBtnKind)

    explicit TBitBtn(QWidget* parent = nullptr);

    // The caption; "&" marks the shortcut letter, which Alt with it presses
    // the button, and so does the letter alone while the focus is on a
    // control that takes no typed text.
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    // bkClose: caption "&Close" (unless one was given), the style's close
    // glyph, and a click closes the window holding the button instead of
    // raising OnClick. It is neither the default nor the cancel button.
    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind kind);

    // Pixels from the left edge to the glyph; -1 centres glyph and caption.
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    // Pixels between glyph and caption; -1 centres the caption in the room
    // right of the glyph.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);

signals:
    void OnClick(QObject* sender);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Clicked();
    void UpdateLetterShortcut();

    TBitBtnKind FKind = bkCustom;
    int FMargin = -1;
    int FSpacing = 4;
    QShortcut* FLetterShortcut;
};
