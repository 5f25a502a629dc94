// How TApplication shows an error that escapes an event handler. The program
// file is named ERROR_BOX.TEST, so the title is "Error_box".
#include "box_recorder.h"

#include "platform/exceptions.h"
#include "platform/widgets/application.h"
#include "platform/widgets/mask_edit.h"

#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>

namespace {

constexpr const char* kFeetInch = "#999 \\- 99 99\\/99;1;_";
constexpr const char* k66 = "   5 -  6  1/ 2";

// Each hook throws what its failure throws, when one is set.
class FailingMaskEdit : public TMaskEdit {
public:
    using TMaskEdit::TMaskEdit;
    // Each hook runs its function only when one is set. Assigning nullptr, as the focus test does,
    // turns it off again.
    std::function<void()> changeFailure;
    std::function<void()> focusFailure;
    std::function<void()> mouseFailure;
    // The edit text captured just before a hook throws, so a test sees the field as it was when
    // the error left it.
    QString shownAtFailure;

protected:
    void Change() override { Fail(changeFailure); }
    void KillFocus(QFocusEvent* event) override {
        // The inherited focus handling runs before the hook throws, so losing focus is complete
        // when the exception escapes.
        InheritedKillFocus(event);
        Fail(focusFailure);
    }
    void RightButtonUp(QMouseEvent*) override { Fail(mouseFailure); }

private:
    void Fail(const std::function<void()>& failure) {
        if (!failure)
            return;
        shownAtFailure = EditText();
        failure();
    }
};

// Shows a window holding the failing edit and a plain line edit, starts the edit at k66 and
// focuses it; other is where focus can move.
struct FailingWindow {
    FailingWindow() {
        auto* layout = new QVBoxLayout(&window);
        edit = new FailingMaskEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->SetEditMask(kFeetInch);
        edit->SetEditText(k66);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
        edit->setFocus(Qt::OtherFocusReason);
    }
    QWidget window;
    FailingMaskEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

// Throws on a user event: the last resort in notify() has to catch it.
class FailingObject : public QObject {
public:
    // Counts user events. Only the first throws, so a second posted event shows that delivery goes
    // on after the catch.
    int delivered = 0;
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++delivered;
        if (delivered == 1)
            throw platform::Exception(std::string("Failed in an event"));
        return true;
    }
};

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void titleIsTheProgramNameCutAtItsFirstFullStop() {
        QCOMPARE(static_cast<TApplication*>(qApp)->Title(), QString("Error_box"));
    }

