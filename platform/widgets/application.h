/// @class TApplication
/// TApplication: the application object. Besides running the program it is
/// the one place where an error that escapes an event handler is shown.
#pragma once

#include "platform/platform_export.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

class LENGTHEDIT_PLATFORM_EXPORT TApplication : public QApplication {
    Q_OBJECT
public:
    /// As QApplication's.
    TApplication(int& argc, char** argv);

    /// The name the program gave itself for the user
    /// (QGuiApplication::setApplicationDisplayName), when it gave one; else
    /// the program file's name without its folder, cut at its first full
    /// stop, every character after the first in lower case.
    QString Title() const;

    /// Shows an escaped error: releases a mouse grab, then, unless it is
    /// EAbort, opens a modal box with one OK button and the stop icon,
    /// captioned with the title, whose text is the message (with a full stop
    /// added by the rule of WithFullStop). When the box closes, the window
    /// that was active and the focus come back. Works without a TApplication
    /// (it then uses the running QApplication, or standard error when there
    /// is none) and never throws.
    static void HandleException(std::exception_ptr error) noexcept;
    /// The text of the box HandleException shows for `error`: its message,
    /// with a full stop added by the rule of WithFullStop. Nothing for EAbort,
    /// which shows no box.
    static std::optional<QString> ErrorText(const std::exception_ptr& error);

    /// The last resort: an exception that escapes the delivery of an event
    /// goes to HandleException and the program goes on with the next one.
    bool notify(QObject* receiver, QEvent* event) override;

    /// Test hook: called with every error box just before it runs. The hook
    /// may read it and schedule its closing (for example with
    /// QTimer::singleShot(0, &box, &QMessageBox::accept)). An empty function
    /// removes the hook.
    ///@{
    using ErrorBoxHook = std::function<void(QMessageBox& box)>;
    static void SetErrorBoxHook(ErrorBoxHook hook);
    ///@}
};
