// The length control as Qt Designer and QUiLoader hold it through the plugin.
#pragma once

#include "lengthedit/mask_lorvan.h"

// A value the control refuses (a RoundTo below 1, a length the display cannot
// hold, an unreadable EditMask) throws from its writer. Thrown through
// Designer's property editor or a form loader, it would end the program and
// lose the unsaved form; here the refusal is reported as a warning and the
// control keeps the value it had.
//
// There is deliberately no Q_OBJECT: the meta-object stays TMaskLorvan's, so
// Designer names the class TMaskLorvan in the .ui files it writes.
class TDesignTimeMaskLorvan : public TMaskLorvan {
public:
    using TMaskLorvan::TMaskLorvan;

    // Every property write and invocation by name passes through here.
    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    void ReportRefusal(QMetaObject::Call call, int id, void** arguments,
                       const QString& message) const;
};
