// The field's context menu: its display modes and the edit actions, for
// choosing a mode from the keyboard.
#include "lengthedit/mask_lorvan.h"
#include "lengthedit/mask_lorvan_p.h"

#include "lengthedit/core/display_modes.h"
#include "platform/widgets/guarded_call.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>

#include <array>

void TMaskLorvan::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // The right button moves on to the next mode when it goes up
    // (RightButtonUp); only the keyboard opens the menu.
    if (event->reason() == QContextMenuEvent::Mouse)
        return;
    platform::widgets::GuardedCall([&] { ShowModeMenu(event->globalPos()); });
}

void TMaskLorvan::ShowModeMenu(const QPoint& globalPosition) {
    struct ModeItem {
        int mode;
        const char* name;
        const char* label;
    };
    // The labels of the form's mode choice, in mode order.
    static constexpr std::array<ModeItem, 3> kModes{{
        {lengthedit::kFeetInchMode, "mode-feet-inch", QT_TR_NOOP("Feet - Inch")},
        {lengthedit::kDecimalInchMode, "mode-decimal-inch", QT_TR_NOOP("Decimal Inch")},
        {lengthedit::kDecimalFeetMode, "mode-decimal-feet", QT_TR_NOOP("Decimal Ft")},
    }};
    QMenu menu(this);
    auto* modes = new QActionGroup(&menu);
    for (const ModeItem& item : kModes) {
        QAction* action = menu.addAction(tr(item.label));
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        action->setChecked(item.mode == d->FMode);
        modes->addAction(action);
        const int mode = item.mode;
        connect(action, &QAction::triggered, this, [this, mode] {
            platform::widgets::GuardedCall(
                [this, mode] { TakeInAndSwitch([this, mode] { SetMode(mode); }); });
        });
    }
    menu.addSeparator();
    AddEditActions(menu);
    menu.exec(globalPosition);
}
