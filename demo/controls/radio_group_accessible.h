// How assistive technology sees a radio group: a grouping named by its own
// title. Qt's generic interface would name a group that sits inside another
// group box after that outer box's title instead.
#pragma once

#include <QAccessibleWidget>

class TRadioGroup;

class TRadioGroupAccessible : public QAccessibleWidget {
public:
    explicit TRadioGroupAccessible(TRadioGroup* group);

    QString text(QAccessible::Text t) const override;
};

// Makes every TRadioGroup report itself through TRadioGroupAccessible.
// Called by the group's constructor; installs the factory once.
void InstallRadioGroupAccessibility();
