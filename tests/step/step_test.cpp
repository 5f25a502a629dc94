// Up and Down step the slot under the cursor, through real key events on the
// length control.
#include "control_fixture.h"
#include "message_box_watcher.h"

#include "platform/widgets/application.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

void Paste(QWidget* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

QString TextOfField(const TMaskLorvan& field) {
    return QString::fromStdString(TextOf(field));
}


constexpr int kFeet = 2;
constexpr int kInches = 8;
constexpr int kFraction = 12;

} // namespace

class StepTest : public QObject {
    Q_OBJECT

private slots:
    void upAndDownStepTheSlotUnderTheCursor_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("inches");
        const int up = Qt::Key_Up;
        const int down = Qt::Key_Down;
        //                                                          "123456789012345"
        QTest::newRow("foot up") << 0 << 16 << 66.5 << kFeet << up << "   6 -  6  1/ 2" << 78.5;
        QTest::newRow("inch up") << 0 << 16 << 66.5 << kInches << up << "   5 -  7  1/ 2" << 67.5;
        QTest::newRow("16th down")
            << 0 << 16 << 66.5 << kFraction << down << "   5 -  6  7/16" << 66.4375;
        QTest::newRow("32nd up") << 0 << 32 << 66.5 << 15 << up << "   5 -  6 17/32" << 66.53125;
        QTest::newRow("carry twice")
            << 0 << 16 << 71.9375 << kFraction << up << "   6 -  0  0/ 0" << 72.0;
        QTest::newRow("borrow twice")
            << 0 << 16 << 72.0 << kFraction << down << "   5 - 11 15/16" << 71.9375;
        QTest::newRow("inch borrows")
            << 0 << 16 << 72.0 << kInches << down << "   5 - 11  0/ 0" << 71.0;
        QTest::newRow("down to zero")
            << 0 << 16 << 0.0625 << kFraction << down << "   0 -  0  0/ 0" << 0.0;
        QTest::newRow("below zero")
            << 0 << 16 << 0.0 << kFraction << down << "-  0 -  0  1/16" << -0.0625;
        QTest::newRow("negative up")
            << 0 << 16 << -6.5 << kInches << up << "-  0 -  5  1/ 2" << -5.5;
        QTest::newRow("across zero")
            << 0 << 16 << -0.5 << kInches << up << "   0 -  0  1/ 2" << 0.5;
        QTest::newRow("negative foot down")
            << 0 << 16 << -6.5 << kFeet << down << "-  1 -  6  1/ 2" << -18.5;
        QTest::newRow("inches mode")
            << 1 << 16 << 66.5 << 3 << up << "66     .5625   IN" << 66.5625;
        QTest::newRow("inches below zero")
            << 1 << 16 << 0.0 << 3 << down << "-0     .0625   IN" << -0.0625;
        QTest::newRow("inches to zero")
            << 1 << 16 << -0.0625 << 3 << up << "0      .       IN" << 0.0;
        QTest::newRow("feet mode") << 2 << 16 << 66.5 << 3 << up << "5      .546875 FT" << 66.5625;
        QTest::newRow("feet mode 32nds")
            << 2 << 32 << 0.0 << 3 << up << "0      .002604 FT" << 0.03125;
    }

    void upAndDownStepTheSlotUnderTheCursor() {
        QFETCH(int, mode);
        QFETCH(int, roundTo);
        QFETCH(double, start);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(double, inches);
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetRoundTo(roundTo);
        w.field->SetDecInch(start);
        w.field->SetMode(mode);
        w.field->setCursorPosition(cursor);
        const int changes = w.field->changes;

        QTest::keyClick(w.field, static_cast<Qt::Key>(key));
        QCOMPARE(TextOfField(*w.field), text);
        QCOMPARE(w.field->DecInch(), inches);
        QCOMPARE(w.field->DecFt(), inches / 12.0);
        QCOMPARE(w.field->changes, changes + 1);
        QCOMPARE(w.field->cursorPosition(), cursor);
    }

    void repeatedStepsCarryAndComeBack() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(71.0); // 5 ft 11 in
        const QString start = TextOfField(*w.field);
        w.field->setCursorPosition(kFraction);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(TextOfField(*w.field), QString("   6 -  0  1/ 4"));
        QCOMPARE(w.field->DecInch(), 72.25);
        QCOMPARE(w.field->changes, 20);
        QCOMPARE(w.field->cursorPosition(), kFraction);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(w.field, Qt::Key_Down);
        QCOMPARE(TextOfField(*w.field), start);
        QCOMPARE(w.field->DecInch(), 71.0);
        QCOMPARE(w.field->changes, 40);
    }

    void stepBeyondTheDisplayIsRefused_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("key");
        QTest::newRow("top of the template") << 0 << 119999.9375 << int(Qt::Key_Up);
        QTest::newRow("bottom of the template") << 0 << -11999.9375 << int(Qt::Key_Down);
        QTest::newRow("top in inches") << 1 << 119999.9375 << int(Qt::Key_Up);
        QTest::newRow("bottom in feet") << 2 << -11999.9375 << int(Qt::Key_Down);
    }

    void stepBeyondTheDisplayIsRefused() {
        QFETCH(int, mode);
        QFETCH(double, start);
        QFETCH(int, key);
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(start);
        w.field->SetMode(mode);
        w.field->setCursorPosition(kFraction);
        const std::string shown = Shown(*w.field);
        QTest::keyClick(w.field, static_cast<Qt::Key>(key));
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text,
                 QString("Length must be more than -1000 feet and less than 10000 feet."));
        QCOMPARE(Shown(*w.field), shown);
        QCOMPARE(w.field->DecInch(), start);
        QCOMPARE(w.field->changes, 0);
    }

    void stepOnARefusedEntrySaysWhy() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->setCursorPosition(7);
        QTest::keyClicks(w.field, "13");
        const std::string shown = Shown(*w.field);
        QTest::keyClick(w.field, Qt::Key_Up);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Inch cannot be greater than 11."));
        QCOMPARE(Shown(*w.field), shown);
        QCOMPARE(w.field->DecInch(), 66.5);
    }

    void stepIsTypedIntoTheFieldsOwnMask() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        // A new field's first position takes no sign, so it cannot go below zero.
        w.field->setCursorPosition(kFraction);
        const std::string blank = Shown(*w.field);
        QTest::keyClick(w.field, Qt::Key_Down);
        QCOMPARE(Shown(*w.field), blank);
        QCOMPARE(w.field->changes, 0);
        QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(Shown(*w.field), std::string("___0 - _0 _1/16"));
        QCOMPARE(w.field->DecInch(), 0.0625);
        QCOMPARE(w.field->changes, 1);
        QTest::qWait(20);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void otherArrowsAndModesAreLeftAlone() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->setCursorPosition(kInches);
        const std::string shown = Shown(*w.field);
        QTest::keyClick(w.field, Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(w.field, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(Shown(*w.field), shown);
        w.field->SetMode(3);
        QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(Shown(*w.field), shown);
        QCOMPARE(w.field->DecInch(), 66.5);
        QCOMPARE(w.field->changes, 0);
        w.field->setReadOnly(true);
        w.field->SetMode(0);
        QTest::keyClick(w.field, Qt::Key_Up);
        Paste(w.field, "1'");
        QCOMPARE(w.field->DecInch(), 66.5);
        QCOMPARE(w.field->changes, 0);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    StepTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "step_test.moc"
