#include "platform/widgets/application.h"

#include "platform/error_text.h"
#include "platform/exceptions.h"
#include "platform/widgets/latin1_text.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <optional>
#include <string>

namespace {

TApplication::ErrorBoxHook& Hook() {
    static TApplication::ErrorBoxHook hook;
    return hook;
}

QString TitleOf(const QString& programFile) {
    return QString::fromStdU16String(platform::ApplicationTitle(programFile.toStdU16String()));
}

QString CurrentTitle() {
    if (const auto* application = qobject_cast<const TApplication*>(QCoreApplication::instance()))
        return application->Title();
    if (QCoreApplication::instance() != nullptr)
        return TitleOf(QCoreApplication::applicationFilePath());
    return {};
}

} // namespace

std::optional<QString> TApplication::ErrorText(const std::exception_ptr& error) {
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const platform::EAbort&) {
        return std::nullopt;
    } catch (const platform::Exception& e) {
        return platform::widgets::FromLatin1(platform::WithFullStop(e.Message()));
    } catch (const std::exception& e) {
        // Messages from outside the system's own code come from the run-time
        // library, which writes UTF-8.
        return QString::fromUtf8(platform::WithFullStop(e.what()));
    } catch (...) {
        return QString::fromLatin1(platform::WithFullStop("An unexpected error occurred"));
    }
}

namespace {

void ShowInBox(const QString& title, const QString& text) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    // The box lives on the heap: if the window it belongs to is destroyed
    // while it is open, the box goes with it.
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, active);
    box->setWindowModality(Qt::ApplicationModal);
    // A message is text, whatever it looks like.
    box->setTextFormat(Qt::PlainText);
    if (Hook())
        Hook()(*box);
    if (box)
        box->exec();
    delete box.data();

    if (active) {
        active->activateWindow();
        if (focus && focus->window() == active)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// Drops a press from the window system whose button is already up again.
// Such a press was held up by an error box that opened while it moved the
// focus (a refused entry reported on leaving a field); the button went up
// while the box was open, so the release was never delivered, and the press
// alone would leave the control it reaches pressed for good.
class StalePressFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress || !event->spontaneous())
            return false;
        const auto* press = static_cast<const QMouseEvent*>(event);
        return !(QGuiApplication::mouseButtons() & press->button());
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    installEventFilter(new StalePressFilter(this));
}

QString TApplication::Title() const {
    // Without a display name of its own, Qt gives the application's name.
    const QString shown = applicationDisplayName();
    if (!shown.isEmpty() && shown != applicationName())
        return shown;
    return TitleOf(applicationFilePath());
}

void TApplication::HandleException(std::exception_ptr error) noexcept {
    if (!error)
        return;
    try {
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
        const std::optional<QString> text = ErrorText(error);
        if (!text)
            return;
        const QString title = CurrentTitle();
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
            ShowInBox(title, *text);
        else
            std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                         text->toLocal8Bit().constData());
    } catch (...) {
        std::fputs("An error could not be shown.\n", stderr);
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void TApplication::SetErrorBoxHook(ErrorBoxHook hook) {
    Hook() = std::move(hook);
}
