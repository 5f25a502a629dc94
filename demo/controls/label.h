// TLabel: a static text that, by default, sizes itself to its caption.
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <optional>

class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    // Sets the text and, with AutoSize on, fits the label to it at once, so a
    // longer result grows the label to the right.
    void SetCaption(const QString& caption);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

    // With AutoSize on, fits the label to its caption, keeping its top left
    // corner; for instance after the form has been scaled.
    void AdjustBounds();

    // QLabel's hint; for a plain caption, the same size from one layout
    // instead of QLabel's three, or none at all for a number (see
    // NumberCaptionWidth).
    QSize sizeHint() const override;

protected:
    // A text set through QLabel::setText (as a form description does) is
    // fitted when the label is first polished or its font changes.
    bool event(QEvent* event) override;

private:
    QSize MeasuredSize() const;

    bool FAutoSize = true;
    // The last plain caption measured, with what its size depends on: a
    // form fits each label more than once while it is built and scaled.
    struct Measured {
        QString caption;
        QFont font;
        int margin;
        QMargins margins;
        Qt::Alignment alignment;
        QSize size;
    };
    mutable std::optional<Measured> FMeasured;
};
