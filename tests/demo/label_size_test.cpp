// A label's own size hint, measured once, is the one QLabel lays out three
// times for: for number captions (added up glyph by glyph) and for any other.
#include "platform/controls/label.h"

#include <QFont>
#include <QLabel>
#include <QTest>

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
                                   "<- Right Click",
                                   ""};
        for (const char* family : {"DejaVu Sans", "DejaVu Serif"})
            for (const int pixels : {11, 17})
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
        stock.setTextFormat(Qt::PlainText);
        for (QLabel* label : {static_cast<QLabel*>(&ours), &stock}) {
            label->setFont(font);
            label->setText(caption);
        }
        QCOMPARE(ours.sizeHint(), stock.sizeHint());
    }

    void otherLabelsKeepQLabelsHint() {
        TLabel ours;
        QLabel stock;
        for (QLabel* label : {static_cast<QLabel*>(&ours), &stock}) {
            label->setText("two\nlines");
            label->setMargin(3);
            label->setFrameStyle(QFrame::Box);
        }
        QCOMPARE(ours.sizeHint(), stock.sizeHint());
        ours.setWordWrap(true);
        stock.setWordWrap(true);
        ours.setText("a caption long enough to wrap somewhere");
        stock.setText("a caption long enough to wrap somewhere");
        QCOMPARE(ours.sizeHint(), stock.sizeHint());
    }
};

QTEST_MAIN(LabelSizeTest)
#include "label_size_test.moc"
