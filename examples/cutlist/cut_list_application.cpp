#include "cut_list_application.h"

#include <QCoreApplication>
#include <QGuiApplication>

// The resources live in a static library: nothing refers to them by name,
// so they are registered by hand.
static void InitResources() {
    Q_INIT_RESOURCE(cutlist);
}

namespace cutlist {

void NameApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("LengthEdit"));
    QCoreApplication::setApplicationName(QStringLiteral("cutlist"));
    QGuiApplication::setApplicationDisplayName(QCoreApplication::translate("cutlist", "Cut list"));
    QGuiApplication::setWindowIcon(ApplicationIcon());
}

QIcon ApplicationIcon() {
    InitResources();
    return QIcon(QStringLiteral(":/cutlist/cutlist.png"));
}

} // namespace cutlist
