// Records each error box TApplication shows and closes it at once, so that
// tests can check what the user would have seen.
#pragma once

#include "platform/widgets/application.h"

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QVector>

struct RecordedBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    bool modal;
};

class BoxRecorder {
public:
    BoxRecorder() {
        TApplication::SetErrorBoxHook([this](QMessageBox& box) {
            boxes.push_back({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                             box.windowModality() == Qt::ApplicationModal});
            QTimer::singleShot(0, &box, &QMessageBox::accept);
        });
    }
    ~BoxRecorder() { TApplication::SetErrorBoxHook({}); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    QVector<RecordedBox> boxes;
};
