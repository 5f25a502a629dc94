// The area test form end to end: the real form, driven by real key and
// mouse events.
#include "frm_test_lorvan.h"
#include "message_box_watcher.h"
#include "running_form.h"
#include "tall_line_edits.h"

#include "demo/controls/form_scaling.h"

#include "lengthedit/regional_decimal.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QXmlStreamReader>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

struct RunningForm : RunningFormBase {

    // Clicks into `field` and types `keys` from position `at`.
    void Type(TMaskLorvan* field, int at, const char* keys) {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(5, field->height() / 2));
        field->setCursorPosition(at);
        QTest::keyClicks(field, keys);
    }

    void Choose(TRadioGroup* group, int item) {
        QRadioButton* button = group->Button(item);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }

    // 1 ft 6 in wide.
    void TypeWidth() {
        Type(form->editWidth, 3, "1");
        Type(form->editWidth, 8, "6");
    }

    QStringList Results() const {
        return {form->lblAreaIn->text(), form->lblAreaFt->text(), form->lblDecIn->text(),
                form->lblDecFt->text()};
    }
};

QString Shown(const TMaskLorvan* field) {
    return field->EditText();
}

const QStringList kStoredResults{"0.0", "0.0", "0.0", "0.0"};

// The form's description as stored: the class and the geometry of each
// control by name, and the text height it was laid out for.
struct TStoredLayout {
    std::map<QString, std::pair<QString, QRect>> controls;
    QRect form;
    int textHeight = 0;
};

TStoredLayout ReadStoredLayout() {
    TStoredLayout stored;
    QFile file(QStringLiteral(TESTLORVAN_FORM_DESCRIPTION));
    if (!file.open(QIODevice::ReadOnly))
        return stored;
    QXmlStreamReader xml(&file);
    QStringList classes;
    QStringList names;
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == u"widget") {
                classes.append(attributes.value("class").toString());
                names.append(attributes.value("name").toString());
            } else if (xml.name() == u"property") {
                property = attributes.value("name").toString();
            } else if (xml.name() == u"rect" && property == u"geometry" && !names.isEmpty()) {
                QRect rect;
                while (xml.readNextStartElement()) {
                    const int value = xml.readElementText().toInt();
                    if (xml.name() == u"x")
                        rect.moveLeft(value);
                    else if (xml.name() == u"y")
                        rect.moveTop(value);
                    else if (xml.name() == u"width")
                        rect.setWidth(value);
                    else if (xml.name() == u"height")
                        rect.setHeight(value);
                }
                if (names.size() == 1)
                    stored.form = rect;
                else
                    stored.controls[names.last()] = {classes.last(), rect};
            } else if (xml.name() == u"number" && property == u"TextHeight") {
                stored.textHeight = xml.readElementText().toInt();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == u"widget") {
                classes.removeLast();
                names.removeLast();
            } else if (xml.name() == u"property") {
                property.clear();
            }
        }
    }
    return stored;
}

// Each control lies within its parent and no two siblings overlap.
void VerifyNothingOverlaps(TfrmTestLorvan& form) {
    const QList<QWidget*> parents{&form, form.GroupBox1, form.GroupBox2};
    for (QWidget* parent : parents) {
        const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            QVERIFY2(parent->rect().contains(child->geometry()), qPrintable(child->objectName()));
            for (QWidget* other : children)
                QVERIFY2(child == other || !child->geometry().intersects(other->geometry()),
                         qPrintable(child->objectName() + " overlaps " + other->objectName()));
        }
    }
}

} // namespace

class TestLorvanFormTest : public QObject {
    Q_OBJECT

