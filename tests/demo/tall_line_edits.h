// A style whose line edits are taller than the application's own style
// makes them, for checking forms laid out at fixed sizes.
#pragma once

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

// The application's style with `extra` pixels more on each line edit's size
// hint.
class TTallLineEdits : public QProxyStyle {
public:
    explicit TTallLineEdits(int extra)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), FExtra(extra) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_LineEdit)
            result.rheight() += FExtra;
        return result;
    }

private:
    int FExtra;
};

// While it lives, the application's style is TTallLineEdits; then the one
// it had before.
class TScopedTallLineEdits {
public:
    explicit TScopedTallLineEdits(int extra) : FName(QApplication::style()->name()) {
        QApplication::setStyle(new TTallLineEdits(extra));
    }
    ~TScopedTallLineEdits() { QApplication::setStyle(FName); }
    TScopedTallLineEdits(const TScopedTallLineEdits&) = delete;
    TScopedTallLineEdits& operator=(const TScopedTallLineEdits&) = delete;

private:
    QString FName;
};
