#include "demo/controls/radio_group.h"

#include "demo/controls/radio_group_accessible.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), FLayout(new QVBoxLayout(this)), FGroup(new QButtonGroup(this)) {
    InstallRadioGroupAccessibility();
    // The items share the room inside the frame evenly, however little of
    // it there is, as the group's stored size decides and not the buttons.
    FLayout->setSpacing(0);
    FLayout->setContentsMargins(6, 0, 2, 0);
    connect(FGroup, &QButtonGroup::idClicked, this, &TRadioGroup::ButtonClicked);
}

QRadioButton* TRadioGroup::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(FButtons.size()))
        return nullptr;
    return FButtons[static_cast<std::size_t>(index)];
}

void TRadioGroup::SetItemIndex(int value) {
    FItemIndex = std::max(value, -1);
    ShowSelection();
}

void TRadioGroup::SetItems(const QStringList& items) {
    for (QRadioButton* button : FButtons)
        delete button;
    FButtons.clear();
    FItems = items;
    for (int index = 0; index < FItems.size(); ++index) {
        auto* button = new QRadioButton(FItems[index], this);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
        FGroup->addButton(button, index);
        FLayout->addWidget(button, 1);
        // A child added to a shown group would otherwise appear only later.
        button->show();
        FButtons.push_back(button);
    }
    ShowSelection();
}

void TRadioGroup::ButtonClicked(int index) {
    if (index == FItemIndex)
        return;
    FItemIndex = index;
    ShowSelection();
    emit OnClick(this);
}

void TRadioGroup::ShowSelection() {
    QRadioButton* selected = Button(FItemIndex);
    // An exclusive group cannot be emptied, so it lets go while nothing is
    // selected.
    FGroup->setExclusive(false);
    for (QRadioButton* button : FButtons)
        button->setChecked(button == selected);
    FGroup->setExclusive(true);
    // Tab stops at the selected item only (the first when none is), as in
    // any radio group; the arrow keys move between the items.
    QRadioButton* tabStop = selected != nullptr ? selected : Button(0);
    for (QRadioButton* button : FButtons)
        button->setFocusPolicy(button == tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}
