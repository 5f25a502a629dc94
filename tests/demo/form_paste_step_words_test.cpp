// The program's own fields: pasting, stepping and what assistive technology
// reads, on the real form and through real events.
#include "frm_test_lorvan.h"
#include "running_form.h"

#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

namespace {

// Adds two input helpers to the shared running form. Both act on a field through real mouse and
// key events.
struct RunningForm : RunningFormBase {

    static void ClickInto(TMaskLorvan* field) {
        // The click lands 5 pixels in from the left at mid-height, which puts focus in the field
        // before any key arrives.
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, field->height() / 2));
    }

    static void Paste(TMaskLorvan* field, const QString& text) {
        ClickInto(field);
        // The clipboard is filled only after the click, so Ctrl+V pastes the new text into the
        // focused field.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
};

QString Accessible(QWidget* field, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(field)->text(text);
}

} // namespace

class FormPasteStepWordsTest : public QObject {
    Q_OBJECT

    // The texts below are written with a point.
    platform::ScopedDecimalSeparator FPoint{'.'};

private slots:
    // First, on fields that are the first of their kind in the program.
    void fieldsReportTheirLabelsAndLengths() {
        RunningForm r;
        QCOMPARE(Accessible(r.form->editWidth, QAccessible::Name), r.form->Label1->text());
        QCOMPARE(Accessible(r.form->editLength, QAccessible::Name), r.form->Label2->text());
        QCOMPARE(Accessible(r.form->editWidth, QAccessible::Value), QString("0 inches"));
        QCOMPARE(Accessible(r.form->editLength, QAccessible::Value), QString("0 inches"));
    }

    void pastedAndSteppedLengthsReachTheResults() {
        RunningForm r;
        // 5 feet 6 1/2 inches written with prime and double-prime marks: 5 × 12 + 6.5 = 66.5
        // decimal inches.
        RunningForm::Paste(r.form->editWidth, QString::fromUtf8("5\u2032 6-1/2\u2033"));
        QCOMPARE(r.form->lblDecIn->text(), QString("66.5"));
        QCOMPARE(Accessible(r.form->editWidth, QAccessible::Value), QString("5 feet 6 1/2 inches"));

        RunningForm::Paste(r.form->editLength, "2'");
        // Length becomes 2 feet, or 24 inches, so the area is 66.5 × 24 = 1596 square inches.
        QCOMPARE(r.form->lblAreaIn->text(), QString("1596"));

        RunningForm::ClickInto(r.form->editWidth);
        // With the cursor at 12, Up steps the fraction by one sixteenth: 6 1/2 becomes 6 9/16,
        // giving 66.5625.
        r.form->editWidth->setCursorPosition(12);
        QTest::keyClick(r.form->editWidth, Qt::Key_Up);
        QCOMPARE(r.form->lblDecIn->text(), QString("66.5625"));
        QCOMPARE(Accessible(r.form->editWidth, QAccessible::Value),
                 QString("5 feet 6 9/16 inches"));
        // With the cursor at 8, Down steps whole inches: 66.5625 − 1 = 65.5625. The cursor stays
        // where it was.
        r.form->editWidth->setCursorPosition(8);
        QTest::keyClick(r.form->editWidth, Qt::Key_Down);
        QCOMPARE(r.form->lblDecIn->text(), QString("65.5625"));
        QCOMPARE(r.form->editWidth->cursorPosition(), 8);
    }

    // Stepping works from the field's stored text, with no refresh having run. One inch down from
    // zero gives −1 and the spoken value "minus 1 inch".
    void aNewFieldStepsFromTheStoredText() {
        RunningForm r;
        RunningForm::ClickInto(r.form->editLength);
        r.form->editLength->setCursorPosition(8);
        QTest::keyClick(r.form->editLength, Qt::Key_Down);
        QCOMPARE(r.form->editLength->Text(), QString("  -0 -  1  0/ 0"));
        QCOMPARE(r.form->editLength->DecInch(), -1.0);
        QCOMPARE(Accessible(r.form->editLength, QAccessible::Value), QString("minus 1 inch"));
    }
};

int main(int argc, char** argv) {
    // The form runs under the program's own TApplication, so main builds it itself instead of
    // using QTEST_MAIN.
    TApplication app(argc, argv);
    FormPasteStepWordsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "form_paste_step_words_test.moc"
