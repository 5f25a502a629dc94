// The installed package as an embedding program uses it: the control made
// in code and from a form compiled by uic, typed into with real key events.
#include "ui_board_form.h"

#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"

#include <QSignalSpy>
#include <QTest>

class PackageCheck : public QObject {
    Q_OBJECT

    // The texts below are written with a point.
    platform::ScopedDecimalSeparator FPoint{'.'};

private slots:
    void formTakesItsStoredProperties() {
        QWidget window;
        Ui::BoardForm ui;
        ui.setupUi(&window);
        QCOMPARE(ui.editBoard->RoundTo(), 32);
        QCOMPARE(ui.editBoard->Mode(), 1);
    }

    void typingRaisesOnChangeWithTheRoundedLength() {
        QWidget window;
        Ui::BoardForm ui;
        ui.setupUi(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ui.editBoard->setFocus();
        QSignalSpy changes(ui.editBoard, &TMaskLorvan::OnChange);
        ui.editBoard->selectAll();
        QTest::keyClicks(ui.editBoard, "66.53");
        QVERIFY(!changes.isEmpty());
        // 66.53 inches to the nearest 1/32 inch is 66 17/32.
        QCOMPARE(ui.editBoard->DecInch(), 66.53125);
        QCOMPARE(ui.editBoard->DecFt(), 66.53125 / 12.0);
    }

    void refusedWriteThrowsAndChangesNothing() {
        TMaskLorvan field;
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError, field.SetRoundTo(0));
        QCOMPARE(field.RoundTo(), 16);
    }
};

QTEST_MAIN(PackageCheck)
#include "package_check.moc"
