// Lengths typed key by key with real key events, from every way the focus
// comes into a field, in every mode: leaving the field ends at the length
// the text means (the paste's, where a paste of the same text reads it), or
// the field refuses it with its message and keeps the focus; never a third.
#include "beep_counter.h"
#include "control_fixture.h"
#include "message_box_watcher.h"
#include "typed_texts.h"

#include "lengthedit/mask_lorvan.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The form's stored text, as the area program's fields start.
const char* const kStoredText = "     -    0 / 0";

enum class Start { Fresh, StoredText, Zero, Holding };
enum class Way { Tab, ShiftTab, Shortcut, Activation, ClickStart, ClickMiddle, ClickEnd, CtrlA };

// A window whose first control is the field, between two plain edits in the
// tab order, with a label whose shortcut gives the field the focus.
struct TypingWindow {
    TypingWindow() : window(std::make_unique<QWidget>()) {
        auto* layout = new QVBoxLayout(window.get());
        field = new ProbedLorvan(window.get());
        before = new QLineEdit(window.get());
        after = new QLineEdit(window.get());
        label = new QLabel("&Width", window.get());
        label->setBuddy(field);
        layout->addWidget(label);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        QWidget::setTabOrder(field, after);
        QWidget::setTabOrder(after, before);
        QWidget::setTabOrder(before, field);
    }
    std::unique_ptr<QWidget> window;
    ProbedLorvan* field = nullptr;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
    QLabel* label = nullptr;
};

void Configure(TMaskLorvan& field, int mode, bool showFeet, int roundTo) {
    field.SetRoundTo(roundTo);
    field.SetShowFeet(showFeet);
    field.SetMode(mode);
}

void Activate(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window);
    QCoreApplication::processEvents();
}

QPoint ClickPoint(const QLineEdit* field, Way way) {
    const int y = field->height() / 2;
    if (way == Way::ClickStart)
        return {3, y};
    if (way == Way::ClickEnd)
        return {field->width() - 3, y};
    return {field->width() / 2, y};
}

bool Brings(Way way, Start start) {
    // A click into a length the field holds edits that part in place, and so
    // do keys after the window came back with the cursor in such a length.
    const bool click = way == Way::ClickStart || way == Way::ClickMiddle || way == Way::ClickEnd;
    return !((click || way == Way::Activation) && start == Start::Holding);
}

// Gives the field the focus the way the row says; false when it did not.
bool FocusBy(TypingWindow& w, Way way) {
    switch (way) {
    case Way::Tab:
        Activate(w.window.get());
        w.before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w.before, Qt::Key_Tab);
        break;
    case Way::ShiftTab:
        Activate(w.window.get());
        w.after->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w.after, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Way::Shortcut:
        Activate(w.window.get());
        w.after->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w.window.get(), Qt::Key_W, Qt::AltModifier);
        break;
    case Way::Activation:
        // The field is first in the tab order: activating the window gives
        // it the focus.
        Activate(w.window.get());
        break;
    case Way::ClickStart:
    case Way::ClickMiddle:
    case Way::ClickEnd:
        Activate(w.window.get());
        w.after->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(w.field, Qt::LeftButton, Qt::NoModifier, ClickPoint(w.field, way));
        break;
    case Way::CtrlA:
        Activate(w.window.get());
        QTest::mouseClick(w.field, Qt::LeftButton, Qt::NoModifier,
                          ClickPoint(w.field, Way::ClickMiddle));
        QTest::keyClick(w.field, Qt::Key_A, Qt::ControlModifier);
        break;
    }
    QCoreApplication::processEvents();
    return w.field->hasFocus();
}

// The length a paste of `text` gives a fresh field of the same format, or
// nothing when the paste is refused.
std::optional<double> PastedLength(int mode, bool showFeet, int roundTo, const QString& text) {
    TypingWindow w;
    Configure(*w.field, mode, showFeet, roundTo);
    w.field->SetDecInch(0);
    Activate(w.window.get());
    w.field->setFocus(Qt::OtherFocusReason);
    w.field->selectAll();
    const QString before = w.field->EditText();
    BeepCounter beeps;
    PasteInto(w.field, text);
    if (beeps.Beeps() > 0)
        return std::nullopt;
    return w.field->DecInch();
}

} // namespace

class TypingTest : public QObject {
    Q_OBJECT

private slots:
    void typedEndsWherePastedEnds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("showFeet");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<double>("inches"); // kRefused: refused on leaving
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("way");

