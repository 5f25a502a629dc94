// TBitBtn: the close kind closes its window by mouse, Alt+letter and, away
// from text fields, the letter alone; other kinds raise OnClick.
#include "demo/controls/bit_btn.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// A shown, active window holding a line edit, a radio button and the button under test, with a spy
// counting OnClick. Members are destroyed in reverse order, so the spy goes before the window
// deletes the button it watches.
struct ButtonWindow {
    explicit ButtonWindow(TBitBtn::TBitBtnKind kind) {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        edit = new QLineEdit(window.get());
        radio = new QRadioButton("Nearest 16 th", window.get());
        button = new TBitBtn(window.get());
        button->SetKind(kind);
        layout->addWidget(edit);
        layout->addWidget(radio);
        layout->addWidget(button);
        // The spy is made after SetKind, so it counts only clicks raised by the test's own input.
        clicks = std::make_unique<QSignalSpy>(button, &TBitBtn::OnClick);
        window->show();
        // Keyboard input, Alt+letter shortcuts above all, reaches the window only once it is
        // active. The wait's result is dropped because a failed activation shows up in the checks
        // that follow.
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* edit = nullptr;
    QRadioButton* radio = nullptr;
    TBitBtn* button = nullptr;
    std::unique_ptr<QSignalSpy> clicks;
};

} // namespace

class BitBtnTest : public QObject {
    Q_OBJECT

private slots:
    void closeKindBringsCaptionGlyphAndNoRole() {
        TBitBtn button;
        QCOMPARE(button.Margin(), -1);
        QCOMPARE(button.Spacing(), 4);
        // Switching to the close kind must not make the button a default one. Switching back to
        // bkCustom takes away both the caption and the glyph the close kind brought.
        button.SetKind(TBitBtn::bkClose);
        QCOMPARE(button.Caption(), QString("&Close"));
        QVERIFY(!button.icon().isNull());
        QVERIFY(!button.isDefault());
        QVERIFY(!button.autoDefault());
        button.SetKind(TBitBtn::bkCustom);
        QCOMPARE(button.Caption(), QString());
        QVERIFY(button.icon().isNull());
    }

    void kindIsReadFromItsNameAsAFormDescriptionGivesIt() {
        TBitBtn button;
        // setProperty returns true only when the value is accepted. Here the kind is given by its
        // enumerator's name as a string.
        QVERIFY(button.setProperty("Kind", QStringLiteral("bkClose")));
        QCOMPARE(button.Kind(), TBitBtn::bkClose);
    }

    void closeKindKeepsAGivenCaption() {
        TBitBtn button;
        // A caption set before the kind survives SetKind(bkClose) in place of "&Close".
        button.SetCaption("&Quit");
        button.SetKind(TBitBtn::bkClose);
        QCOMPARE(button.Caption(), QString("&Quit"));
    }

    // Each row pairs a way of pressing with the widget that holds focus at the time. In the Alt
    // rows the focus is away from the button.
    void closingWays_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("focus");
        QTest::newRow("mouse") << "mouse"
                               << "button";
        QTest::newRow("space") << "space"
                               << "button";
        QTest::newRow("Alt+C from the edit") << "alt"
                                             << "edit";
        QTest::newRow("Alt+C from a radio button") << "alt"
                                                   << "radio";
        QTest::newRow("C on the button") << "letter"
                                         << "button";
        QTest::newRow("C on a radio button") << "letter"
                                             << "radio";
    }
    void closingWays() {
        QFETCH(QString, way);
        QFETCH(QString, focus);
        ButtonWindow w(TBitBtn::bkClose);
        // Each branch is cast to QWidget* because the conditional operator needs one common type
        // for three different pointer types.
        QWidget* focused = focus == "edit"    ? static_cast<QWidget*>(w.edit)
                           : focus == "radio" ? static_cast<QWidget*>(w.radio)
                                              : static_cast<QWidget*>(w.button);
        focused->setFocus(Qt::TabFocusReason);
        // Checking the focus first makes a failed focus show up here rather than as a window that
        // did not close.
        QVERIFY(focused->hasFocus());
        if (way == "mouse")
            QTest::mouseClick(w.button, Qt::LeftButton);
        else if (way == "space")
            QTest::keyClick(focused, Qt::Key_Space);
        else if (way == "alt")
            QTest::keyClick(focused, Qt::Key_C, Qt::AltModifier);
        else
            QTest::keyClick(focused, Qt::Key_C);
        // QTRY_VERIFY polls, because the window may hide only after further events are processed.
        QTRY_VERIFY(!w.window->isVisible());
        // The close kind closes the window without emitting OnClick.
        QCOMPARE(w.clicks->count(), 0);
    }

    void letterAloneInATextFieldIsTyped() {
        ButtonWindow w(TBitBtn::bkClose);
        w.edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w.edit, "cC");
        // Processing pending events gives any posted close the chance to run before visibility is
        // checked.
        QCoreApplication::processEvents();
        QVERIFY(w.window->isVisible());
        QCOMPARE(w.edit->text(), QString("cC"));
    }

    void altLetterLeavesTheFocusWhereItIs() {
        ButtonWindow w(TBitBtn::bkCustom);
        w.button->SetCaption("&Go");
        w.edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.edit, Qt::Key_G, Qt::AltModifier);
        // Alt+G from the edit raises OnClick exactly once and leaves the focus in the edit.
        QCOMPARE(w.clicks->count(), 1);
        QVERIFY(w.edit->hasFocus());
    }

    void customKindRaisesOnClickAndStaysOpen() {
        ButtonWindow w(TBitBtn::bkCustom);
        w.button->SetCaption("&Go");
        QObject* sender = nullptr;
        // The lambda records the signal's argument, which must be the button itself.
        QObject::connect(w.button, &TBitBtn::OnClick, [&](QObject* s) { sender = s; });
        QTest::mouseClick(w.button, Qt::LeftButton);
        w.radio->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.radio, Qt::Key_G);
        // Two clicks, one from the mouse and one from G pressed alone on the radio button, which
        // is not a text field.
        QCOMPARE(w.clicks->count(), 2);
        QCOMPARE(sender, w.button);
        QVERIFY(w.window->isVisible());
    }
};

// QTEST_MAIN builds the application object that widgets need before the tests run.
QTEST_MAIN(BitBtnTest)
#include "bit_btn_test.moc"
