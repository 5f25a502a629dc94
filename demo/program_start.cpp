#include "program_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// What Qt reports while the platform starts, as Qt would print it, kept
// back: if the start fails the user gets one line of ours instead of Qt's
// several, and the abort that follows Qt's fatal message never comes.
std::vector<QString>& HeldBack() {
    static std::vector<QString> messages;
    return messages;
}

QString NoDisplayLine() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    QString what;
    if (!platform.isEmpty())
        what = QStringLiteral("no display could be opened with the Qt platform \"%1\"")
                   .arg(QString::fromLocal8Bit(platform));
    else if (!display.isEmpty())
        what = QStringLiteral("the display \"%1\" could not be opened")
                   .arg(QString::fromLocal8Bit(display));
    else
        what = QStringLiteral("no display could be opened (DISPLAY is not set)");
    return QStringLiteral("testlorvan: %1; start it from a desktop session, set DISPLAY to a "
                          "running X server, or choose a Qt platform with QT_QPA_PLATFORM")
        .arg(what);
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        HeldBack().push_back(qFormatLogMessage(type, context, message));
        return;
    }
    // Qt aborts once this returns; leave first, without running the
    // destructors of a half-started Qt.
    std::fprintf(stderr, "%s\n", NoDisplayLine().toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<TApplication> StartApplication(const char* programName) {
    // Qt keeps references to both for the life of the application.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    const QtMessageHandler previous = qInstallMessageHandler(HoldBack);
    auto application = std::make_unique<TApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // The platform started: what it said goes out as it would have.
    for (const QString& message : std::exchange(HeldBack(), {}))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return application;
}
