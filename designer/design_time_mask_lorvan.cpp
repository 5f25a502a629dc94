#include "design_time_mask_lorvan.h"

#include <QDebug>
#include <QMetaProperty>
#include <QVariant>

#include <exception>

int TDesignTimeMaskLorvan::qt_metacall(QMetaObject::Call call, int id, void** arguments) {
    try {
        return TMaskLorvan::qt_metacall(call, id, arguments);
    } catch (const std::exception& error) {
        // Messages are single-byte texts.
        ReportRefusal(call, id, arguments, QString::fromLatin1(error.what()));
    } catch (...) {
        ReportRefusal(call, id, arguments, QStringLiteral("unknown error"));
    }
    // The call is spent: nothing further up may act on it.
    return -1;
}

void TDesignTimeMaskLorvan::ReportRefusal(QMetaObject::Call call, int id, void** arguments,
                                          const QString& message) const {
    // Qt Designer shows warnings that begin with "Designer: " in its own
    // message window; anywhere else this is an ordinary warning.
    if (call == QMetaObject::WriteProperty) {
        const QMetaProperty property = metaObject()->property(id);
        const QVariant value(property.metaType(), arguments[0]);
        qWarning().noquote() << QStringLiteral("Designer: %1 refused %2 = %3: %4")
                                    .arg(objectName(), QString::fromLatin1(property.name()),
                                         value.toString(), message);
    } else {
        qWarning().noquote()
            << QStringLiteral("Designer: %1 refused a call: %2").arg(objectName(), message);
    }
}
