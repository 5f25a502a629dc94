// Records and dismisses every modal message box that opens while it lives,
// so GUI tests can check what the user would have been shown.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    int buttons;
};

class MessageBoxWatcher : public QObject {
    Q_OBJECT
public:
    MessageBoxWatcher();
    const QVector<ShownBox>& Boxes() const { return FBoxes; }
    void Clear() { FBoxes.clear(); }

private slots:
    void Poll();

private:
    QTimer FTimer;
    QVector<ShownBox> FBoxes;
};
