// A form placed at fixed sizes gives its line edits the height their style
// asks for, and moves the rest of its layout only as far as that needs.
#include "tall_line_edits.h"

#include "demo/controls/field_heights.h"
#include "demo/controls/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

int Bottom(const QWidget* widget) {
    return widget->y() + widget->height();
}

// The height the current style gives a line edit.
int StyleHeight() {
    QLineEdit probe;
    return probe.sizeHint().height();
}

// Two fields with their captions in a column, a group below them holding a
// field of its own and a button to the right of the group; every field as
// high as `fieldHeight`, and the form and group at their stored sizes.
struct TSampleForm {
    explicit TSampleForm(int fieldHeight) {
        const int h = fieldHeight;
        form.resize(400, 0);
        widthLabel = new QLabel("Width", &form);
        widthLabel->setGeometry(12, 16, 40, 13);
        width = new QLineEdit(&form);
        width->setGeometry(56, 12, 104, h);
        lengthLabel = new QLabel("Length", &form);
        lengthLabel->setGeometry(10, 17 + h, 40, 13);
        length = new QLineEdit(&form);
        length->setGeometry(56, 17 + h, 104, h);
        group = new QGroupBox("Options", &form);
        inner = new QLineEdit(group);
        // Right below the title.
        const int innerTop = group->contentsRect().y();
        inner->setGeometry(10, innerTop, 80, h);
        group->setGeometry(8, 28 + 2 * h, 200, innerTop + h + 8);
        button = new QPushButton("Close", &form);
        button->setGeometry(260, 28 + 2 * h, 75, 25);
        form.resize(400, Bottom(group) + 20);
    }

    QList<QWidget*> Controls() {
        return {widthLabel, width, lengthLabel, length, group, inner, button};
    }

    QList<QRect> Geometries() {
        QList<QRect> rects;
        for (QWidget* control : Controls())
            rects.append(control->geometry());
        return rects;
    }

    TForm form;
    QLabel* widthLabel;
    QLineEdit* width;
    QLabel* lengthLabel;
    QLineEdit* length;
    QGroupBox* group;
    QLineEdit* inner;
    QPushButton* button;
};

} // namespace

class FieldHeightsTest : public QObject {
    Q_OBJECT

private slots:
    void fieldsAsHighAsTheStyleAsksKeepTheStoredLayout() {
        TSampleForm sample(StyleHeight());
        const QList<QRect> stored = sample.Geometries();
        const QSize storedSize = sample.form.size();
        sample.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sample.form));
        QCOMPARE(sample.Geometries(), stored);
        QCOMPARE(sample.form.size(), storedSize);
    }

    void higherFieldsStayAsTheyAreUnderATallerStyle() {
        TScopedTallLineEdits tall(6);
        TSampleForm sample(StyleHeight() + 10);
        const QList<QRect> stored = sample.Geometries();
        const QSize storedSize = sample.form.size();
        sample.form.ensurePolished();
        QCOMPARE(sample.Geometries(), stored);
        QCOMPARE(sample.form.size(), storedSize);
    }

    void aTallerStyleGrowsTheFieldsAndMovesOnlyWhatTheyReach() {
        const int stored = StyleHeight();
        TScopedTallLineEdits tall(12);
        const int needed = StyleHeight();
        QCOMPARE(needed, stored + 12);
        TSampleForm sample(stored);
        const QList<QRect> before = sample.Geometries();
        const QRect group = sample.group->geometry();
        const QRect inner = sample.inner->geometry();
        const QRect button = sample.button->geometry();
        const int formHeight = sample.form.height();
        sample.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sample.form));

        for (QLineEdit* field : {sample.width, sample.length, sample.inner}) {
            QCOMPARE(field->height(), needed);
            QVERIFY(field->height() >= field->sizeHint().height());
            QVERIFY(field->height() >= field->minimumSizeHint().height());
        }
        // Width grows about its middle, 6 up and 6 down, beside its caption.
        QCOMPARE(sample.width->geometry(), QRect(56, 6, 104, needed));
        QCOMPARE(sample.widthLabel->geometry(), before[0]);
        // Length cannot grow into Width: it starts right below it and
        // takes the rest below.
        QCOMPARE(sample.length->y(), Bottom(sample.width));
        QCOMPARE(sample.lengthLabel->geometry(), before[2]);
        // The group now lies under Length's new bottom edge, just clear of
        // it; the button beside it stays.
        QVERIFY(Bottom(sample.length) > group.y());
        QCOMPARE(sample.group->y(), Bottom(sample.length));
        QCOMPARE(sample.button->geometry(), button);
        // Inside the group the field stays below the title, grows
        // downwards only, and the group grows as much.
        QCOMPARE(sample.inner->geometry(), QRect(inner.x(), inner.y(), inner.width(), needed));
        QCOMPARE(sample.group->height(), group.height() + 12);
        // The form keeps its margin below the group.
        QCOMPARE(sample.form.height(),
                 formHeight + (Bottom(sample.group) - (group.y() + group.height())));
        // No widths changed, nothing overlaps.
        const QList<QWidget*> controls = sample.Controls();
        for (int i = 0; i < controls.size(); ++i) {
            QCOMPARE(controls[i]->x(), before[i].x());
            QCOMPARE(controls[i]->width(), before[i].width());
        }
        const QList<QWidget*> placed{sample.width, sample.length, sample.group, sample.button};
        for (QWidget* a : placed)
            for (QWidget* b : placed)
                QVERIFY(a == b || !a->geometry().intersects(b->geometry()));
    }

    void aFieldAtTheTopGrowsDownwards() {
        const int stored = StyleHeight();
        TScopedTallLineEdits tall(9);
        QWidget form;
        form.resize(200, 100);
        auto* field = new QLineEdit(&form);
        field->setGeometry(20, 0, 100, stored);
        FitFieldHeights(form);
        QCOMPARE(field->geometry(), QRect(20, 0, 100, stored + 9));
        // The field's bottom edge moved 9 down, and so the form's.
        QCOMPARE(form.size(), QSize(200, 109));
    }

    void aSpinBoxKeepsItsOwnLineEdit() {
        TScopedTallLineEdits tall(12);
        QWidget form;
        form.resize(200, 100);
        auto* spin = new QSpinBox(&form);
        spin->setGeometry(10, 10, 80, 20);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect edit = spin->findChild<QLineEdit*>()->geometry();
        FitFieldHeights(form);
        QCOMPARE(spin->geometry(), QRect(10, 10, 80, 20));
        QCOMPARE(spin->findChild<QLineEdit*>()->geometry(), edit);
        QCOMPARE(form.size(), QSize(200, 100));
    }
};

QTEST_MAIN(FieldHeightsTest)
#include "field_heights_test.moc"
