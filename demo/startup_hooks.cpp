#include "startup_hooks.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

// Runs `action` once, after the first paint of the watched widget is done.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& widget, std::function<void()> action)
        : QObject(&widget), FAction(std::move(action)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, FAction);
        }
        return false;
    }

private:
    std::function<void()> FAction;
};

// The window system delivers a click on the close box as a close event to
// the native window; post the same.
void RequestClose(QWidget& form) {
    if (QWindow* window = form.windowHandle())
        QCoreApplication::postEvent(window, new QCloseEvent);
}

// The steady clock is the monotonic one, which another process can read too.
void PrintFrameTime() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first frame: %lld\n",
                static_cast<long long>(std::chrono::nanoseconds(now).count()));
    std::fflush(stdout);
}

} // namespace

void InstallStartupHooks(QWidget& form) {
    const QString screenshot = qEnvironmentVariable("TESTLORVAN_SCREENSHOT");
    const bool close = !qEnvironmentVariableIsEmpty("TESTLORVAN_CLOSE_AFTER_START");
    const bool printFrame = !qEnvironmentVariableIsEmpty("TESTLORVAN_PRINT_FIRST_FRAME");
    if (screenshot.isEmpty() && !close && !printFrame)
        return;
    new AfterFirstPaint(form, [&form, screenshot, close, printFrame] {
        if (printFrame)
            PrintFrameTime();
        if (!screenshot.isEmpty() && !form.grab().save(screenshot)) {
            std::fprintf(stderr, "testlorvan: could not save the screenshot to %s\n",
                         qPrintable(screenshot));
            QCoreApplication::exit(1);
            return;
        }
        if (close || !screenshot.isEmpty())
            RequestClose(form);
    });
}
