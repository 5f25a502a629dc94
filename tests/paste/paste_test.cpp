// Pasting into the length field, through real key events.
#include "control_fixture.h"
#include "message_box_watcher.h"

#include "platform/widgets/application.h"

#include <QAccessible>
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



} // namespace

class PasteTest : public QObject {
    Q_OBJECT

private slots:
    void pasteShowsAWrittenLengthAsTyped_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("inches");
        //                                            "123456789012345"
        QTest::newRow("5' 6-1/2\"") << 0 << 16 << "5' 6-1/2\""
                                    << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("5'6 1/2\"") << 0 << 16 << "5'6 1/2\""
                                   << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("5 ft 6 1/2 in") << 0 << 16 << "5 ft 6 1/2 in"
                                       << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("5'-6\"") << 0 << 16 << "5'-6\""
                                << "   5 -  6  0/ 0" << 66.0;
        QTest::newRow("66.5\"") << 0 << 16 << "66.5\""
                                << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("66 1/2\"") << 0 << 16 << "66 1/2\""
                                  << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("5.5'") << 0 << 16 << "5.5'"
                              << "   5 -  6  0/ 0" << 66.0;
        QTest::newRow("-1' 2 1/4\"") << 0 << 16 << "-1' 2 1/4\""
                                     << "-  1 -  2  1/ 4" << -14.25;
        QTest::newRow("primes") << 0 << 16 << QString::fromUtf8("5\u2032 6\u00BD\u2033")
                                << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("quotes") << 0 << 16 << QString::fromUtf8("\u22121\u2019 2 1/4\u201D")
                                << "-  1 -  2  1/ 4" << -14.25;
        QTest::newRow("4/8 reduced") << 0 << 16 << "6 4/8\""
                                     << "   0 -  6  1/ 2" << 6.5;
        QTest::newRow("32nds kept") << 0 << 16 << "3/32\""
                                    << "   0 -  0  3/32" << 0.09375;
        QTest::newRow("inches") << 1 << 16 << "5' 6-1/2\""
                                << "66     .5      IN" << 66.5;
        QTest::newRow("negative inches") << 1 << 16 << "-6 1/2\""
                                         << "-6     .5      IN" << -6.5;
        QTest::newRow("rounded as typed") << 1 << 16 << "1/3\""
                                          << "0      .333333 IN" << 0.3125;
        QTest::newRow("feet") << 2 << 16 << "5' 6\""
                              << "5      .5      FT" << 66.0;
        QTest::newRow("feet of 66.5") << 2 << 16 << "66.5\""
                                      << "5      .541667 FT" << 66.5;
    }

    void pasteShowsAWrittenLengthAsTyped() {
        QFETCH(int, mode);
        QFETCH(int, roundTo);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(double, inches);
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetRoundTo(roundTo);
        w.field->SetDecInch(1.0);
        w.field->SetMode(mode);
        const QString before = TextOfField(*w.field);
        const int changes = w.field->changes;

        Paste(w.field, pasted);
        QCOMPARE(TextOfField(*w.field), text);
        QCOMPARE(w.field->DecInch(), inches);
        QCOMPARE(w.field->DecFt(), inches / 12.0);
        QCOMPARE(w.field->changes, changes + 1);

        // One edit: a single undo takes it back.
        QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(TextOfField(*w.field), before);
        QCOMPARE(w.field->DecInch(), 1.0);
    }

    void pasteOfOtherTextTypesItPositionByPosition_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << 0 << 7 << "11"
                                << "   1 - 11  0/ 0";
        QTest::newRow("the template") << 0 << 0 << "   2 -  3  1/ 4"
                                      << "   2 -  3  1/ 4";
        QTest::newRow("no unit") << 0 << 3 << "5 6"
                                 << "   5 - 60  0/ 0";
        QTest::newRow("letters") << 0 << 0 << "abc"
                                 << "   1 -  0  0/ 0";
        QTest::newRow("bare number") << 1 << 0 << "34"
                                     << "34     .       IN";
        QTest::newRow("unknown unit") << 1 << 0 << "7 m"
                                      << "7      .       IN";
    }

    void pasteOfOtherTextTypesItPositionByPosition() {
        QFETCH(int, mode);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(12.0);
        w.field->SetMode(mode);
        w.field->setCursorPosition(cursor);
        Paste(w.field, pasted);
        QCOMPARE(TextOfField(*w.field), text);
    }

    void pasteRefusesALengthTheFieldCannotShow_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        const QString range = "Length must be more than -1000 feet and less than 10000 feet.";
        const QString fraction = "Length must be a whole number of 32nds of an inch.";
        QTest::newRow("10000 feet") << 0 << "10000'" << range;
        QTest::newRow("-1000 feet") << 0 << "-1000'" << range;
        QTest::newRow("thirds") << 0 << "1/3\"" << fraction;
        QTest::newRow("tenths") << 0 << "66.3\"" << fraction;
        QTest::newRow("inches") << 1 << "10000'" << range;
        QTest::newRow("feet") << 2 << "-12000\"" << range;
    }

    void pasteRefusesALengthTheFieldCannotShow() {
        QFETCH(int, mode);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(12.0);
        w.field->SetMode(mode);
        const std::string shown = Shown(*w.field);
        const int changes = w.field->changes;
        Paste(w.field, pasted);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, message);
        QCOMPARE(Shown(*w.field), shown);
        QCOMPARE(w.field->DecInch(), 12.0);
        QCOMPARE(w.field->changes, changes);
    }

    void pastedFractionTheFieldRefusesIsReportedOnLeaving() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(12.0);
        const int changes = w.field->changes;
        Paste(w.field, "17/32\"");
        QCOMPARE(TextOfField(*w.field), QString("   0 -  0 17/32"));
        QCOMPARE(w.field->DecInch(), 12.0);
        QCOMPARE(w.field->changes, changes);
        QTest::keyClick(w.field, Qt::Key_Tab);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Numerator cannot be greater than 15."));
        QTRY_VERIFY(w.field->hasFocus());
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    PasteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "paste_test.moc"
