/*
 * Gives TRadioGroup its own accessibility interface. A factory, matched on the class name, builds
 * TRadioGroupAccessible. Its Name is the accessible name when one is set; otherwise it is the
 * group's title with the shortcut marks removed.
 */
#include "demo/controls/radio_group_accessible.h"

#include "demo/controls/radio_group.h"

TRadioGroupAccessible::TRadioGroupAccessible(TRadioGroup* group)
    : QAccessibleWidget(group, QAccessible::Grouping) {}

QString TRadioGroupAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return QAccessibleWidget::text(t);
    const QString name = widget()->accessibleName();
    if (!name.isEmpty())
        return name;
    // The title without its shortcut marks ("&&" stands for one "&").
    QString title = static_cast<const TRadioGroup*>(widget())->title();
    QString shown;
    for (qsizetype i = 0; i < title.size(); ++i) {
        // An "&" makes the next character be taken as it is, so "&File" gives "File"; a trailing
        // "&" is dropped.
        if (title[i] == u'&' && ++i == title.size())
            break;
        shown += title[i];
    }
    return shown;
}

namespace {

QAccessibleInterface* RadioGroupAccessibleFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("TRadioGroup"))
        return nullptr;
    auto* group = qobject_cast<TRadioGroup*>(object);
    return group != nullptr ? new TRadioGroupAccessible(group) : nullptr;
}

} // namespace

void InstallRadioGroupAccessibility() {
    // A function-local static is initialised only on the first call, thread-safely, and that is
    // what keeps the factory to a single installation.
    static const bool installed = [] {
        QAccessible::installFactory(RadioGroupAccessibleFactory);
        return true;
    }();
    (void)installed;
}
