// The totals below the table: the area on the left and the length on the
// right of one line while the two fit side by side, else the length on a
// line of its own below the area, so that neither is cut or runs into the
// other in a narrow window.
#pragma once

#include <QWidget>

class QLabel;

class TTotalsBar : public QWidget {
public:
    // Takes the labels as its children.
    TTotalsBar(QLabel* left, QLabel* right, QWidget* parent = nullptr);

    // One line; as narrow as the wider label, on two lines.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool OneLine(int width) const;
    int Spacing() const;
    void Place();

    QLabel* FLeft;
    QLabel* FRight;
};
