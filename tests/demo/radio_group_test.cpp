// TRadioGroup raises OnClick for the user's choice of another item only.
#include "demo/controls/radio_group.h"

#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Checks TRadioGroup's OnClick against real mouse and key events on a shown, active window.
// GroupWindow builds one group whose index is assigned before its items, starts a QSignalSpy on
// OnClick, and its Click presses an item's button. Each test makes a fresh GroupWindow, then
// compares ItemIndex, the buttons' checked states and the spy's count. Changes made from code must
// raise nothing; a new choice by mouse or arrow key must raise OnClick once, after ItemIndex
// already holds the new item.
struct GroupWindow {
    GroupWindow() {
        auto* layout = new QVBoxLayout(&window);
        group = new TRadioGroup(&window);
        group->setTitle("Mode");
        // Index 0 is assigned while the group has no items; the first test checks that it is
        // applied once SetItems adds them.
        group->SetItemIndex(0);
        group->SetItems({"Feet - Inch", "Decimal Inch", "Decimal Ft"});
        layout->addWidget(group);
        // Held by pointer because the spy needs the group, which exists only once the constructor
        // body has run.
        clicks = std::make_unique<QSignalSpy>(group, &TRadioGroup::OnClick);
        window.show();
        // Activating the window and waiting for it lets the tests' mouse and key events reach the
        // group.
        QApplication::setActiveWindow(&window);
        (void)QTest::qWaitForWindowActive(&window);
    }

    void Click(int item) {
        QRadioButton* button = group->Button(item);
        // On the indicator: only it and the text take clicks.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }

    // Declared first so it is destroyed last: the spy goes before the window deletes its child
    // group.
    QWidget window;
    TRadioGroup* group = nullptr;
    std::unique_ptr<QSignalSpy> clicks;
};

} // namespace

class RadioGroupTest : public QObject {
    Q_OBJECT

private slots:
    void indexAssignedBeforeTheItemsSelectsOnceTheyArrive() {
        GroupWindow w;
        QCOMPARE(w.group->ItemIndex(), 0);
        QVERIFY(w.group->Button(0)->isChecked());
        QVERIFY(!w.group->Button(1)->isChecked());
        QCOMPARE(w.clicks->count(), 0);
    }

    void choosingAnotherItemRaisesOnClickOnceAfterTheChange() {
        GroupWindow w;
        // Starts at -2, which neither an item nor the empty selection -1 gives, so a handler that
        // never ran shows up in the comparison.
        int indexSeen = -2;
        QObject* sender = nullptr;
        QObject::connect(w.group, &TRadioGroup::OnClick, [&](QObject* s) {
            indexSeen = w.group->ItemIndex();
            sender = s;
        });
        w.Click(2);
        QCOMPARE(w.clicks->count(), 1);
        QCOMPARE(indexSeen, 2);
        QCOMPARE(sender, w.group);
        QVERIFY(w.group->Button(2)->isChecked());
    }

    void clickingTheSelectedItemRaisesNothing() {
        GroupWindow w;
        w.Click(0);
        QCOMPARE(w.clicks->count(), 0);
        w.Click(1);
        // The second click on item 1 chooses nothing new, so the count stays at 1.
        w.Click(1);
        QCOMPARE(w.clicks->count(), 1);
        QCOMPARE(w.group->ItemIndex(), 1);
    }

    void assigningFromCodeRaisesNothing() {
        GroupWindow w;
        w.group->SetItemIndex(2);
        QVERIFY(w.group->Button(2)->isChecked());
        // Four new items keep index 2 selected.
        w.group->SetItems({"a", "b", "c", "d"});
        QVERIFY(w.group->Button(2)->isChecked());
        w.group->SetItemIndex(-1);
        for (int item = 0; item < 4; ++item)
            QVERIFY(!w.group->Button(item)->isChecked());
        QCOMPARE(w.clicks->count(), 0);
        // With nothing selected, any item is another item.
        w.Click(3);
        QCOMPARE(w.clicks->count(), 1);
        QCOMPARE(w.group->ItemIndex(), 3);
    }

    void arrowKeysChooseTheNextItem() {
        GroupWindow w;
        w.group->Button(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.group->Button(0), Qt::Key_Down);
        // QTRY_COMPARE keeps the event loop running while it retries, so the index may change
        // after the key event returns.
        QTRY_COMPARE(w.group->ItemIndex(), 1);
        QCOMPARE(w.clicks->count(), 1);
        QVERIFY(w.group->Button(1)->hasFocus());
    }

    void tabStopsAtTheSelectedItemOnly() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new TRadioGroup(&window);
        first->SetItems({"a", "b", "c"});
        first->SetItemIndex(1);
        auto* second = new TRadioGroup(&window);
        second->SetItems({"x", "y"});
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->Button(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(first->Button(1), Qt::Key_Tab);
        // Nothing is selected in the second group: its first item is the stop.
        QVERIFY(second->Button(0)->hasFocus());
        // The next Tab wraps back to the first group and lands on its selected item 1, not on its
        // item 0.
        QTest::keyClick(second->Button(0), Qt::Key_Tab);
        QVERIFY(first->Button(1)->hasFocus());
    }
};

QTEST_MAIN(RadioGroupTest)
#include "radio_group_test.moc"