    // The texts below are written with a point.
    platform::ScopedDecimalSeparator FPoint{'.'};

private slots:
    void startUpRunsNoHandlerAndFocusesWidth() {
        RunningForm r;
        QCOMPARE(r.Results(), kStoredResults);
        QCOMPARE(QApplication::focusWidget(), r.form->editWidth);
        QCOMPARE(r.form->windowTitle(), QString("Test Lorvan Control"));
        for (TMaskLorvan* field : {r.form->editWidth, r.form->editLength}) {
            // The stored text as the mask placed it; no refresh has run.
            QCOMPARE(Shown(field), QString("____ - __ __/_0"));
            QCOMPARE(field->Text(), QString("     -      / 0"));
            QCOMPARE(field->Mode(), 0);
            QCOMPARE(field->RoundTo(), 16);
            QCOMPARE(field->DecInch(), 0.0);
        }
        QCOMPARE(r.form->radMode->ItemIndex(), 0);
        QVERIFY(r.form->radMode->Button(0)->isChecked());
        QCOMPARE(r.form->radRound->ItemIndex(), 0);
        QCOMPARE(r.form->btnClose->text(), QString("&Close"));
    }

    void widthAndLengthGiveTheAreas() {
        RunningForm r;
        r.TypeWidth();
        QCOMPARE(r.Results(), QStringList({"0", "0", "18", "1.5"}));
        r.Type(r.form->editLength, 3, "2");
        QCOMPARE(r.Results(), QStringList({"432", "3", "18", "1.5"}));
    }

    void changingOnlyTheLengthRewritesAllFour() {
        RunningForm r;
        r.TypeWidth();
        for (TLabel* result :
             {r.form->lblAreaIn, r.form->lblAreaFt, r.form->lblDecIn, r.form->lblDecFt})
            result->SetCaption("stale");
        r.Type(r.form->editLength, 3, "2");
        QCOMPARE(r.Results(), QStringList({"432", "3", "18", "1.5"}));
    }

    void resultLabelsGrowWithTheirText() {
        RunningForm r;
        const int stored = r.form->lblDecFt->width();
        r.Type(r.form->editWidth, 0, "0 1");
        QCOMPARE(r.form->lblDecFt->text(), QString("0.0833333333333333"));
        QVERIFY(r.form->lblDecFt->width() > stored);
        QCOMPARE(r.form->lblDecFt->size(), r.form->lblDecFt->sizeHint());
    }

    void choosingAModeSwitchesOnlyWidth_data() {
        QTest::addColumn<bool>("typeWidthFirst");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("results");
        // Both lengths zero: every label shows the decimal text of zero.
        QTest::newRow("Decimal Inch at start-up")
            << false << 1 << "0      .       IN" << QStringList({"0", "0", "0", "0"});
        QTest::newRow("Decimal Ft at start-up")
            << false << 2 << "0      .       FT" << QStringList({"0", "0", "0", "0"});
        QTest::newRow("Decimal Inch")
            << true << 1 << "18     .       IN" << QStringList({"0", "0", "18", "1.5"});
        QTest::newRow("Decimal Ft")
            << true << 2 << "1      .5      FT" << QStringList({"0", "0", "18", "1.5"});
    }
    void choosingAModeSwitchesOnlyWidth() {
        QFETCH(bool, typeWidthFirst);
        QFETCH(int, item);
        QFETCH(QString, shown);
        QFETCH(QStringList, results);
        RunningForm r;
        if (typeWidthFirst) {
            r.TypeWidth();
            // Stale labels prove the choice recomputes them at once.
            r.form->lblDecIn->SetCaption("stale");
        }
        r.Choose(r.form->radMode, item);
        QCOMPARE(r.form->editWidth->Mode(), item);
        QCOMPARE(Shown(r.form->editWidth), shown);
        QCOMPARE(r.Results(), results);
        QCOMPARE(r.form->editLength->Mode(), 0);
        QCOMPARE(Shown(r.form->editLength), QString("____ - __ __/_0"));
    }

    // Under a comma locale the decimal modes show and take a comma, and the
    // results are written with it.
    void commaSeparatorThroughTheDecimalModes() {
        platform::ScopedDecimalSeparator comma(',');
        RunningForm r;
        r.Type(r.form->editLength, 3, "2");
        r.Choose(r.form->radMode, 1);
        QCOMPARE(r.form->editWidth->EditMask(), QString("#999999,999999 IN;1; "));
        QCOMPARE(Shown(r.form->editWidth), QString("0      ,       IN"));
        r.Type(r.form->editWidth, 0, "66,5");
        QCOMPARE(Shown(r.form->editWidth), QString("66     ,5      IN"));
        QCOMPARE(r.form->editWidth->DecInch(), 66.5);
        const QStringList results{"1596", "11,0833333333333", "66,5", "5,54166666666667"};
        QCOMPARE(r.Results(), results);
        r.Choose(r.form->radMode, 2);
        QCOMPARE(r.form->editWidth->EditMask(), QString("#999999,999999 FT;1; "));
        QCOMPARE(Shown(r.form->editWidth), QString("5      ,541666 FT"));
        QCOMPARE(r.Results(), results);
    }

