/*
 * A zero-interval timer polls for the active modal widget; each visible QMessageBox it finds has
 * its caption, text, icon and button count recorded, and is then accepted.
 */
#include "message_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxWatcher::MessageBoxWatcher() {
    FTimer.setInterval(0);
    connect(&FTimer, &QTimer::timeout, this, &MessageBoxWatcher::Poll);
    FTimer.start();
}

void MessageBoxWatcher::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
        return;
    FBoxes.push_back(
        {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size())});
    box->accept();
}