    void errorFromAKeystrokeIsShownOnceAfterTheEdit() {
        BoxRecorder recorder;
        FailingWindow w;
        // Position 7 is the space before the inch digit 6 in k66. Typing 3 there gives "   5 - 36
        // 1/ 2", the text Change sees and the test expects.
        w.edit->setCursorPosition(7);
        w.edit->changeFailure = [] {
            throw platform::Exception(std::string("Inch cannot be greater than 11"));
        };
        QTest::keyClick(w.edit, Qt::Key_3);
        QCOMPARE(recorder.boxes.size(), 1);
        const RecordedBox& box = recorder.boxes.front();
        QCOMPARE(box.caption, QString("Error_box"));
        // The thrown message has no final full stop, and the box shows it with one added.
        QCOMPARE(box.text, QString("Inch cannot be greater than 11."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.modal);
        // The field was consistent when the error left it, and stays so.
        QCOMPARE(w.edit->shownAtFailure, QString("   5 - 36  1/ 2"));
        QCOMPARE(w.edit->EditText(), QString("   5 - 36  1/ 2"));
        QCOMPARE(w.edit->text(), QString("   5 - 36  1/ 2"));
        // The active window and the focus come back.
        QTRY_COMPARE(QApplication::activeWindow(), &w.window);
        QTRY_VERIFY(w.edit->hasFocus());
    }

    void messagesAreShownWithTheirFullStopRule_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The platform message already ends in a point and gets no second one. runtime_error's
        // "disk full" gains one. The thrown int carries no message, so a fixed text is shown.
        QTest::newRow("platform error ending in a point") << 0 << "Numerator must be 1 or 3.";
        QTest::newRow("run-time library error") << 1 << "disk full.";
        QTest::newRow("not an exception class") << 2 << "An unexpected error occurred.";
    }
    void messagesAreShownWithTheirFullStopRule() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        BoxRecorder recorder;
        FailingWindow w;
        w.edit->changeFailure = [kind] {
            if (kind == 0)
                throw platform::EConvertError(std::string("Numerator must be 1 or 3."));
            if (kind == 1)
                throw std::runtime_error("disk full");
            throw 42;
        };
        QTest::keyClick(w.edit, Qt::Key_1);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.front().text, text);
    }

    // A message is shown as the characters it holds, never as markup.
    void messageThatLooksLikeMarkupIsShownAsText() {
        const QString markup = "<b>13</b> &amp; <a href=\"x\">inches</a>";
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        Qt::TextFormat labelFormat = Qt::AutoText;
        TApplication::SetErrorBoxHook([&](QMessageBox& box) {
            text = box.text();
            format = box.textFormat();
            // The box's label is found by its Qt object name, so the format actually used for
            // display is checked too.
            if (const auto* label = box.findChild<QLabel*>("qt_msgbox_label"))
                labelFormat = label->textFormat();
            QTimer::singleShot(0, &box, &QMessageBox::accept);
        });
        FailingWindow w;
        w.edit->changeFailure = [&] { throw platform::Exception(markup.toStdString()); };
        QTest::keyClick(w.edit, Qt::Key_1);
        // The hook is cleared before the comparisons, so a failing QCOMPARE, which returns at
        // once, does not leave it set for later tests.
        TApplication::SetErrorBoxHook({});
        QCOMPARE(text, markup + ".");
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(labelFormat, Qt::PlainText);
    }

    void abortShowsNothing() {
        BoxRecorder recorder;
        FailingWindow w;
        // Position 3 is the last feet digit. EAbort shows no box, yet the keystroke stays applied,
        // turning 5 into 7. The wait gives any queued box time to appear.
        w.edit->setCursorPosition(3);
        w.edit->changeFailure = [] { throw platform::EAbort(); };
        QTest::keyClick(w.edit, Qt::Key_7);
        QTest::qWait(20);
        QVERIFY(recorder.boxes.isEmpty());
        QCOMPARE(w.edit->EditText(), QString("   7 -  6  1/ 2"));
    }

    // These setters are called outside event delivery, so the exception reaches the caller and no
    // box is shown. The text written before Change threw remains.
    void errorFromASetterGoesToItsCaller() {
        BoxRecorder recorder;
        FailingMaskEdit edit;
        edit.changeFailure = [] { throw platform::Exception(std::string("Refused")); };
        QVERIFY_THROWS_EXCEPTION(platform::Exception, edit.SetEditMask(kFeetInch));
        QVERIFY_THROWS_EXCEPTION(platform::Exception, edit.SetText("     -    0 / 0"));
        QVERIFY_THROWS_EXCEPTION(platform::Exception, edit.SetEditText(k66));
        // What was written stays written.
        QCOMPARE(edit.EditText(), QString(k66));
        QVERIFY(recorder.boxes.isEmpty());
    }

    void errorsFromTheFocusAndMouseHooksAreShown() {
        BoxRecorder recorder;
        FailingWindow w;
        const auto failure = [] { throw platform::Exception(std::string("From a hook")); };
        w.edit->focusFailure = failure;
        w.edit->mouseFailure = failure;
        // Moving the focus to other runs KillFocus and its hook. The focus hook is then turned
        // off, so the second box comes from the right-button hook alone.
        w.other->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(recorder.boxes.size(), 1);
        w.edit->focusFailure = nullptr;
        QTest::mouseClick(w.edit, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTRY_COMPARE(recorder.boxes.size(), 2);
        QCOMPARE(recorder.boxes.back().text, QString("From a hook."));
    }

    void notifyCatchesWhatEscapesAnyHandler() {
        BoxRecorder recorder;
        FailingObject object;
        // Both events are queued; QTRY_COMPARE processes events until both are delivered, yet only
        // the first throws, so one box is expected.
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QTRY_COMPARE(object.delivered, 2);
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.front().text, QString("Failed in an event."));
    }

    void mouseGrabIsReleasedAlsoForAbort() {
        BoxRecorder recorder;
        FailingWindow w;
        // HandleException releases the grab for EAbort as well as for a plain error. Only the
        // plain error shows a box, hence a count of 1.
        for (const bool abort : {true, false}) {
            w.other->grabMouse();
            QCOMPARE(QWidget::mouseGrabber(), w.other);
            TApplication::HandleException(
                abort ? std::make_exception_ptr(platform::EAbort())
                      : std::make_exception_ptr(platform::Exception(std::string("x"))));
            QVERIFY(QWidget::mouseGrabber() == nullptr);
        }
        QCOMPARE(recorder.boxes.size(), 1);
    }
};

int main(int argc, char** argv) {
    // The application is constructed before the tests run, since they use qApp, its title and its
    // error-box hook.
    TApplication app(argc, argv);
    ErrorBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_box_test.moc"