    void roundingChoiceSetsWidthOnly() {
        RunningForm r;
        r.Choose(r.form->radRound, 1);
        QCOMPARE(r.form->editWidth->RoundTo(), 32);
        QCOMPARE(r.form->editLength->RoundTo(), 16);
        QCOMPARE(r.Results(), QStringList({"0", "0", "0", "0"}));
        r.Choose(r.form->radRound, 0);
        QCOMPARE(r.form->editWidth->RoundTo(), 16);
        QCOMPARE(r.form->editLength->RoundTo(), 16);
    }

    // A writer's refusal leaves the handler before the results are
    // recomputed and is shown by the application, once.
    void refusedRoundingChoiceIsReportedAndKeepsTheLength() {
        MessageBoxWatcher boxes;
        RunningForm r;
        r.Choose(r.form->radRound, 1);
        r.form->editWidth->SetEditText("9999 - 11 31/32");
        const QStringList before = r.Results();
        r.Choose(r.form->radRound, 0);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QVERIFY(boxes.Boxes()[0].text.contains("10000 feet"));
        QCOMPARE(r.form->editWidth->RoundTo(), 32);
        QCOMPARE(r.form->editWidth->DecInch(), 9999 * 12 + 11 + 31.0 / 32);
        QCOMPARE(Shown(r.form->editWidth), QString("9999 - 11 31/32"));
        QCOMPARE(r.Results(), before);
    }

    void rightClickLeavesTheModeGroupBehind() {
        RunningForm r;
        QTest::mouseClick(r.form->editWidth, Qt::RightButton, Qt::NoModifier, QPoint(10, 5));
        QCOMPARE(r.form->editWidth->Mode(), 1);
        QCOMPARE(r.form->radMode->ItemIndex(), 0);
        QVERIFY(r.form->radMode->Button(0)->isChecked());
        // The item still shown as selected: no handler runs, the mode stays.
        r.Choose(r.form->radMode, 0);
        QCOMPARE(r.form->editWidth->Mode(), 1);
        QCOMPARE(r.Results(), kStoredResults);
        // Another item does reach the field.
        r.Choose(r.form->radMode, 2);
        QCOMPARE(r.form->editWidth->Mode(), 2);
    }

    void refusedEntryIsReportedOnceWithTheTitle() {
        MessageBoxWatcher boxes;
        RunningForm r;
        // 1 inch is taken in; 13 inches are refused and change nothing.
        r.Type(r.form->editWidth, 0, "0 13");
        QCOMPARE(r.form->editWidth->DecInch(), 1.0);
        QCOMPARE(r.Results(), QStringList({"0", "0", "1", "0.0833333333333333"}));
        QTest::keyClick(r.form->editWidth, Qt::Key_Tab);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        const ShownBox box = boxes.Boxes()[0];
        QCOMPARE(box.caption, static_cast<TApplication*>(qApp)->Title());
        QCOMPARE(box.text, QString("Inch cannot be greater than 11."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, 1);
        QTRY_COMPARE(QApplication::focusWidget(), r.form->editWidth);
        QTest::qWait(50);
        QCOMPARE(boxes.Boxes().size(), 1);
    }

    // A click whose press moved the focus off a refused entry: the box opens
    // during the press, the button goes up while the box is open, and the
    // press then arrives without its release. It must leave nothing pressed.
    void clickInterruptedByTheBoxLeavesNothingPressed_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("rounding item") << "radRound";
        QTest::newRow("Close") << "btnClose";
    }

