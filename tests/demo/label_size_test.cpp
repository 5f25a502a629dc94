// A label's own size hint, measured once, is the one QLabel lays out three
// times for: for number captions (added up glyph by glyph) and for any other
// plain caption (laid out once), in either reading direction.
#include "demo/controls/label.h"

#include <QFont>
#include <QLabel>
#include <QTest>

#include <functional>
#include <vector>

class LabelSizeTest : public QObject {
    Q_OBJECT

private slots:
    void hintIsQLabelsOwn_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("caption");
        const QStringList captions{"0",
                                   "0.0",
                                   "0.0833333333333333",
                                   "-1.5E20",
                                   "1,5",
                                   "432",
                                   "1E-5",
                                   "-123834575.566406",
                                   "NAN",
                                   "-INF",
                                   "Width",
                                   "AV Wa To",
                                   "Width Dec Inch :",
                                   "<- Right Click to change mode and do rounding",
                                   "office ffi fl",
                                   "&Close",
                                   "Area (In.)",
                                   "  leading",
                                   "trailing ",
                                   " ",
                                   "tab\there",
                                   "two\nlines",
                                   "Länge \u00bd \u00e9t\u00e9",
                                   "\u0645\u0631\u062d\u0628\u0627",
                                   "mixed \u05e9\u05dc\u05d5\u05dd 12",
                                   ""};
        for (const char* family : {"DejaVu Sans", "DejaVu Serif"})
            for (const int pixels : {9, 11, 17, 23, 30})
                for (const QString& caption : captions)
                    QTest::addRow("%s %d '%s'", family, pixels, qPrintable(caption))
                        << QString(family) << pixels << caption;
    }
    void hintIsQLabelsOwn() {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(QString, caption);
        QFont font(family);
        font.setPixelSize(pixels);
        TLabel ours;
        QLabel stock;
        // Only the stock label is forced to plain text; ours keeps whatever text format TLabel
        // sets for itself, so the comparison fails if that format lays any of these captions out
        // differently.
        stock.setTextFormat(Qt::PlainText);
        // The cast gives the braced list one element type, QLabel*, so each setting below is
        // applied to both labels through the same QLabel interface and in the same order, font
        // before text.
        for (QLabel* label : {static_cast<QLabel*>(&ours), &stock}) {
            label->setFont(font);
            label->setText(caption);
        }
        // QCOMPARE reports both sizes on a mismatch, and the row name gives the family, pixel size
        // and caption that produced it.
        QCOMPARE(ours.sizeHint(), stock.sizeHint());
    }

    // Margins and alignment around a caption laid out once.
    void hintWithMarginsAndAlignment() {
        // The five alignments include justify, and AlignAbsolute, which keeps left meaning left
        // whatever the layout direction.
        for (const Qt::Alignment align :
             {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignTop,
              Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignJustify | Qt::AlignVCenter,
              Qt::AlignAbsolute | Qt::AlignLeft})
            for (const QString caption :
                 {"Width Dec Inch :", "0.0833333333333333", "\u0645\u0631\u062d\u0628\u0627 office",
                  "tab\there\ntwo"}) {
                TLabel ours;
                QLabel stock;
                stock.setTextFormat(Qt::PlainText);
                for (QLabel* label : {static_cast<QLabel*>(&ours), &stock}) {
                    label->setText(caption);
                    label->setAlignment(align);
                    // Both the margin and unequal contents margins are set, so the hint must
                    // account for the margin on every side as well as each of the four contents
                    // margins.
                    label->setMargin(3);
                    label->setContentsMargins(1, 2, 5, 7);
                }
                // These loops build no data rows, so the message carries the alignment as an
                // integer and the caption to identify a failure.
                QVERIFY2(ours.sizeHint() == stock.sizeHint(),
                         qPrintable(QString("%1 %2").arg(int(align)).arg(caption)));
            }
    }

    // The hint is measured again after anything it depends on changes.
    void hintFollowsEveryChange() {
        // One pair of labels is carried through every step, so a hint that is not measured again
        // after a change shows up at the next comparison.
        TLabel ours;
        QLabel stock;
        stock.setTextFormat(Qt::PlainText);
        const std::vector<std::function<void(QLabel&)>> changes{
            [](QLabel& l) { l.setText("Width"); },
            [](QLabel& l) { l.setText("Width Dec Inch :"); },
            [](QLabel& l) { l.setText("-0.0833333333333333"); },
            [](QLabel& l) {
                QFont font("DejaVu Serif");
                font.setPixelSize(23);
                l.setFont(font);
            },
            [](QLabel& l) { l.setMargin(4); },
            [](QLabel& l) { l.setContentsMargins(3, 0, 9, 1); },
            [](QLabel& l) { l.setText("\u0645\u0631\u062d\u0628\u0627"); },
            [](QLabel& l) { l.setAlignment(Qt::AlignAbsolute | Qt::AlignLeft); },
            [](QLabel& l) { l.setText("Width"); },
        };
        // The last step sets "Width" again, after font, margins, text and alignment have all
        // changed, so a size kept from the first step would no longer match.
        for (std::size_t step = 0; step < changes.size(); ++step) {
            changes[step](ours);
            changes[step](stock);
            QCOMPARE(ours.sizeHint(), stock.sizeHint());
        }
    }

    // A framed two-line caption with margin, and then a word-wrapped one, must give the same hint
    // as QLabel; the stock label's text format is left at its default here.
    void otherLabelsKeepQLabelsHint() {
        TLabel ours;
        QLabel stock;
        for (QLabel* label : {static_cast<QLabel*>(&ours), &stock}) {
            label->setText("two\nlines");
            label->setMargin(3);
            label->setFrameStyle(QFrame::Box);
        }
        QCOMPARE(ours.sizeHint(), stock.sizeHint());
        // Word wrap is switched on only after the first comparison, so the second compares hints
        // for a caption QLabel may break across lines.
        ours.setWordWrap(true);
        stock.setWordWrap(true);
        ours.setText("a caption long enough to wrap somewhere");
        stock.setText("a caption long enough to wrap somewhere");
        QCOMPARE(ours.sizeHint(), stock.sizeHint());
    }
};

// QTEST_MAIN creates the application type the tested widgets need.
QTEST_MAIN(LabelSizeTest)
#include "label_size_test.moc"
