// A form laid out for one font is scaled to the font it is shown with, and
// labels size themselves to their captions.
#include "demo/controls/form.h"
#include "demo/controls/form_scaling.h"
#include "demo/controls/label.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QTest>
#include <QVBoxLayout>

class FormScalingTest : public QObject {
    Q_OBJECT

private:
    // The height of one text line in the widget's font, used as the text height a form is compared
    // against.
    static int LineHeight(const QWidget& widget) { return QFontMetrics(widget.font()).height(); }

private slots:
    void spansKeepBothEdgesRounded_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("scaledStart");
        QTest::addColumn<int>("scaledLength");
        QTest::newRow("unscaled") << 12 << 28 << 1.0 << 12 << 28;
        // ScaleSpan scales the start and the end of a span and takes the length as their
        // difference.
        QTest::newRow("doubled") << 10 << 15 << 2.0 << 20 << 30;
        // 10.5 and 25.5 both round up: the length is not rounded on its own.
        QTest::newRow("halves") << 7 << 10 << 1.5 << 11 << 15;
        // Start 174 × 14/13 = 187.38 rounds to 187, and end 397 × 14/13 = 427.54 rounds to 428, so
        // the length is 241. Scaling 223 on its own would have given 240.
        QTest::newRow("14/13") << 174 << 223 << 14.0 / 13 << 187 << 241;
    }
    void spansKeepBothEdgesRounded() {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(double, factor);
        QFETCH(int, scaledStart);
        QFETCH(int, scaledLength);
        const TSpan span = ScaleSpan(start, length, factor);
        QCOMPARE(span.start, scaledStart);
        QCOMPARE(span.length, scaledLength);
    }

    // When the text height matches and every label is already as wide as its caption, both factors
    // are 1.
    void sameTextHeightAndFittingCaptionsScaleNothing() {
        QWidget form;
        auto* label = new TLabel(&form);
        label->setText("Width");
        label->setGeometry(12, 16, label->sizeHint().width(), 13);
        const TScaleFactors scale = FontScale(form, LineHeight(form));
        QCOMPARE(scale.x, 1.0);
        QCOMPARE(scale.y, 1.0);
    }

    void tallerFontScalesBothWaysAlike() {
        QWidget form;
        auto* label = new TLabel(&form);
        label->setText("Width Dec Inch :");
        label->setGeometry(8, 56, label->sizeHint().width(), 13);
        // Laid out for half the current line height, the vertical factor is line over half-line,
        // and the horizontal factor follows it.
        const TScaleFactors scale = FontScale(form, LineHeight(form) / 2);
        QCOMPARE(scale.y, static_cast<double>(LineHeight(form)) / (LineHeight(form) / 2));
        QCOMPARE(scale.x, scale.y);
    }

    void widerCaptionsWidenTheLayout() {
        QWidget form;
        auto* fits = new TLabel(&form);
        fits->setText("Width");
        fits->setGeometry(12, 16, fits->sizeHint().width(), 13);
        auto* grown = new TLabel(&form);
        grown->setText("Area (In.)");
        // Integer division makes the stored width at most a third of the needed one, so the
        // horizontal factor is at least 3. The vertical factor stays 1.
        const int stored = grown->sizeHint().width() / 3;
        grown->setGeometry(8, 70, stored, 13);
        const TScaleFactors scale = FontScale(form, LineHeight(form));
        QCOMPARE(scale.y, 1.0);
        QCOMPARE(scale.x, static_cast<double>(grown->sizeHint().width()) / stored);
        QVERIFY(scale.x >= 3.0);
        // A label that keeps its size tells nothing about caption widths.
        grown->SetAutoSize(false);
        QCOMPARE(FontScale(form, LineHeight(form)).x, 1.0);
    }

    void formsScaleControlsButLeaveLayoutsAlone() {
        QWidget form;
        form.resize(406, 260);
        auto* box = new QGroupBox(&form);
        box->setGeometry(8, 70, 129, 165);
        auto* inner = new QWidget(box);
        inner->setGeometry(10, 16, 107, 73);
        auto* laidOut = new QWidget(&form);
        laidOut->setGeometry(200, 10, 100, 50);
        auto* layout = new QVBoxLayout(laidOut);
        auto* managed = new QWidget(laidOut);
        layout->addWidget(managed);
        const QRect managedBefore = managed->geometry();
        // A factor of 2 across and 1.5 down. The box's span 70..235 scales to 105..352.5, which
        // rounds to 353, giving height 248. The inner span 16..89 becomes 24..134, giving height
        // 110.
        ScaleForm(form, {2.0, 1.5});
        QCOMPARE(form.size(), QSize(812, 390));
        QCOMPARE(box->geometry(), QRect(16, 105, 258, 248));
        QCOMPARE(inner->geometry(), QRect(20, 24, 214, 110));
        QCOMPARE(laidOut->geometry(), QRect(400, 15, 200, 75));
        // Widgets placed by a layout keep their geometry, while the widget owning the layout is
        // scaled.
        QCOMPARE(managed->geometry(), managedBefore);
    }

    void formScalesItselfOnceBeforeItIsShown() {
        TForm form;
        form.resize(200, 100);
        // Laid out for twice the current line height, the form scales by one half when shown: 200
        // × 100 becomes 100 × 50.
        form.SetTextHeight(LineHeight(form) * 2);
        form.SetLeft(192);
        form.SetTop(110);
        // SetLeft and SetTop move the form at once, before it is shown or scaled.
        QCOMPARE(form.pos(), QPoint(192, 110));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), QSize(100, 50));
        form.hide();
        form.show();
        // Showing the form a second time does not scale it again.
        QCOMPARE(form.size(), QSize(100, 50));
    }

    void labelsFitTheirCaptions() {
        QWidget form;
        auto* label = new TLabel(&form);
        // The label starts 15 pixels wide and grows to its caption's size hint when shown, keeping
        // its position.
        label->setGeometry(68, 20, 15, 13);
        label->setText("<- Right Click");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(label->text(), QString("<- Right Click"));
        QCOMPARE(label->size(), label->sizeHint());
        QCOMPARE(label->pos(), QPoint(68, 20));
        const int shortWidth = label->width();
        label->SetCaption("0.0833333333333333");
        QVERIFY(label->width() > shortWidth);
        QCOMPARE(label->size(), label->sizeHint());
        QCOMPARE(label->pos(), QPoint(68, 20));
        // With auto-size off, a shorter caption leaves the label as wide as before.
        label->SetAutoSize(false);
        label->SetCaption("0.0");
        QVERIFY(label->width() > shortWidth);
    }
};

// QTEST_MAIN provides the application object the widgets need.
QTEST_MAIN(FormScalingTest)
#include "form_scaling_test.moc"
