#include "design_time_mask_lorvan.h"

#include <QDebug>

void TDesignTimeMaskLorvan::WriteRefused(const char* name, const QVariant& value,
                                         const QString& message) {
    // Qt Designer shows warnings that begin with "Designer: " in its own
    // message window; anywhere else this is an ordinary warning.
    qWarning().noquote() << QStringLiteral("Designer: %1 refused %2 = %3: %4")
                                .arg(objectName(), QString::fromLatin1(name), value.toString(),
                                     message);
}
