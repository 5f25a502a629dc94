// Where Margin and Spacing put a bitmap button's glyph and caption.
#include "demo/controls/bit_btn_layout.h"

#include <QTest>

class BitBtnLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void placement_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("glyph");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("glyphLeft");
        QTest::addColumn<int>("captionLeft");
        // Caption 30 wide in a 100 wide area; a 16 x 16 glyph.
        const QRect area(0, 0, 100, 27);
        const QSize glyph(16, 16);
        // Glyph 4 from the edge, caption centred in the 80 pixels right of it.
        QTest::newRow("margin 4, spacing -1") << area << glyph << 4 << -1 << 4 << 45;
        QTest::newRow("margin 4, spacing 4") << area << glyph << 4 << 4 << 4 << 24;
        // 16 + 4 + 30 = 50 pixels centred.
        QTest::newRow("margin -1, spacing 4") << area << glyph << -1 << 4 << 25 << 45;
        // 54 pixels of room in three equal gaps.
        QTest::newRow("margin -1, spacing -1") << area << glyph << -1 << -1 << 18 << 52;
        QTest::newRow("no glyph is centred caption") << area << QSize() << -1 << 4 << 35 << 35;
        QTest::newRow("area not at the origin")
            << QRect(10, 3, 100, 27) << glyph << 4 << -1 << 14 << 55;
    }
    void placement() {
        QFETCH(QRect, area);
        QFETCH(QSize, glyph);
        QFETCH(int, margin);
        QFETCH(int, spacing);
        QFETCH(int, glyphLeft);
        QFETCH(int, captionLeft);
        const QSize caption(30, 14);
        const TBitBtnPlacement place = PlaceGlyphAndCaption(area, glyph, caption, margin, spacing);
        QCOMPARE(place.caption.left(), captionLeft);
        QCOMPARE(place.caption.size(), caption);
        QVERIFY(qAbs((place.caption.top() - area.top()) -
                     (area.bottom() - place.caption.bottom())) <= 1);
        if (glyph.isValid()) {
            QCOMPARE(place.glyph.left(), glyphLeft);
            QCOMPARE(place.glyph.size(), glyph);
            QVERIFY(qAbs((place.glyph.top() - area.top()) -
                         (area.bottom() - place.glyph.bottom())) <= 1);
        }
    }
};

QTEST_APPLESS_MAIN(BitBtnLayoutTest)
#include "bit_btn_layout_test.moc"