        const Start starts[] = {Start::Fresh, Start::StoredText, Start::Zero, Start::Holding};
        const Way ways[] = {Way::Tab,        Way::ShiftTab,    Way::Shortcut, Way::Activation,
                            Way::ClickStart, Way::ClickMiddle, Way::ClickEnd, Way::CtrlA};
        const char* const startNames[] = {"fresh", "stored", "zero", "holding"};
        const char* const wayNames[] = {"tab",    "backtab", "shortcut", "activation",
                                        "click0", "click1",  "click2",   "ctrl+a"};
        for (const TypedText& t : kTypedTexts) {
            for (const Start start : starts) {
                // The stored text is the feet-inch template's.
                if (start == Start::StoredText && (t.mode != 0 || !t.showFeet))
                    continue;
                for (const Way way : ways) {
                    if (!Brings(way, start))
                        continue;
                    const QString name = QString("%1 m%2%3 1/%4 '%5' %6 %7")
                                             .arg(QString::fromUtf8(t.typed))
                                             .arg(t.mode)
                                             .arg(t.showFeet ? "" : " no feet")
                                             .arg(t.roundTo)
                                             .arg(t.separator)
                                             .arg(startNames[static_cast<int>(start)])
                                             .arg(wayNames[static_cast<int>(way)]);
                    QTest::newRow(name.toUtf8().constData())
                        << QString::fromUtf8(t.typed) << t.mode << t.showFeet << t.roundTo
                        << QChar(t.separator) << t.inches << static_cast<int>(start)
                        << static_cast<int>(way);
                }
            }
        }
    }

    void typedEndsWherePastedEnds() {
        QFETCH(QString, typed);
        QFETCH(int, mode);
        QFETCH(bool, showFeet);
        QFETCH(int, roundTo);
        QFETCH(QChar, separator);
        QFETCH(double, inches);
        QFETCH(int, start);
        QFETCH(int, way);
        const platform::ScopedDecimalSeparator point(separator.toLatin1());

        // Where a paste reads the text, it gives the very length typing must.
        if (const std::optional<double> pasted = PastedLength(mode, showFeet, roundTo, typed)) {
            QVERIFY(!std::isnan(inches));
            QCOMPARE(*pasted, inches);
        }

        MessageBoxWatcher boxes;
        TypingWindow w;
        Configure(*w.field, mode, showFeet, roundTo);
        switch (static_cast<Start>(start)) {
        case Start::Fresh:
            break;
        case Start::StoredText:
            w.field->SetText(kStoredText);
            break;
        case Start::Zero:
            w.field->SetDecInch(0);
            break;
        case Start::Holding:
            w.field->SetDecInch(30.25);
            break;
        }
        QVERIFY(FocusBy(w, static_cast<Way>(way)));
        TypeKeys(w.field, typed);
        const QString shown = w.field->EditText();
        QTest::keyClick(w.field, Qt::Key_Tab);
        QCoreApplication::processEvents();
        if (std::isnan(inches)) {
            QTRY_COMPARE(boxes.Boxes().size(), 1);
            QTRY_VERIFY(w.field->hasFocus());
            QCOMPARE(w.field->EditText(), shown);
            return;
        }
        QTest::qWait(1);
        QCOMPARE(boxes.Boxes().size(), 0);
        QVERIFY(w.after->hasFocus());
        QCOMPARE(w.field->DecInch(), inches);
        // What the field shows reads back as what it holds: another field of
        // the same format takes its text in as that length.
        ProbedLorvan reader;
        Configure(reader, mode, showFeet, roundTo);
        reader.SetDecInch(12345);
        reader.SetEditText(w.field->EditText());
        reader.CommitText();
        QCOMPARE(reader.DecInch(), inches);
    }
};

// Keys typed into a length the field holds, at a place the user chose:
// they overwrite from there, and what the field then shows is what it holds.
class InPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void editsInPlace_data() {
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected"); // characters selected with Shift+Right
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("inches"); // the field holds 66.5: "   5 -  6  1/ 2"
        QTest::addColumn<int>("beeps");
        QTest::newRow("inches selected, typed over") << 7 << 2 << "10" << 70.5 << 0;
        QTest::newRow("inches overwritten") << 7 << 0 << "10" << 70.5 << 0;
        QTest::newRow("feet selected, typed over") << 0 << 4 << "12" << 150.5 << 0;
        QTest::newRow("numerator selected") << 10 << 2 << "3" << 66.5 << 0; // 3/2 refused
        QTest::newRow("denominator selected") << 13 << 2 << "4" << 66.25 << 0;
        QTest::newRow("a mark in place") << 7 << 0 << "\"" << 66.5 << 1;
        QTest::newRow("a mark over a selection") << 7 << 2 << "'" << 66.5 << 1;
    }

    void editsInPlace() {
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QFETCH(QString, keys);
        QFETCH(double, inches);
        QFETCH(int, beeps);
        const platform::ScopedDecimalSeparator point('.');
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        const QString before = w.field->EditText();
        w.field->setCursorPosition(cursor);
        for (int i = 0; i < selected; ++i)
            QTest::keyClick(w.field, Qt::Key_Right, Qt::ShiftModifier);
        BeepCounter beeper;
        QTest::keyClicks(w.field, keys);
        QCOMPARE(beeper.Beeps(), beeps);
        if (beeps > 0)
            QCOMPARE(w.field->EditText(), before);
        QCOMPARE(w.field->DecInch(), inches);
        // The parts not selected are as they were.
        if (selected > 0) {
            const QString after = w.field->EditText();
            QCOMPARE(after.left(cursor), before.left(cursor));
            QCOMPARE(after.mid(cursor + selected), before.mid(cursor + selected));
        }
    }

    // Backspace takes back the last key of an entry, and the entry goes on.
    void backspaceTakesBackAKey() {
        const platform::ScopedDecimalSeparator point('.');
        ControlWindow w;
        w.ShowWithFocus();
        w.field->selectAll();
        QTest::keyClicks(w.field, "12'7");
        QTest::keyClick(w.field, Qt::Key_Backspace);
        QTest::keyClicks(w.field, "6\"");
        w.plain->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.field->DecInch(), 150.0);
    }

    // A key that moves the cursor ends the entry, even when another brings
    // the cursor back: the keys after it overwrite in place.
    void aCursorMoveEndsTheEntry() {
        const platform::ScopedDecimalSeparator point('.');
        ControlWindow w;
        w.ShowWithFocus();
        w.field->selectAll();
        QTest::keyClicks(w.field, "5'");
        QTest::keyClick(w.field, Qt::Key_Left);
        QTest::keyClick(w.field, Qt::Key_Right);
        BeepCounter beeper;
        QTest::keyClicks(w.field, "\"");
        QCOMPARE(beeper.Beeps(), 1);
        QCOMPARE(w.field->DecInch(), 60.0);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    TypingTest typing;
    InPlaceTest inPlace;
    return QTest::qExec(&typing, argc, argv) | QTest::qExec(&inPlace, argc, argv);
}

#include "typing_test.moc"
