// Minimum and Maximum on every way into the field, and the wheel, through
// real events.
#include "beep_counter.h"
#include "control_fixture.h"
#include "message_box_watcher.h"

#include "lengthedit/core/lorvan_error.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kDefaultMinimum = -12000.0;
constexpr double kDefaultMaximum = 120000.0;
constexpr double kSixteenth = 1.0 / 16.0;

// How a length comes into the field in a row of the table below.
enum class Path { Typed, Pasted, StepUp, StepDown, WriteInches, WriteFeet, Calculated };

// The message of the ELorvanError `write` throws; empty when it throws none.
template <typename Write> QString RefusalOf(Write write) {
    try {
        write();
    } catch (const lengthedit::ELorvanError& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// Sends one turn of the wheel of `angle` eighths of a degree to `widget`,
// at its middle, as the window system delivers it.
bool Turn(QWidget* widget, QPoint angle) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Only the window system's own events go on to the parents; sent as
    // QTest sends its mouse events.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
    return event.isAccepted();
}

// A field high in a scroll area that is shorter than its page, with a line
// edit to hold the focus when the field should not.
struct ScrolledField {
    ScrolledField() {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        field = new TMaskLorvan(page);
        plain = new QLineEdit(page);
        layout->addWidget(field);
        layout->addWidget(plain);
        layout->addStretch();
        page->setMinimumHeight(2000);
        area.setWidget(page);
        area.resize(300, 200);
        area.show();
        area.activateWindow();
        QApplication::setActiveWindow(&area);
        (void)QTest::qWaitForWindowActive(&area);
    }
    void Focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }
    int Scrolled() const { return area.verticalScrollBar()->value(); }

    QScrollArea area;
    TMaskLorvan* field = nullptr;
    QLineEdit* plain = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(Path)

class MaskLorvanLimitsTest : public QObject {
    Q_OBJECT

private:
    // The texts below are written with a point.
    platform::ScopedDecimalSeparator FPoint{'.'};

private slots:
    void defaultsAreTheFieldsOwnLimits() {
        TMaskLorvan field;
        QCOMPARE(field.Minimum(), kDefaultMinimum);
        QCOMPARE(field.Maximum(), kDefaultMaximum);
        QCOMPARE(field.property("Minimum").toDouble(), kDefaultMinimum);
        QCOMPARE(field.property("Maximum").toDouble(), kDefaultMaximum);
        // Within them the field takes what it always took.
        field.SetDecInch(119999.9375);
        QCOMPARE(field.DecInch(), 119999.9375);
        field.SetDecInch(-11999.9375);
        QCOMPARE(field.DecInch(), -11999.9375);
        QCOMPARE(RefusalOf([&] { field.SetDecInch(kDefaultMaximum); }),
                 QString("Length must be more than -1000 feet and less than 10000 feet"));
    }

    // The properties give back what they were given; a bound written past
    // the other takes it along, as a spin box's does.
    void boundsRoundTripAndMoveEachOther_data() {
        QTest::addColumn<bool>("minimumFirst");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("sixteenth to eight feet")
            << true << kSixteenth << 96.0 << kSixteenth << 96.0;
        QTest::newRow("negative") << true << -24.0 << -12.0 << -24.0 << -12.0;
        QTest::newRow("one length") << true << 48.0 << 48.0 << 48.0 << 48.0;
        QTest::newRow("no bound at infinity")
            << true << -std::numeric_limits<double>::infinity()
            << std::numeric_limits<double>::infinity() << -std::numeric_limits<double>::infinity()
            << std::numeric_limits<double>::infinity();
        QTest::newRow("maximum below minimum moves it down")
            << true << 48.0 << 24.0 << 24.0 << 24.0;
        QTest::newRow("minimum above maximum moves it up") << false << 24.0 << 48.0 << 48.0 << 48.0;
        QTest::newRow("maximum first") << false << 96.0 << 1.0 << 1.0 << 96.0;
    }
    void boundsRoundTripAndMoveEachOther() {
        QFETCH(bool, minimumFirst);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        TMaskLorvan field;
        QVERIFY(field.setProperty(minimumFirst ? "Minimum" : "Maximum", first));
        QVERIFY(field.setProperty(minimumFirst ? "Maximum" : "Minimum", second));
        QCOMPARE(field.property("Minimum").toDouble(), minimum);
        QCOMPARE(field.property("Maximum").toDouble(), maximum);
        QCOMPARE(field.Minimum(), minimum);
        QCOMPARE(field.Maximum(), maximum);
    }

    void boundThatIsNoNumberIsRefused() {
        TMaskLorvan field;
        field.SetMinimum(1.0);
        field.SetMaximum(96.0);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QCOMPARE(RefusalOf([&] { field.SetMinimum(nan); }), QString("Minimum must be a number"));
        QCOMPARE(RefusalOf([&] { field.SetMaximum(nan); }), QString("Maximum must be a number"));
        QCOMPARE(field.Minimum(), 1.0);
        QCOMPARE(field.Maximum(), 96.0);
    }

    // Each way in, refused beyond a bound and taken at the bound. A typed
    // entry is reported on leaving, with the focus kept; a paste and a step
    // beep and change nothing; a writer throws.
    void everyWayInIsChecked_data() {
        QTest::addColumn<Path>("path");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("held");
        QTest::addColumn<int>("cursor"); // -1: typed over the whole field
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("refusal"); // empty: taken in
        QTest::addColumn<double>("taken");

        const QString atLeast = "The length must be at least 1/16\".";
        const QString atMost = "The length must be at most 8' 0\".";
        const double top = kDefaultMaximum;
        const double bottom = kDefaultMinimum;
        // "   1 -  0  0/ 0": inches at 7-8, the fraction from 10.
        QTest::newRow("typed below")
            << Path::Typed << 0 << kSixteenth << top << 12.0 << 3 << "0" << atLeast << 12.0;
        // "   0 -  0  1/ 8" with the denominator typed over at 13.
        QTest::newRow("typed at the minimum") << Path::Typed << 0 << kSixteenth << top << 0.125
                                              << 13 << "16" << QString() << kSixteenth;
        QTest::newRow("typed above")
            << Path::Typed << 0 << bottom << 96.0 << 12.0 << 3 << "9" << atMost << 12.0;
        QTest::newRow("typed at the maximum")
            << Path::Typed << 0 << bottom << 96.0 << 12.0 << 3 << "8" << QString() << 96.0;
        // On the way, "96" and "8" were taken in; the field keeps them.
        QTest::newRow("typed in decimal inches")
            << Path::Typed << 1 << bottom << 96.0 << 12.0 << -1 << "96.5"
            << "The length must be at most 96\"." << 96.0;
        QTest::newRow("typed in decimal feet")
            << Path::Typed << 2 << bottom << 96.0 << 12.0 << -1 << "8.5"
            << "The length must be at most 8'." << 96.0;
        QTest::newRow("pasted below")
            << Path::Pasted << 0 << kSixteenth << top << 12.0 << 0 << "0\""
            << "beep" << 12.0;
        QTest::newRow("pasted above")
            << Path::Pasted << 0 << bottom << 96.0 << 12.0 << 0 << "8' 1/16\""
            << "beep" << 12.0;
        QTest::newRow("pasted at the maximum")
            << Path::Pasted << 0 << bottom << 96.0 << 12.0 << 0 << "8'" << QString() << 96.0;
        QTest::newRow("pasted into decimal inches")
            << Path::Pasted << 1 << bottom << 96.0 << 12.0 << 0 << "97"
            << "beep" << 12.0;
        QTest::newRow("stepped below") << Path::StepDown << 0 << kSixteenth << top << kSixteenth
                                       << 12 << QString() << "beep" << kSixteenth;
        QTest::newRow("stepped to the minimum") << Path::StepDown << 0 << kSixteenth << top << 0.125
                                                << 12 << QString() << QString() << kSixteenth;
        QTest::newRow("stepped above")
            << Path::StepUp << 0 << bottom << 96.0 << 96.0 << 2 << QString() << "beep" << 96.0;
        QTest::newRow("stepped to the maximum")
            << Path::StepUp << 0 << bottom << 96.0 << 84.0 << 2 << QString() << QString() << 96.0;
        QTest::newRow("stepped in decimal feet")
            << Path::StepUp << 2 << bottom << 96.0 << 96.0 << 1 << QString() << "beep" << 96.0;
        QTest::newRow("SetDecInch below")
            << Path::WriteInches << 0 << kSixteenth << top << 12.0 << 0 << "0" << atLeast << 12.0;
        // Rounded first: 1/32 is 1/16 to the nearest sixteenth.
        QTest::newRow("SetDecInch rounds onto the minimum")
            << Path::WriteInches << 0 << kSixteenth << top << 12.0 << 0 << "0.03125" << QString()
            << kSixteenth;
        QTest::newRow("SetDecFt above")
            << Path::WriteFeet << 0 << bottom << 96.0 << 12.0 << 0 << "8.5" << atMost << 12.0;
        QTest::newRow("SetDecFt at the maximum")
            << Path::WriteFeet << 0 << bottom << 96.0 << 12.0 << 0 << "8" << QString() << 96.0;
        QTest::newRow("SetDecFt in decimal inches")
            << Path::WriteFeet << 1 << bottom << 96.0 << 12.0 << 0 << "9"
            << "The length must be at most 96\"." << 12.0;
        // The calculator's result, refused with a beep and the entry left open.
        QTest::newRow("calculated above")
            << Path::Calculated << 0 << bottom << 96.0 << 12.0 << 0 << "8' + 1/16\""
            << "beep" << 12.0;
        QTest::newRow("calculated below")
            << Path::Calculated << 0 << kSixteenth << top << 12.0 << 0 << "1/64\""
            << "beep" << 12.0;
        // Rounded first: 12.01 is 12 to the nearest sixteenth.
        QTest::newRow("calculated rounds onto the maximum")
            << Path::Calculated << 0 << bottom << 12.0 << 6.0 << 0 << "12.01\"" << QString()
            << 12.0;
        QTest::newRow("calculated in decimal inches rounds onto the maximum")
            << Path::Calculated << 1 << bottom << 12.0 << 6.0 << 0 << "12.01" << QString() << 12.0;
        QTest::newRow("calculated at the minimum")
            << Path::Calculated << 0 << kSixteenth << top << 12.0 << 0 << "1/32\"" << QString()
            << kSixteenth;
    }
    void everyWayInIsChecked() {
        QFETCH(Path, path);
        QFETCH(int, mode);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, held);
        QFETCH(int, cursor);
        QFETCH(QString, entry);
        QFETCH(QString, refusal);
        QFETCH(double, taken);
        MessageBoxWatcher boxes;
        BeepCounter beeps;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetMode(mode);
        w.field->SetDecInch(held);
        w.field->SetMinimum(minimum);
        w.field->SetMaximum(maximum);
        const QString shown = w.field->EditText();

        switch (path) {
        case Path::Typed:
            if (cursor < 0) {
                w.field->selectAll();
            } else {
                w.field->setCursorPosition(cursor);
            }
            QTest::keyClicks(w.field, entry.toLatin1().constData());
            QTest::keyClick(w.field, Qt::Key_Tab);
            if (!refusal.isEmpty()) {
                QTRY_COMPARE(boxes.Boxes().size(), 1);
                QCOMPARE(boxes.Boxes()[0].text, refusal);
                QTRY_VERIFY(w.field->hasFocus());
            } else {
                QTRY_VERIFY(w.other->hasFocus());
            }
            break;
        case Path::Pasted:
            w.field->setCursorPosition(cursor);
            PasteInto(w.field, entry);
            break;
        case Path::StepUp:
        case Path::StepDown:
            w.field->setCursorPosition(cursor);
            QTest::keyClick(w.field, path == Path::StepUp ? Qt::Key_Up : Qt::Key_Down);
            break;
        case Path::WriteInches:
            QCOMPARE(RefusalOf([&] { w.field->SetDecInch(entry.toDouble()); }), refusal);
            break;
        case Path::WriteFeet:
            QCOMPARE(RefusalOf([&] { w.field->SetDecFt(entry.toDouble()); }), refusal);
            break;
        case Path::Calculated: {
            QTest::keyClick(w.field, '=');
            auto* calculator =
                w.field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(calculator != nullptr);
            QTest::keyClicks(calculator, entry);
            QTest::keyClick(calculator, Qt::Key_Return);
            if (!refusal.isEmpty()) {
                QVERIFY(calculator->isVisible());
                QTest::keyClick(calculator, Qt::Key_Escape);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(w.field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) ==
                    nullptr);
            QTRY_VERIFY(w.field->hasFocus());
            break;
        }
        }
        QCOMPARE(w.field->DecInch(), taken);
        if (refusal == "beep") {
            QCOMPARE(beeps.Beeps(), 1);
            QCOMPARE(w.field->EditText(), shown);
        } else {
            QCOMPARE(beeps.Beeps(), 0);
        }
        if (refusal.isEmpty() || path != Path::Typed) {
            QTest::qWait(20);
            QVERIFY(boxes.Boxes().isEmpty());
        }
    }

    // Bounds moved past the length held keep it; it is refused when it is
    // next taken in, and written again it is refused too.
    void lengthOutsideNewBoundsIsKeptAndRefusedWhenTakenIn() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(0.0);
        const QString shown = w.field->EditText();
        w.field->SetMinimum(kSixteenth);
        QCOMPARE(w.field->DecInch(), 0.0);
        QCOMPARE(w.field->EditText(), shown);
        QCOMPARE(RefusalOf([&] { w.field->SetDecInch(0.0); }),
                 QString("The length must be at least 1/16\"."));
        QTest::keyClick(w.field, Qt::Key_Tab);
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, QString("The length must be at least 1/16\"."));
        QTRY_VERIFY(w.field->hasFocus());
        QCOMPARE(w.field->DecInch(), 0.0);
        // Stepped up into the bounds, it leaves without a word.
        w.field->setCursorPosition(kFractionSlot);
        QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(w.field->DecInch(), kSixteenth);
        QTest::keyClick(w.field, Qt::Key_Tab);
        QTRY_VERIFY(w.other->hasFocus());
        QCOMPARE(boxes.Boxes().size(), 1);
    }

    // Shown in inches without feet, the field reads and steps under its
    // bounds too, and names them in inches.
    void inchesWithoutFeetAreBoundToo() {
        BeepCounter beeps;
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetShowFeet(false);
        w.field->SetDecInch(96.0);
        w.field->SetMaximum(96.0);
        QCOMPARE(RefusalOf([&] { w.field->ParseFeetAndInches("   108  0/ 0"); }),
                 QString("The length must be at most 96\"."));
        QCOMPARE(w.field->DecInch(), 96.0);
        const QString shown = w.field->EditText();
        w.field->setCursorPosition(5);
        QTest::keyClick(w.field, Qt::Key_Up);
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(w.field->EditText(), shown);
        w.field->ParseFeetAndInches("    95  1/ 2");
        QCOMPARE(w.field->DecInch(), 95.5);
    }

    void wheelOverAFieldWithoutTheFocusScrollsThePage() {
        ScrolledField s;
        s.field->SetDecInch(12.0);
        s.Focus(s.plain);
        const QString shown = s.field->EditText();
        // Taken by the scroll area.
        QVERIFY(Turn(s.field, QPoint(0, -120)));
        QCOMPARE(s.field->DecInch(), 12.0);
        QCOMPARE(s.field->EditText(), shown);
        QVERIFY(s.Scrolled() > 0);
    }

    // One notch steps the slot under the cursor by one, as Up and Down do,
    // and the page stays.
    void wheelOverTheFocusedFieldSteps_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("angle");
        QTest::addColumn<double>("stepped");
        QTest::newRow("feet up") << 0 << kFeetSlot << 120 << 24.0;
        QTest::newRow("inches up") << 0 << kInchSlot << 120 << 13.0;
        QTest::newRow("fraction down") << 0 << kFractionSlot << -120 << 12.0 - kSixteenth;
        QTest::newRow("two notches at once") << 0 << kInchSlot << -240 << 10.0;
        QTest::newRow("decimal inches") << 1 << 2 << 120 << 12.0 + kSixteenth;
    }
    void wheelOverTheFocusedFieldSteps() {
        QFETCH(int, mode);
        QFETCH(int, cursor);
        QFETCH(int, angle);
        QFETCH(double, stepped);
        ScrolledField s;
        s.field->SetMode(mode);
        s.field->SetDecInch(12.0);
        s.Focus(s.field);
        QVERIFY(s.field->hasFocus());
        s.field->setCursorPosition(cursor);
        QVERIFY(Turn(s.field, QPoint(0, angle)));
        QCOMPARE(s.field->DecInch(), stepped);
        QCOMPARE(s.field->cursorPosition(), cursor);
        QCOMPARE(s.Scrolled(), 0);
    }

    // A touchpad's small turns add up to a notch; one turned back starts
    // afresh; a sideways turn steps nothing.
    void smallTurnsAddUpToANotch() {
        ScrolledField s;
        s.field->SetDecInch(12.0);
        s.Focus(s.field);
        s.field->setCursorPosition(kInchSlot);
        for (int turn = 0; turn < 3; ++turn)
            QVERIFY(Turn(s.field, QPoint(0, 30)));
        QCOMPARE(s.field->DecInch(), 12.0);
        QVERIFY(Turn(s.field, QPoint(0, 30)));
        QCOMPARE(s.field->DecInch(), 13.0);
        // 90 up, then 60 down and 60 up again: no notch either way.
        QVERIFY(Turn(s.field, QPoint(0, 90)));
        QVERIFY(Turn(s.field, QPoint(0, -60)));
        QVERIFY(Turn(s.field, QPoint(0, 60)));
        QCOMPARE(s.field->DecInch(), 13.0);
        QVERIFY(Turn(s.field, QPoint(0, 60)));
        QCOMPARE(s.field->DecInch(), 14.0);
        Turn(s.field, QPoint(120, 0));
        QCOMPARE(s.field->DecInch(), 14.0);
        QCOMPARE(s.Scrolled(), 0);
    }

    // Half a notch, then the focus goes and comes back: the half is not
    // kept for the next turn.
    void aHalfTurnDoesNotOutlastTheFocus() {
        ScrolledField s;
        s.field->SetDecInch(12.0);
        s.Focus(s.field);
        s.field->setCursorPosition(kInchSlot);
        QVERIFY(Turn(s.field, QPoint(0, 60)));
        QCOMPARE(s.field->DecInch(), 12.0);
        s.Focus(s.plain);
        QVERIFY(!s.field->hasFocus());
        s.Focus(s.field);
        s.field->setCursorPosition(kInchSlot);
        QVERIFY(Turn(s.field, QPoint(0, 60)));
        QCOMPARE(s.field->DecInch(), 12.0);
        // A half more makes the notch.
        QVERIFY(Turn(s.field, QPoint(0, 60)));
        QCOMPARE(s.field->DecInch(), 13.0);
        QCOMPARE(s.Scrolled(), 0);
    }

    void wheelStepBeyondABoundBeeps() {
        BeepCounter beeps;
        ScrolledField s;
        s.field->SetDecInch(96.0);
        s.field->SetMaximum(96.0);
        s.Focus(s.field);
        s.field->setCursorPosition(kFractionSlot);
        const QString shown = s.field->EditText();
        QVERIFY(Turn(s.field, QPoint(0, 120)));
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(s.field->DecInch(), 96.0);
        QCOMPARE(s.field->EditText(), shown);
        QCOMPARE(s.Scrolled(), 0);
    }

    // A read-only field is not stepped; the page scrolls under it.
    void wheelOverAReadOnlyFieldScrolls() {
        ScrolledField s;
        s.field->SetDecInch(12.0);
        s.field->setReadOnly(true);
        s.Focus(s.field);
        // Taken by the scroll area.
        QVERIFY(Turn(s.field, QPoint(0, -120)));
        QCOMPARE(s.field->DecInch(), 12.0);
        QVERIFY(s.Scrolled() > 0);
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    MaskLorvanLimitsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mask_lorvan_limits_test.moc"