    void clickInterruptedByTheBoxLeavesNothingPressed() {
        QFETCH(QString, control);
        RunningForm r;
        QAbstractButton* target = control == "btnClose"
                                      ? static_cast<QAbstractButton*>(r.form->btnClose)
                                      : r.form->radRound->Button(1);
        r.Type(r.form->editWidth, 0, "0 13");
        QStringList shown;
        TApplication::SetErrorBoxHook([&](QMessageBox& box) {
            shown << box.text();
            QTimer::singleShot(0, &box, [&box, target] {
                QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
                box.accept();
            });
        });
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        TApplication::SetErrorBoxHook({});
        QCOMPARE(shown, QStringList{"Inch cannot be greater than 11."});
        QCoreApplication::processEvents();
        QVERIFY(!target->isDown());
        QCOMPARE(QApplication::focusWidget(), r.form->editWidth);
        // The interrupted click is dropped: nothing was chosen or closed.
        QVERIFY(r.form->isVisible());
        QCOMPARE(r.form->editWidth->RoundTo(), 16);
        QCOMPARE(r.form->radRound->ItemIndex(), 0);
        // The next click is a click like any other.
        r.Type(r.form->editWidth, 7, "00");
        QTest::mouseClick(r.form->radRound->Button(1), Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, 6));
        QCOMPARE(r.form->editWidth->RoundTo(), 32);
        QVERIFY(!r.form->radRound->Button(1)->isDown());
    }

    // The longest text a result can get, in any digits, lies whole within
    // the Results frame, and the frame within the window.
    void longestResultsFitTheirFrame() {
        RunningForm r;
        const QRect stored = r.form->GroupBox1->geometry();
        for (const std::string& longest : lengthedit::LongestDecimalTexts()) {
            for (char digit = '0'; digit <= '9'; ++digit) {
                QString text = QString::fromLatin1(longest.c_str());
                for (QChar& c : text)
                    if (c.isDigit())
                        c = QLatin1Char(digit);
                for (TLabel* result :
                     {r.form->lblAreaIn, r.form->lblAreaFt, r.form->lblDecIn, r.form->lblDecFt}) {
                    result->SetCaption(text);
                    QVERIFY(result->width() >= result->fontMetrics().horizontalAdvance(text));
                    QVERIFY2(r.form->GroupBox1->contentsRect().contains(result->geometry()),
                             qPrintable(result->objectName() + " " + text));
                }
            }
        }
        QVERIFY(r.form->rect().contains(r.form->GroupBox1->geometry()));
        // Only widened: the frame keeps its place and height.
        QCOMPARE(r.form->GroupBox1->pos(), stored.topLeft());
        QCOMPARE(r.form->GroupBox1->height(), stored.height());
    }

    // What assistive technology reads: the length in words as the fields'
    // description, and each radio group named by its own title.
    void accessibleDescriptionsAndGroupTitles() {
        RunningForm r;
        r.TypeWidth();
        const QAccessibleInterface* width =
            QAccessible::queryAccessibleInterface(r.form->editWidth);
        QCOMPARE(width->text(QAccessible::Description), QString("1 foot 6 inches"));
        QCOMPARE(QAccessible::queryAccessibleInterface(r.form->editLength)
                     ->text(QAccessible::Description),
                 QString("0 inches"));
        for (const auto& [group, title] :
             {std::pair{r.form->radMode, "Mode"}, std::pair{r.form->radRound, "Round To"}}) {
            const QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(group);
            QCOMPARE(shown->role(), QAccessible::Grouping);
            QCOMPARE(shown->text(QAccessible::Name), QString(title));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(r.form->GroupBox2)->text(QAccessible::Name),
                 QString("Width Field Options"));
    }

    void closingWays_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+C in Width") << "editWidth" << int(Qt::Key_C) << int(Qt::AltModifier);
        QTest::newRow("C on the mode group") << "radMode" << int(Qt::Key_C) << 0;
        QTest::newRow("C on the rounding group") << "radRound" << int(Qt::Key_C) << 0;
        QTest::newRow("C on Close") << "btnClose" << int(Qt::Key_C) << 0;
        QTest::newRow("Space on Close") << "btnClose" << int(Qt::Key_Space) << 0;
        QTest::newRow("mouse on Close") << "mouse" << 0 << 0;
        // What the title bar's close box and Alt+F4 send to the window.
        QTest::newRow("close box") << "window" << 0 << 0;
    }
    void closingWays() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        RunningForm r;
        QSignalSpy closeClicks(r.form->btnClose, &TBitBtn::OnClick);
        QWidget* target = r.form->btnClose;
        if (focus == "editWidth")
            target = r.form->editWidth;
        else if (focus == "radMode")
            target = r.form->radMode->Button(0);
        else if (focus == "radRound")
            target = r.form->radRound->Button(0);
        if (focus == "mouse") {
            QTest::mouseClick(target, Qt::LeftButton);
        } else if (focus == "window") {
            QCoreApplication::postEvent(r.form->windowHandle(), new QCloseEvent);
        } else {
            target->setFocus(Qt::TabFocusReason);
            QVERIFY(target->hasFocus());
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QTRY_VERIFY(!r.form->isVisible());
        // Closing is the button's own doing: btnCloseClick is never reached.
        QCOMPARE(closeClicks.count(), 0);
    }

    void letterCInALengthFieldGoesToTheField() {
        RunningForm r;
        r.form->editLength->setFocus(Qt::TabFocusReason);
        QTest::keyClick(r.form->editLength, Qt::Key_C);
        QTest::keyClicks(r.form->editLength, "cC");
        QCoreApplication::processEvents();
        QVERIFY(r.form->isVisible());
        QVERIFY(r.form->editLength->hasFocus());
    }

    void tabOrderFollowsTheStoredOrder() {
        RunningForm r;
        const QList<QWidget*> expected{r.form->editLength, r.form->radMode->Button(0),
                                       r.form->radRound->Button(0), r.form->btnClose,
                                       r.form->editWidth};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // Under a style whose line edits are no higher than the stored fields
    // (the one the tests run under), the form shows its stored layout,
    // scaled to its font: every field, frame, group and button keeps its
    // scaled top and height, and the form its height.
    void theStoredLayoutStaysUnderAStyleThatFitsIt() {
        const TStoredLayout stored = ReadStoredLayout();
        QCOMPARE(stored.controls.size(), std::size_t{18});
        QCOMPARE(stored.textHeight, 13);
        RunningForm r;
        QVERIFY(r.form->editWidth->sizeHint().height() <= r.form->editWidth->height());
        const double scale =
            static_cast<double>(QFontMetrics(r.form->font()).height()) / stored.textHeight;
        QCOMPARE(r.form->height(), ScaleSpan(0, stored.form.height(), scale).length);
        int compared = 0;
        for (const auto& [name, control] : stored.controls) {
            const auto& [type, rect] = control;
            // Labels fit their captions, heights included.
            if (type == u"TLabel")
                continue;
            const QWidget* shown = r.form->findChild<QWidget*>(name);
            QVERIFY2(shown != nullptr, qPrintable(name));
            const TSpan span = ScaleSpan(rect.y(), rect.height(), scale);
            QCOMPARE(shown->y(), span.start);
            QCOMPARE(shown->height(), span.length);
            ++compared;
        }
        QCOMPARE(compared, 7);
    }

    // Under a style with higher line edits, both fields get that height,
    // the rest of the layout moves only where a field would overlap it, and
    // the fields still take what is typed.
    void fieldsTakeTheHeightOfATallerStyle() {
        std::map<QString, QRect> fitting;
        int formHeight = 0;
        {
            RunningForm r;
            for (QWidget* control : r.form->findChildren<QWidget*>())
                fitting[control->objectName()] = control->geometry();
            formHeight = r.form->height();
        }
        TScopedTallLineEdits tall(24);
        RunningForm r;
        for (TMaskLorvan* field : {r.form->editWidth, r.form->editLength}) {
            QVERIFY(field->height() >= field->sizeHint().height());
            QVERIFY(field->height() >= field->minimumSizeHint().height());
            QVERIFY(field->height() > fitting[field->objectName()].height());
            // Only higher.
            QCOMPARE(field->x(), fitting[field->objectName()].x());
            QCOMPARE(field->width(), fitting[field->objectName()].width());
        }
        VerifyNothingOverlaps(*r.form);
        if (QTest::currentTestFailed())
            return;
        // Length lay below Width and still does, right under it.
        QCOMPARE(r.form->editLength->y(), r.form->editWidth->y() + r.form->editWidth->height());
        // The options group lies below both fields: it moves down just clear
        // of Length if Length now reaches it.
        const QRect options = fitting["GroupBox2"];
        const int lengthBottom = r.form->editLength->y() + r.form->editLength->height();
        QCOMPARE(r.form->GroupBox2->y(), std::max(options.y(), lengthBottom));
        QCOMPARE(r.form->GroupBox2->size(), options.size());
        // Nothing beside the fields moves: the captions, the results, the
        // button.
        for (QWidget* control : QList<QWidget*>{r.form->Label1, r.form->Label2, r.form->Label5,
                                                r.form->GroupBox1, r.form->btnClose})
            QCOMPARE(control->geometry(), fitting[control->objectName()]);
        // The form grows by as much as its lowest edge moved.
        const int storedLowest = std::max(options.y() + options.height(),
                                          fitting["btnClose"].y() + fitting["btnClose"].height());
        const int lowest = std::max(r.form->GroupBox2->y() + r.form->GroupBox2->height(),
                                    r.form->btnClose->y() + r.form->btnClose->height());
        QCOMPARE(r.form->height(), formHeight + (lowest - storedLowest));
        r.TypeWidth();
        r.Type(r.form->editLength, 3, "2");
        QCOMPARE(r.Results(), (QStringList{"432", "3", "18", "1.5"}));
    }

    // Under every style installed here, each field is as high as that
    // style's line edits, and the form still has room for everything.
    void fieldsFitEveryInstalledStyle_data() {
        QTest::addColumn<QString>("style");
        for (const QString& style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style;
    }
    void fieldsFitEveryInstalledStyle() {
        QFETCH(QString, style);
        const QString before = QApplication::style()->name();
        QApplication::setStyle(style);
        const auto restore = qScopeGuard([&] { QApplication::setStyle(before); });
        RunningForm r;
        for (TMaskLorvan* field : {r.form->editWidth, r.form->editLength}) {
            QVERIFY(field->height() >= field->sizeHint().height());
            QVERIFY(field->height() >= field->minimumSizeHint().height());
        }
        VerifyNothingOverlaps(*r.form);
    }

    // Every caption shows whole in the font of this desktop: each control
    // lies within its parent, siblings do not overlap, and texts fit.
    void everyCaptionFits() {
        RunningForm r;
        const int textHeight = QFontMetrics(r.form->font()).height();
        QCOMPARE(r.form->height(), qRound(260.0 * textHeight / 13));
        QVERIFY(r.form->width() >= qRound(406.0 * textHeight / 13));
        const QList<QWidget*> parents{r.form.get(), r.form->GroupBox1, r.form->GroupBox2};
        for (QWidget* parent : parents) {
            const QList<QWidget*> children =
                parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* child : children) {
                QVERIFY2(parent->rect().contains(child->geometry()),
                         qPrintable(child->objectName()));
                for (QWidget* other : children)
                    QVERIFY2(child == other || !child->geometry().intersects(other->geometry()),
                             qPrintable(child->objectName() + " overlaps " + other->objectName()));
            }
        }
        for (const TLabel* label : r.form->findChildren<TLabel*>())
            QCOMPARE(label->size(), label->sizeHint());
        for (TRadioGroup* group : {r.form->radMode, r.form->radRound})
            for (int item = 0; item < group->Items().size(); ++item) {
                const QRadioButton* button = group->Button(item);
                QVERIFY(button->width() >= button->sizeHint().width());
                QVERIFY(button->height() >= button->fontMetrics().height());
                QVERIFY(group->contentsRect().contains(button->geometry()));
                if (item > 0)
                    QVERIFY(!button->geometry().intersects(group->Button(item - 1)->geometry()));
            }
        QVERIFY(r.form->btnClose->width() >= r.form->btnClose->sizeHint().width());
        QVERIFY(r.form->editWidth->height() >= r.form->editWidth->minimumSizeHint().height());
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    TestLorvanFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "frm_test_lorvan_test.moc"
