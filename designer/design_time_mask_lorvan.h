// The length control as Qt Designer and QUiLoader hold it through the plugin.
#pragma once

#include "lengthedit/mask_lorvan.h"

// A value the control refuses (a RoundTo below 1, a length the display cannot
// hold, an unreadable EditMask) never throws from a write by Designer's
// property editor or a form loader: the control keeps the value it had and
// emits Refused. Here the refusal is also reported as a warning, which
// Designer shows.
//
// There is deliberately no Q_OBJECT: the meta-object stays TMaskLorvan's, so
// Designer names the class TMaskLorvan in the .ui files it writes.
class TDesignTimeMaskLorvan : public TMaskLorvan {
public:
    using TMaskLorvan::TMaskLorvan;

protected:
    void WriteRefused(const char* name, const QVariant& value, const QString& message) override;
};
