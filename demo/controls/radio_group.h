// TRadioGroup: a framed column of radio buttons, one per item, that reports
// only the user's choice of another item.
#pragma once

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
    Q_PROPERTY(QStringList Items READ Items WRITE SetItems)

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    // The selected item, 0-based; -1 for none. An index past the items
    // selects nothing until there are enough items, so it may be assigned
    // before the items are (as a form description does).
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);

    const QStringList& Items() const { return FItems; }
    void SetItems(const QStringList& items);

    // The button of one item, for tests and focus handling.
    QRadioButton* Button(int index) const;

signals:
    // Raised after ItemIndex has changed because the user chose another item;
    // never for a change made through SetItemIndex or SetItems, nor for a
    // click on the item already selected.
    void OnClick(QObject* sender);

private:
    void ButtonClicked(int index);
    void ShowSelection();

    QVBoxLayout* FLayout;
    QButtonGroup* FGroup;
    std::vector<QRadioButton*> FButtons;
    QStringList FItems;
    int FItemIndex = -1;
};
