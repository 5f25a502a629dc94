// Pasting into the length field, through real key events: a written length
// or the field's own display text shows the length it means, as one edit;
// anything else is refused with a beep and changes nothing.
#include "beep_counter.h"
#include "control_fixture.h"
#include "message_box_watcher.h"

#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

// The field's characters as Qt holds them: a Latin-1 separator above ASCII
// stays one character, as it would not through a UTF-8 std::string.
QString TextOfField(const TMaskLorvan& field) {
    return field.Text();
}

QString ShownOf(const TMaskLorvan& field) {
    return field.EditText();
}

} // namespace

class PasteTest : public QObject {
    Q_OBJECT

    // The texts below are written with a point.
    platform::ScopedDecimalSeparator FPoint{'.'};

private slots:
    void init() { platform::SetDecimalSeparator('.'); }

    void pasteShowsTheLengthTheTextMeans_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("inches");
        const QChar point('.');
        //                                                      "123456789012345"
        QTest::newRow("5' 6-1/2\"") << 0 << 16 << point << "5' 6-1/2\""
                                    << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("5'6 1/2\"") << 0 << 16 << point << "5'6 1/2\""
                                   << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("5 ft 6 1/2 in") << 0 << 16 << point << "5 ft 6 1/2 in"
                                       << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("5'-6\"") << 0 << 16 << point << "5'-6\""
                                << "   5 -  6  0/ 0" << 66.0;
        QTest::newRow("66.5\"") << 0 << 16 << point << "66.5\""
                                << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("5.5'") << 0 << 16 << point << "5.5'"
                              << "   5 -  6  0/ 0" << 66.0;
        QTest::newRow("-1' 2 1/4\"") << 0 << 16 << point << "-1' 2 1/4\""
                                     << "  -1 -  2  1/ 4" << -14.25;
        QTest::newRow("-6 1/2\" under a foot") << 0 << 16 << point << "-6 1/2\""
                                               << "  -0 -  6  1/ 2" << -6.5;
        QTest::newRow("primes") << 0 << 16 << point << QString::fromUtf8("5\u2032 6\u00BD\u2033")
                                << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("quotes") << 0 << 16 << point
                                << QString::fromUtf8("\u22121\u2019 2 1/4\u201D")
                                << "  -1 -  2  1/ 4" << -14.25;
        QTest::newRow("fraction slash")
            << 0 << 16 << point << QString::fromUtf8("6 1\u20442\"") << "   0 -  6  1/ 2" << 6.5;
        QTest::newRow("4/8 reduced") << 0 << 16 << point << "6 4/8\""
                                     << "   0 -  6  1/ 2" << 6.5;
        QTest::newRow("32nds kept exactly") << 0 << 16 << point << "3/32\""
                                            << "   0 -  0  3/32" << 0.09375;
        // Stops and commas of written text belong to the length.
        QTest::newRow("5'6\".") << 0 << 16 << point << "5'6\"."
                                << "   5 -  6  0/ 0" << 66.0;
        QTest::newRow("66.5 inches.") << 0 << 16 << point << "66.5 inches."
                                      << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("5 feet, 6 inches") << 0 << 16 << point << "5 feet, 6 inches"
                                          << "   5 -  6  0/ 0" << 66.0;
        QTest::newRow("5ft.6in.") << 0 << 16 << point << "5ft.6in."
                                  << "   5 -  6  0/ 0" << 66.0;
        QTest::newRow("5ft.6in. inches") << 1 << 16 << point << "5ft.6in."
                                         << "66     .       IN" << 66.0;
        QTest::newRow("5ft.6in. feet") << 2 << 16 << point << "5ft.6in."
                                       << "5      .5      FT" << 66.0;
        QTest::newRow("66,5\" under a comma") << 0 << 16 << QChar(',') << "66,5\""
                                              << "   5 -  6  1/ 2" << 66.5;
        // A separator above ASCII, negative as a (signed) char.
        const QChar middot(0xB7);
        QTest::newRow("66\u00B75\" under a middle dot")
            << 0 << 16 << middot << QString::fromUtf8("66\u00B75\"") << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("inches display under a middle dot")
            << 1 << 16 << middot << QString::fromUtf8("66     \u00B75      IN")
            << QString::fromUtf8("66     \u00B75      IN") << 66.5;
        QTest::newRow("bare feet under a middle dot")
            << 2 << 16 << middot << QString::fromUtf8("5\u00B75")
            << QString::fromUtf8("5      \u00B75      FT") << 66.0;
        // The field's own display text, from this field or another.
        QTest::newRow("display text") << 0 << 16 << point << "   5 -  6  1/ 2"
                                      << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("display with blanks") << 0 << 16 << point << "___5 - _6 _1/_2"
                                             << "   5 -  6  1/ 2" << 66.5;
        QTest::newRow("display of a negative") << 0 << 16 << point << "  -5 -  6  1/ 2"
                                               << "  -5 -  6  1/ 2" << -66.5;
        QTest::newRow("inches display") << 1 << 16 << point << "66     .5      IN"
                                        << "66     .5      IN" << 66.5;
        // In the decimal modes a bare number is in the mode's unit, and the
        // length is rounded as a typed one is, then shown as the field shows it.
        QTest::newRow("bare inches") << 1 << 16 << point << "34"
                                     << "34     .       IN" << 34.0;
        QTest::newRow("bare feet") << 2 << 16 << point << "5.5"
                                   << "5      .5      FT" << 66.0;
        QTest::newRow("inches of a written length") << 1 << 16 << point << "5' 6-1/2\""
                                                    << "66     .5      IN" << 66.5;
        QTest::newRow("negative inches") << 1 << 16 << point << "-6 1/2\""
                                         << "-6     .5      IN" << -6.5;
        QTest::newRow("rounded") << 1 << 16 << point << "1/3\""
                                 << "0      .3125   IN" << 0.3125;
        QTest::newRow("feet of 66.5") << 2 << 16 << point << "66.5\""
                                      << "5      .541666 FT" << 66.5;
        QTest::newRow("tenths") << 1 << 10 << point << "66.3\""
                                << "66     .3      IN" << 66.3;
        // Metric lengths, rounded as a decimal one is.
        QTest::newRow("1676.4 mm") << 0 << 16 << point << "1676.4 mm"
                                   << "   5 -  6  0/ 0" << 66.0;
        QTest::newRow("167.64 cm inches") << 1 << 16 << point << "167.64 cm"
                                          << "66     .       IN" << 66.0;
        QTest::newRow("1.6764 m feet") << 2 << 16 << point << "1.6764 m"
                                       << "5      .5      FT" << 66.0;
        QTest::newRow("167,64 cm under a comma") << 0 << 16 << QChar(',') << "167,64 cm"
                                                 << "   5 -  6  0/ 0" << 66.0;
        QTest::newRow("1 mm rounded") << 1 << 16 << point << "1 mm"
                                      << "0      .0625   IN" << 0.0625;
        // The template shows a metric length rounded to its grid too.
        QTest::newRow("1200 mm in the template") << 0 << 16 << point << "1200 mm"
                                                 << "   3 - 11  1/ 4" << 47.25;
        QTest::newRow("1 mm in the template") << 0 << 16 << point << "1 mm"
                                              << "   0 -  0  1/16" << 0.0625;
        QTest::newRow("2 m in thirds") << 0 << 3 << point << "2 m."
                                       << "   6 -  6  2/ 3" << 236.0 / 3;
    }

    void pasteShowsTheLengthTheTextMeans() {
        QFETCH(int, mode);
        QFETCH(int, roundTo);
        QFETCH(QChar, separator);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(double, inches);
        platform::SetDecimalSeparator(separator.toLatin1());
        BeepCounter beeps;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetRoundTo(roundTo);
        w.field->SetDecInch(1.0);
        w.field->SetMode(mode);
        const QString before = ShownOf(*w.field);
        const int changes = w.field->changes;

        PasteInto(w.field, pasted);
        QCOMPARE(ShownOf(*w.field), shown);
        QCOMPARE(w.field->DecInch(), inches);
        QCOMPARE(w.field->DecFt(), inches / 12.0);
        QCOMPARE(w.field->changes, changes + 1);
        QCOMPARE(beeps.Beeps(), 0);
        // The cursor ends where typing the text would leave it: after it.
        QCOMPARE(w.field->cursorPosition(), shown.size());
        QVERIFY(!w.field->hasSelectedText());

        // Exactly what a refresh shows for the length held (blanks as
        // spaces, the minus next to the digits), unless the paste kept a
        // fraction finer than RoundTo, as typing does.
        const double held = w.field->DecInch();
        if (held * roundTo == std::trunc(held * roundTo)) {
            w.field->RefreshDisplay();
            QCOMPARE(ShownOf(*w.field), shown);
        }

        // One edit: a single undo takes it back.
        QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownOf(*w.field), before);
        QCOMPARE(w.field->DecInch(), 1.0);
    }

    void pasteThatMeansNoLengthIsRefused_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("pasted");
        const QChar point('.');
        QTest::newRow("a stray word") << 0 << point << "5'6\" long";
        QTest::newRow("two stops") << 0 << point << "66.5 inches..";
        QTest::newRow("thousands") << 0 << point << "1,000'";
        QTest::newRow("decimal comma under a point") << 0 << point << "66,5\"";
        QTest::newRow("point grouping under a comma") << 0 << QChar(',') << "1.000'";
        QTest::newRow("letters") << 0 << point << "abc";
        QTest::newRow("no unit") << 0 << point << "5 6";
        QTest::newRow("bare digits") << 0 << point << "11";
        QTest::newRow("unknown unit") << 1 << point << "7 yd";
        QTest::newRow("two metric units") << 1 << point << "1 m 20 cm";
        QTest::newRow("metric thousands") << 1 << point << "1,676 m";
        QTest::newRow("10000 feet in metres") << 1 << point << "3048 m";
        QTest::newRow("10000 feet") << 0 << point << "10000'";
        QTest::newRow("-1000 feet") << 0 << point << "-1000'";
        QTest::newRow("10000 feet in inches") << 1 << point << "10000'";
        QTest::newRow("-1000 feet in feet") << 2 << point << "-12000\"";
        QTest::newRow("thirds") << 0 << point << "1/3\"";
        QTest::newRow("tenths") << 0 << point << "66.3\"";
        QTest::newRow("a fraction finer than the reader takes") << 0 << point << "17/32\"";
        QTest::newRow("display of another mode") << 0 << point << "5      .5      FT x";
        QTest::newRow("empty") << 0 << point << "";
        QTest::newRow("letters in inches") << 1 << point << "abc";
        // A mode that shows no length types what is pasted; when none of it
        // can stand in the field, the paste is refused all the same.
        QTest::newRow("letters where no length is shown") << 3 << point << "abc";
        QTest::newRow("empty where no length is shown") << 3 << point << "";
    }

    void pasteThatMeansNoLengthIsRefused() {
        QFETCH(int, mode);
        QFETCH(QChar, separator);
        QFETCH(QString, pasted);
        platform::SetDecimalSeparator(separator.toLatin1());
        BeepCounter beeps;
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(12.0);
        w.field->SetMode(mode);
        const std::string shown = Shown(*w.field);
        w.field->setCursorPosition(3);
        PasteInto(w.field, pasted);
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(Shown(*w.field), shown);
        QCOMPARE(w.field->DecInch(), 12.0);
        QCOMPARE(w.field->changes, 0);
        // Nothing to undo: the refused paste left no edit behind.
        QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Shown(*w.field), shown);
        QTest::qWait(10);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    // A display text the field refuses is taken position by position, as
    // typing it would be, and reported on leaving.
    void pastedDisplayTheFieldRefusesIsReportedOnLeaving() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(12.0);
        const int changes = w.field->changes;
        PasteInto(w.field, "   5 - 13  0/ 0");
        QCOMPARE(Shown(*w.field), std::string("___5 - 13 _0/_0"));
        QCOMPARE(w.field->DecInch(), 12.0);
        QCOMPARE(w.field->changes, changes);
        QTest::keyClick(w.field, Qt::Key_Tab);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("Inch cannot be greater than 11."));
        QTRY_VERIFY(w.field->hasFocus());
    }

    // A control that still has its constructor mask (whose first position
    // takes no sign) shows a pasted length or refuses it, never drops it.
    void bareControlShowsAPastedLength() {
        BeepCounter beeps;
        ControlWindow w;
        w.ShowWithFocus();
        PasteInto(w.field, "-1' 2 1/4\"");
        QCOMPARE(ShownOf(*w.field), QString("  -1 -  2  1/ 4"));
        QCOMPARE(w.field->DecInch(), -14.25);
        QCOMPARE(w.field->changes, 1);
        PasteInto(w.field, "5 feet 6 of them");
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(w.field->DecInch(), -14.25);
    }

    // A read-only field takes no paste, by key or by a program calling the
    // slot, and says nothing about it.
    void readOnlyFieldTakesNoPaste_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("via");
        for (const int mode : {0, 1, 3}) {
            for (const char* via : {"Ctrl+V", "Shift+Insert", "paste()"})
                QTest::addRow("%s in mode %d", via, mode) << mode << QString(via);
        }
    }
    void readOnlyFieldTakesNoPaste() {
        QFETCH(int, mode);
        QFETCH(QString, via);
        BeepCounter beeps;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->SetMode(mode);
        w.field->setReadOnly(true);
        w.field->setCursorPosition(3);
        const std::string shown = Shown(*w.field);
        QGuiApplication::clipboard()->setText("1'");
        if (via == "Ctrl+V")
            QTest::keyClick(w.field, Qt::Key_V, Qt::ControlModifier);
        else if (via == "Shift+Insert")
            QTest::keyClick(w.field, Qt::Key_Insert, Qt::ShiftModifier);
        else
            w.field->paste();
        QCOMPARE(Shown(*w.field), shown);
        QCOMPARE(w.field->DecInch(), 66.5);
        QCOMPARE(w.field->changes, 0);
        QCOMPARE(w.field->cursorPosition(), 3);
        QCOMPARE(beeps.Beeps(), 0);
    }

    void copyFromOneFieldPastesIntoAnother() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(-66.5);
        w.field->selectAll();
        QTest::keyClick(w.field, Qt::Key_C, Qt::ControlModifier);
        w.other->setFocus();
        QTRY_VERIFY(w.other->hasFocus());
        w.other->SetDecInch(1.0);
        QTest::keyClick(w.other, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.other->DecInch(), -66.5);
        QCOMPARE(TextOfField(*w.other), TextOfField(*w.field));
    }

    void readOnlyAndOtherModesAreLeftAlone() {
        BeepCounter beeps;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        w.field->setReadOnly(true);
        PasteInto(w.field, "1'");
        QCOMPARE(w.field->DecInch(), 66.5);
        QCOMPARE(w.field->changes, 0);
        // A mode that shows no length takes what is pasted as typed.
        w.field->setReadOnly(false);
        w.field->SetMode(3);
        w.field->setCursorPosition(0);
        PasteInto(w.field, "7");
        QCOMPARE(Shown(*w.field), std::string("7  5 -  6  1/ 2"));
        QCOMPARE(w.field->DecInch(), 66.5);
        QCOMPARE(beeps.Beeps(), 0);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    PasteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "paste_test.moc"
