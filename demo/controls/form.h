// TForm: a top-level window built from a stored description. It opens at
// its stored place and, shown with a font of another height than the one
// it was laid out for, scales itself and its controls to fit; under a style
// whose line edits are taller than the stored ones, it grows its fields to
// that height (see FitFieldHeights).
#pragma once

#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT
    // Outer position of the window, frame included.
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    // Height of a line of text in the font the layout was made for; 0 for
    // no scaling.
    Q_PROPERTY(int TextHeight READ TextHeight WRITE SetTextHeight)

public:
    explicit TForm(QWidget* parent = nullptr);

    int Left() const { return x(); }
    void SetLeft(int value) { move(value, y()); }
    int Top() const { return y(); }
    void SetTop(int value) { move(x(), value); }

    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }

protected:
    // Scales the layout and fits the fields once, when the form is first
    // polished (before it is first shown), so its own font and style are
    // settled by then.
    bool event(QEvent* event) override;

private:
    int FTextHeight = 0;
    bool FScaled = false;
};
