// The calculator entry that `=` opens over a length field and over a cell's
// editor, driven by real keys and clicks: the echo, Return, Escape, leaving,
// refusals, one edit and one undo.
#include "beep_counter.h"
#include "control_fixture.h"
#include "message_box_watcher.h"

#include "lengthedit/core/display_limits.h"
#include "lengthedit/core/lorvan_error.h"
#include "lengthedit/field/calculator_reading.h"
#include "lengthedit/lorvan_delegate.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// The entry open over `field`, if any.
QLineEdit* EntryOver(QWidget* field) {
    // Looks only at the field's direct children, so a line edit deeper inside some other child is
    // never taken for the entry; with no such child this returns null, which every caller reads as
    // "no entry open".
    return field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// Searches the whole tree under the window by object name, so the same lookup finds the echo
// beside a plain field and beside a cell editor inside a table view; null means no echo is shown.
QLabel* EchoIn(QWidget* window) {
    return window->findChild<QLabel*>(QStringLiteral("CalculatorEcho"));
}

// Types `=` into the field and returns the entry it opened.
QLineEdit* OpenOver(QWidget* field) {
    // The entry must be there and visible right after the key, with no waiting, so a null return
    // covers both an entry that never opened and one that opened hidden; callers check it once
    // with QVERIFY.
    QTest::keyClick(field, '=');
    QLineEdit* entry = EntryOver(field);
    return entry != nullptr && entry->isVisible() ? entry : nullptr;
}

// The entry has gone: closed, then deleted.
bool Closed(QWidget* field) {
    // Carries out any deletions queued with deleteLater before looking, so an entry or echo that
    // has closed but is still waiting to be deleted is not found and counted as open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return EntryOver(field) == nullptr && EchoIn(field->window()) == nullptr;
}

// An echo that says why a text does not read: neither a result nor the hint.
bool IsARefusal(const QString& echo) {
    // A result always begins with "= ", as in "= 2' 0\"  (609.6 mm)", and the hint is the text
    // shown before anything is typed; any other non-empty echo is taken as a reason for refusing.
    // An empty echo is not a refusal.
    return !echo.isEmpty() && !echo.startsWith("= ") && echo != lengthedit::kCalculatorHint;
}

// Records the description changes that reach the accessibility bus, by
// the object they are of, while it lives.
class DescriptionChanges {
public:
    // Clears the record shared by all instances, so each test counts from zero, and keeps the
    // handler that was in place so the destructor can put it back.
    DescriptionChanges() {
        FOf().clear();
        FPrevious = QAccessible::installUpdateHandler(&Record);
    }
    // Copying is deleted because each instance's destructor restores a handler; a second live
    // instance would also clear the shared record the first one counts from.
    ~DescriptionChanges() { QAccessible::installUpdateHandler(FPrevious); }
    DescriptionChanges(const DescriptionChanges&) = delete;
    DescriptionChanges& operator=(const DescriptionChanges&) = delete;

    // How many were of `object` (compared, never used: it may be gone).
    int Of(const QObject* object) const {
        // Counts matching pointers in the record: after three description changes of the entry
        // this returns 3. It returns 0 for an object never recorded.
        return static_cast<int>(std::count(FOf().begin(), FOf().end(), object));
    }

private:
    // Kept in a function-local static because Record is a plain function pointer handed to Qt and
    // has no instance to write into; every instance reads and writes this one vector.
    static std::vector<const QObject*>& FOf() {
        static std::vector<const QObject*> of;
        return of;
    }
    // Only DescriptionChanged events are recorded; every other kind of update is dropped here
    // without being stored.
    static void Record(QAccessibleEvent* event) {
        if (event->type() == QAccessible::DescriptionChanged)
            FOf().push_back(event->object());
    }

    // The handler that installUpdateHandler returned when this object was built; the destructor
    // installs it again.
    QAccessible::UpdateHandler FPrevious = nullptr;
};

} // namespace

// Each private slot is one test that QTest::qExec runs in turn, and a slot ending in _data fills
// the rows its namesake reads with QFETCH. Every test builds its own window or table, so nothing
// typed in one test is seen by the next.
class CalculatorEntryTest : public QObject {
    Q_OBJECT

private slots:
    // Mode 0 shows feet and inches, 1 decimal inches and 2 decimal feet, as the echoes in these
    // rows show; each echo also gives millimetres at 25.4 to the inch, for example 66.5 × 25.4 =
    // 1689.1 mm.
    void aResultGoesInAsOneEdit_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("inches");
        QTest::addColumn<QString>("echo");
        QTest::newRow("feet and inches")
            << 0 << 16 << '.' << "5' + 6 1/2\"" << 66.5 << "= 5' 6 1/2\"  (1689.1 mm)";
        // Rounding to thirds lets a third be held exactly as a step: 12 + 1 1/3 = 13 1/3 inches,
        // and 13.333 × 25.4 ≈ 338.67 shows as 338.7 mm.
        QTest::newRow("thirds") << 0 << 3 << '.' << "1' + 1 1/3\"" << 13.0 + 1.0 / 3.0
                                << "= 1' 1 1/3\"  (338.7 mm)";
        // 1 1/32 + 1 = 2 1/32 inches; rounded to eighths, 1/32 is less than half of 1/8, so the
        // result is 2 inches and the echo shows 50.8 mm.
        QTest::newRow("rounded to eighths")
            << 0 << 8 << '.' << "1 1/32\" + 1\"" << 2.0 << "= 2\"  (50.8 mm)";
        QTest::newRow("times a number")
            << 0 << 16 << '.' << "2 * 33 1/4\"" << 66.5 << "= 5' 6 1/2\"  (1689.1 mm)";
        QTest::newRow("millimetres")
            << 1 << 16 << '.' << "1689.1 mm" << 66.5 << "= 66.5\"  (1689.1 mm)";
        QTest::newRow("bare inches")
            << 1 << 16 << '.' << "60 + 6.5" << 66.5 << "= 66.5\"  (1689.1 mm)";
        // Rounded to eighths, 1.4 × 8 = 11.2, which rounds to 11 eighths, so the field takes 1.375
        // inches, about 34.925 mm, and the echo shows 34.9 mm.
        QTest::newRow("inches rounded to eighths")
            << 1 << 8 << '.' << "1.4" << 1.375 << "= 1.375\"  (34.9 mm)";
        // In decimal feet a bare number counts as feet, so 5 + 0.5 = 5.5 feet, which is the 66
        // inches held.
        QTest::newRow("bare feet") << 2 << 16 << '.' << "5 + 0.5" << 66.0 << "= 5.5'  (1676.4 mm)";
        // A number with a unit keeps that unit even in decimal feet: 5 feet plus 6 inches is 66
        // inches.
        QTest::newRow("feet and a length in inches")
            << 2 << 16 << '.' << "5 + 6\"" << 66.0 << "= 5.5'  (1676.4 mm)";
        // With the regional separator set to a comma, both what is typed and the echo use it:
        // 60,25 + 6,25 = 66,5.
        QTest::newRow("comma separator")
            << 1 << 16 << ',' << "60,25 + 6,25" << 66.5 << "= 66,5\"  (1689,1 mm)";
        QTest::newRow("comma in feet") << 2 << 16 << ',' << "5,5" << 66.0 << "= 5,5'  (1676,4 mm)";
    }
    // Types a whole expression, checks that nothing goes in until Return, then checks that the
    // result arrives as one change and is taken back by a single undo.
    void aResultGoesInAsOneEdit() {
        QFETCH(int, mode);
        QFETCH(int, roundTo);
        QFETCH(char, separator);
        QFETCH(QString, typed);
        QFETCH(double, inches);
        QFETCH(QString, echo);
        // Sets the decimal separator the entry reads and the echo writes with, as the comma rows
        // show.
        platform::ScopedDecimalSeparator regional(separator);
        ControlWindow w;
        w.field->SetRoundTo(roundTo);
        w.field->SetMode(mode);
        // Starts from 12 inches, a length that differs from every row's result, so a result that
        // went in can be seen.
        w.field->SetDecInch(12.0);
        w.ShowWithFocus();
        const std::string before = Shown(*w.field);
        // Counts DecInchChanged emissions; exactly one is expected once Return takes the result
        // in.
        QSignalSpy lengths(w.field, &TMaskLorvan::DecInchChanged);

        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        QTRY_VERIFY(entry->hasFocus());
        // The entry is a child of the field, so its geometry is in the field's coordinates; equal
        // to the field's rect means it covers the field exactly.
        QCOMPARE(entry->geometry(), w.field->rect());
        QCOMPARE(entry->font(), w.field->font());
        QTest::keyClicks(entry, typed);
        QCOMPARE(EchoIn(w.window.get())->text(), echo);
        QCOMPARE(entry->accessibleDescription(), echo);
        // Nothing goes in while the user types.
        QCOMPARE(w.field->DecInch(), 12.0);
        // The changes counter stays at 0 while the user types: the echo shows the result, but the
        // field is not edited yet.
        QCOMPARE(w.field->changes, 0);

        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(Closed(w.field));
        QCOMPARE(w.field->DecInch(), inches);
        QCOMPARE(w.field->changes, 1);
        QCOMPARE(lengths.count(), 1);
        QTRY_VERIFY(w.field->hasFocus());
        // Shown as the field shows the length when a program writes it.
        w.other->SetRoundTo(roundTo);
        w.other->SetMode(mode);
        w.other->SetDecInch(inches);
        QCOMPARE(Shown(*w.field), Shown(*w.other));

        // Ctrl+Z on the field brings back both the earlier text and the earlier 12 inches, so the
        // result went in as one undoable edit.
        QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Shown(*w.field), before);
        QCOMPARE(w.field->DecInch(), 12.0);
    }

    // Traces the echo key by key: "2'" gives 24 inches, 609.6 mm; " +" is incomplete and refused;
    // " 3\"" gives 27 inches, 685.8 mm; two Backspaces remove the mark and the 3, leaving "2' + ",
    // which is refused again.
    void theEchoFollowsTheTyping() {
        platform::ScopedDecimalSeparator regional('.');
        ControlWindow w;
        w.ShowWithFocus();
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        const QLabel* echo = EchoIn(w.window.get());
        QVERIFY(echo != nullptr && echo->isVisible());
        QCOMPARE(echo->text(), QString(lengthedit::kCalculatorHint));
        QTest::keyClicks(entry, "2'");
        QCOMPARE(echo->text(), QString("= 2' 0\"  (609.6 mm)"));
        QTest::keyClicks(entry, " +");
        QVERIFY2(IsARefusal(echo->text()), qPrintable(echo->text()));
        QTest::keyClicks(entry, " 3\"");
        QCOMPARE(echo->text(), QString("= 2' 3\"  (685.8 mm)"));
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClick(entry, Qt::Key_Backspace);
        QVERIFY2(IsARefusal(echo->text()), qPrintable(echo->text()));
        // Inside the window, beside the field, and never with the focus.
        QVERIFY(w.window->rect().contains(echo->geometry()));
        QVERIFY(!echo->geometry().intersects(
            QRect(w.field->mapTo(w.window.get(), QPoint(0, 0)), w.field->size())));
        QVERIFY(entry->hasFocus());
        // The echo never takes the focus, so a click or a Tab can never move the focus onto it and
        // close the entry.
        QCOMPARE(echo->focusPolicy(), Qt::NoFocus);
    }

    // Escape throws away what was typed: the field keeps its length and text, records no change,
    // and gets the focus back.
    void escapeClosesWithNothingChanged() {
        ControlWindow w;
        w.field->SetDecInch(30.25);
        w.ShowWithFocus();
        const std::string before = Shown(*w.field);
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, "1' + 1'");
        QTest::keyClick(entry, Qt::Key_Escape);
        QVERIFY(Closed(w.field));
        QCOMPARE(w.field->DecInch(), 30.25);
        QCOMPARE(Shown(*w.field), before);
        QCOMPARE(w.field->changes, 0);
        QTRY_VERIFY(w.field->hasFocus());
        // The field takes keys again: a second `=` opens a fresh entry.
        entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        // A fresh entry starts empty, so nothing typed before Escape is carried into the next one.
        QCOMPARE(entry->text(), QString());
    }

    void leavingClosesWithNothingChanged_data() {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("click elsewhere") << true;
        QTest::newRow("Tab") << false;
    }
    // Leaving by a click on another widget or by Tab closes the entry without a result; the focus
    // goes to the clicked widget or to the next one in tab order.
    void leavingClosesWithNothingChanged() {
        QFETCH(bool, byClick);
        ControlWindow w;
        w.field->SetDecInch(30.25);
        w.ShowWithFocus();
        const std::string before = Shown(*w.field);
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, "1' + 1'");
        if (byClick)
            QTest::mouseClick(w.plain, Qt::LeftButton);
        else
            QTest::keyClick(entry, Qt::Key_Tab);
        QVERIFY(Closed(w.field));
        QCOMPARE(w.field->DecInch(), 30.25);
        QCOMPARE(Shown(*w.field), before);
        QCOMPARE(w.field->changes, 0);
        QTRY_VERIFY((byClick ? static_cast<QWidget*>(w.plain) : w.other)->hasFocus());
    }

    // Typing "0 13" into the field itself leaves it holding text the field refuses on leaving.
    // Moving the focus into the field's own entry must not count as leaving, so no message appears
    // until the click elsewhere.
    void leavingReportsTheFieldsOwnRefusedEntry() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        // 13 inches: refused when the field is left.
        QTest::keyClicks(w.field, "0 13");
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        // Going into the entry is no leaving: no word yet.
        QTest::qWait(20);
        QVERIFY(boxes.Boxes().isEmpty());
        QTest::mouseClick(w.plain, Qt::LeftButton);
        QVERIFY(Closed(w.field));
        // The box appears after the click has been handled, so this waits for it and then checks
        // its text.
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QVERIFY(boxes.Boxes().first().text.contains("Inch cannot be greater than 11."));
        QTRY_VERIFY(w.field->hasFocus());
    }

    // A maximum of 96 inches is 8 feet, so 9' (108 inches) is above it. "9999' + 1'" is 10000
    // feet, 120000 inches: within that maximum, but the expected reason is DisplayRefusal's
    // refusal for 120000 inches in sixteenths.
    void aRefusedResultKeepsTheEntryOpen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("maximum");
        // Empty: the evaluator's own words, whatever they are.
        QTest::addColumn<QString>("why");
        QTest::newRow("not worked out") << "2' +" << 120000.0 << QString();
        QTest::newRow("above Maximum")
            << "9'" << 96.0 << QString("The length must be at most 8' 0\".");
        QTest::newRow("beyond the display")
            << "9999' + 1'" << 120000.0
            << QString::fromStdString(*lengthedit::DisplayRefusal(120000.0, 16));
    }
    // Return on a refused text beeps once and changes nothing: the entry stays open with its text
    // and focus, the echo keeps its reason, and the field keeps 30.25. Then 8' (96 inches), which
    // fits every row, is typed over everything and goes in.
    void aRefusedResultKeepsTheEntryOpen() {
        QFETCH(QString, typed);
        QFETCH(double, maximum);
        QFETCH(QString, why);
        platform::ScopedDecimalSeparator regional('.');
        BeepCounter beeps;
        ControlWindow w;
        w.field->SetMaximum(maximum);
        w.field->SetDecInch(30.25);
        w.ShowWithFocus();
        const std::string before = Shown(*w.field);
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, typed);
        const QString echoed = EchoIn(w.window.get())->text();
        if (why.isEmpty())
            QVERIFY2(IsARefusal(echoed), qPrintable(echoed));
        else
            QCOMPARE(echoed, why);
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(EchoIn(w.window.get())->text(), echoed);
        QCOMPARE(entry->accessibleDescription(), echoed);
        QVERIFY(entry->isVisible());
        QVERIFY(entry->hasFocus());
        QCOMPARE(entry->text(), typed);
        QCOMPARE(w.field->DecInch(), 30.25);
        QCOMPARE(Shown(*w.field), before);
        QCOMPARE(w.field->changes, 0);
        // Mended, it goes in.
        entry->selectAll();
        // 96 inches is at most the lower maximum used in the rows, so this one mended text goes in
        // for every row.
        QTest::keyClicks(entry, "8'");
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(Closed(w.field));
        QCOMPARE(w.field->DecInch(), 96.0);
    }

    // Keys the field would act on stay inside the entry, and an = typed anywhere but at the end is
    // taken as an ordinary character.
    void keysOtherThanTheFieldsStayInTheEntry() {
        ControlWindow w;
        w.field->SetDecInch(30.25);
        w.ShowWithFocus();
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, "1'");
        // Up and Down would step the field underneath.
        QTest::keyClick(entry, Qt::Key_Up);
        QTest::keyClick(entry, Qt::Key_Down);
        QCOMPARE(w.field->DecInch(), 30.25);
        // `=` before the end of the text is only a character.
        QTest::keyClick(entry, Qt::Key_Home);
        QTest::keyClicks(entry, "=");
        QCOMPARE(entry->text(), QString("=1'"));
        QVERIFY(entry->isVisible());
        QCOMPARE(w.field->DecInch(), 30.25);
    }

    // Return, the keypad's Enter and an `=` that ends the text each take the
    // result in, and leave the cursor at the end of the field's text.
    void eachWayToTheResultTakesItIn_data() {
        // Key and modifiers are stored as ints; the test turns them back into Qt::Key and
        // Qt::KeyboardModifiers before sending. The keypad's Enter is sent with KeypadModifier,
        // the way a real keypad key arrives.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<double>("inches");
        const int plain = Qt::NoModifier;
        QTest::newRow("Return") << 0 << "5' + 6\"" << int(Qt::Key_Return) << plain << 66.0;
        QTest::newRow("keypad Enter")
            << 0 << "5' + 6\"" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 66.0;
        QTest::newRow("final =") << 0 << "5' + 6\"" << int(Qt::Key_Equal) << plain << 66.0;
        QTest::newRow("final = after a blank")
            << 0 << "5' + 6\" " << int(Qt::Key_Equal) << plain << 66.0;
        // The reader accepts a full stop after the whole entry, so "5' 6 1/2." followed by = still
        // reads as 66.5 inches.
        QTest::newRow("final = after a full stop")
            << 0 << "5' 6 1/2." << int(Qt::Key_Equal) << plain << 66.5;
        QTest::newRow("final = in decimal inches")
            << 1 << "60 + 6.5" << int(Qt::Key_Equal) << plain << 66.5;
        QTest::newRow("final = in decimal feet")
            << 2 << "5 + 0.5" << int(Qt::Key_Equal) << plain << 66.0;
        QTest::newRow("keypad Enter in decimal feet")
            << 2 << "5 + 0.5" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 66.0;
    }
    void eachWayToTheResultTakesItIn() {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(double, inches);
        platform::ScopedDecimalSeparator regional('.');
        BeepCounter beeps;
        ControlWindow w;
        w.field->SetMode(mode);
        w.field->SetDecInch(12.0);
        w.ShowWithFocus();
        const std::string before = Shown(*w.field);
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, typed);
        // The result must already be echoed before the key, so the key only takes in a text that
        // already reads.
        QVERIFY(EchoIn(w.window.get())->text().startsWith("= "));
        QTest::keyClick(entry, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(Closed(w.field));
        QCOMPARE(beeps.Beeps(), 0);
        QCOMPARE(w.field->DecInch(), inches);
        QCOMPARE(w.field->changes, 1);
        QTRY_VERIFY(w.field->hasFocus());
        // After the result goes in, the cursor sits after the last character of the field's shown
        // text and nothing is selected.
        QCOMPARE(w.field->cursorPosition(), static_cast<int>(Shown(*w.field).size()));
        QVERIFY(!w.field->hasSelectedText());
        // One edit, undone in one.
        QTest::keyClick(w.field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Shown(*w.field), before);
        QCOMPARE(w.field->DecInch(), 12.0);
    }

    // An `=` that ends a text that does not read is refused as Return is: a
    // beep, the entry open with what was typed, the echo as it was.
    void aFinalEqualsOnARefusedTextKeepsTheEntryOpen() {
        // A final = on an unreadable text is inserted like any other character, giving "2' +=";
        // Return would give the same single beep. Moving left past the = and typing " 1'" makes
        // "2' + 1'=", which reads as 36 inches, 914.4 mm; Return then takes it in without another
        // beep.
        platform::ScopedDecimalSeparator regional('.');
        BeepCounter beeps;
        ControlWindow w;
        w.field->SetDecInch(30.25);
        w.ShowWithFocus();
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, "2' +");
        const QString echoed = EchoIn(w.window.get())->text();
        QVERIFY2(IsARefusal(echoed), qPrintable(echoed));
        QTest::keyClick(entry, Qt::Key_Equal);
        QCOMPARE(beeps.Beeps(), 1);
        QVERIFY(entry->isVisible());
        QVERIFY(entry->hasFocus());
        QCOMPARE(entry->text(), QString("2' +="));
        QCOMPARE(EchoIn(w.window.get())->text(), echoed);
        QCOMPARE(w.field->DecInch(), 30.25);
        QCOMPARE(w.field->changes, 0);
        // Mended before its `=`, the text reads, and Return takes it in.
        QTest::keyClick(entry, Qt::Key_Left);
        QTest::keyClicks(entry, " 1'");
        QCOMPARE(entry->text(), QString("2' + 1'="));
        QCOMPARE(EchoIn(w.window.get())->text(), QString("= 3' 0\"  (914.4 mm)"));
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(Closed(w.field));
        QCOMPARE(w.field->DecInch(), 36.0);
        QCOMPARE(beeps.Beeps(), 1);
    }

    // An `=` anywhere but at the end is a character the reader refuses.
    void anEqualsBeforeTheEndIsRefused_data() {
        // The cursor is the number of Right presses after Home in "5' + 6\"": 2 lands after 5', 0
        // at the start, and 6 between the 6 and its inch mark.
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("text");
        QTest::newRow("in the middle") << 2 << "5'= + 6\"";
        QTest::newRow("at the start") << 0 << "=5' + 6\"";
        QTest::newRow("before the last mark") << 6 << "5' + 6=\"";
    }
    // Typing an = before the end puts the character in without a beep and the echo shows the
    // reader's refusal; only Return beeps, and the entry stays open.
    void anEqualsBeforeTheEndIsRefused() {
        QFETCH(int, cursor);
        QFETCH(QString, text);
        platform::ScopedDecimalSeparator regional('.');
        BeepCounter beeps;
        ControlWindow w;
        w.field->SetDecInch(30.25);
        w.ShowWithFocus();
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, "5' + 6\"");
        QTest::keyClick(entry, Qt::Key_Home);
        for (int right = 0; right < cursor; ++right)
            QTest::keyClick(entry, Qt::Key_Right);
        QTest::keyClick(entry, Qt::Key_Equal);
        QCOMPARE(entry->text(), text);
        const QString refusal = "unknown character \"=\"";
        QCOMPARE(EchoIn(w.window.get())->text(), refusal);
        QCOMPARE(beeps.Beeps(), 0);
        QVERIFY(entry->isVisible());
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(beeps.Beeps(), 1);
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->text(), text);
        QCOMPARE(EchoIn(w.window.get())->text(), refusal);
        QCOMPARE(w.field->DecInch(), 30.25);
        QCOMPARE(w.field->changes, 0);
    }

    // Each change of the echo reaches the accessibility bus once, as the
    // entry's description; a key that leaves the echo as it was sends none.
    void eachChangeOfTheEchoIsToldOnce() {
        // The recorder is installed before the skip check so that it exists before the entry
        // opens. Keys are typed one at a time, and the expected count goes up only when the echo
        // text actually changed.
        platform::ScopedDecimalSeparator regional('.');
        BeepCounter beeps;
        ControlWindow w;
        w.ShowWithFocus();
        DescriptionChanges described;
        // Only an active bridge (a screen reader on the bus) passes events on;
        // the offscreen platform has none.
        if (!QAccessible::isActive())
            QSKIP("no accessibility bridge is active on this platform");
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        // The hint.
        QCOMPARE(described.Of(entry), 1);
        const QLabel* echo = EchoIn(w.window.get());
        int changes = 1;
        for (const char* typed : {"2", "'", " ", "+", " ", "3", "\"", " ", "*"}) {
            const QString before = echo->text();
            QTest::keyClicks(entry, typed);
            // After every key, the entry's accessible description must equal the echo text
            // exactly.
            QCOMPARE(entry->accessibleDescription(), echo->text());
            if (echo->text() != before)
                ++changes;
            QVERIFY2(described.Of(entry) == changes, typed);
        }
        // The hint, then 2, 2', 2' +, 2' + 3 and 2' + 3" *: 2' + 3" is what
        // 2' + 3 is, and the blanks change nothing.
        QCOMPARE(changes, 6);
        // Refused, the echo says so already: nothing new to tell.
        QTest::keyClick(entry, Qt::Key_Return);
        // Return on "2' + 3\" *" beeps, but the echo already shows the refusal, so no description
        // change is added.
        QCOMPARE(beeps.Beeps(), 1);
        QCOMPARE(described.Of(entry), changes);
    }

    // The entry's own menu takes the focus for a while: the entry stays open
    // with its text, and takes it in afterwards.
    void theEntrysOwnMenuKeepsItOpen() {
        // A keyboard context-menu event opens the entry's own menu, and the menu takes the focus.
        // The QPointer becomes null if the entry is deleted, so checking it after flushing
        // deferred deletions shows the entry survived. Escape closes the menu and Return then
        // takes in 1' + 1' = 24 inches.
        platform::ScopedDecimalSeparator regional('.');
        ControlWindow w;
        w.field->SetDecInch(30.25);
        w.ShowWithFocus();
        QPointer<QLineEdit> entry = OpenOver(w.field);
        QVERIFY(entry);
        QTest::keyClicks(entry, "1' + 1'");
        const QPoint at = entry->rect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, entry->mapToGlobal(at));
        QCoreApplication::sendEvent(entry, &menuKey);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(entry);
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->text(), QString("1' + 1'"));
        QVERIFY(EchoIn(w.window.get()) != nullptr && EchoIn(w.window.get())->isVisible());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTRY_VERIFY(entry && entry->hasFocus());
        QCOMPARE(entry->text(), QString("1' + 1'"));
        QCOMPARE(w.field->changes, 0);
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(Closed(w.field));
        QCOMPARE(w.field->DecInch(), 24.0);
    }

    // Minimised, the window hides the entry with all the rest, as the
    // system hides it; shown again, the entry is there with its text.
    void aMinimisedWindowKeepsTheEntry() {
        // Minimising hides the window, and the wait plus the flush of deferred deletions let any
        // close or deletion happen; the QPointer and the text show the entry survived. Once the
        // window is restored and active, the entry has the focus back and Return takes in 24
        // inches.
        platform::ScopedDecimalSeparator regional('.');
        ControlWindow w;
        w.field->SetDecInch(30.25);
        w.ShowWithFocus();
        QPointer<QLineEdit> entry = OpenOver(w.field);
        QVERIFY(entry);
        QTest::keyClicks(entry, "1' + 1'");
        w.window->showMinimized();
        QTRY_VERIFY(w.window->isMinimized());
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QString("1' + 1'"));
        w.window->showNormal();
        w.window->activateWindow();
        QApplication::setActiveWindow(w.window.get());
        QTRY_VERIFY(entry && entry->isVisible() && entry->hasFocus());
        QVERIFY(EchoIn(w.window.get()) != nullptr && EchoIn(w.window.get())->isVisible());
        QCOMPARE(entry->text(), QString("1' + 1'"));
        QCOMPARE(w.field->changes, 0);
        QTest::keyClick(entry, Qt::Key_Return);
        QVERIFY(Closed(w.field));
        QCOMPARE(w.field->DecInch(), 24.0);
    }

    // Mode 5 shows no length. With Alt or Ctrl, = is a command rather than a character, so it
    // opens nothing, in decimal feet as well.
    void noEntryWhereNoLengthGoesIn_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("modifiers");
        const int plain = Qt::NoModifier;
        QTest::newRow("read-only") << true << 0 << plain;
        QTest::newRow("a mode that shows no length") << false << 5 << plain;
        // A command, not the character.
        QTest::newRow("with Alt") << false << 0 << int(Qt::AltModifier);
        QTest::newRow("with Ctrl") << false << 0 << int(Qt::ControlModifier);
        QTest::newRow("with Alt in decimal feet") << false << 2 << int(Qt::AltModifier);
    }
    // The = is sent with the row's modifiers; afterwards neither an entry nor an echo may exist,
    // and the length is unchanged.
    void noEntryWhereNoLengthGoesIn() {
        QFETCH(bool, readOnly);
        QFETCH(int, mode);
        QFETCH(int, modifiers);
        ControlWindow w;
        w.field->SetDecInch(30.25);
        w.field->setReadOnly(readOnly);
        w.field->SetMode(mode);
        w.ShowWithFocus();
        QTest::keyClick(w.field, '=', Qt::KeyboardModifiers(modifiers));
        QVERIFY(EntryOver(w.field) == nullptr);
        QVERIFY(EchoIn(w.window.get()) == nullptr);
        QCOMPARE(w.field->DecInch(), 30.25);
    }

    void theEntryIsNamedForItsField() {
        platform::ScopedDecimalSeparator regional('.');
        ControlWindow w;
        w.field->setAccessibleName("Width");
        w.ShowWithFocus();
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(entry);
        // The entry's accessible name is built from the field's name, "Width", so a screen reader
        // says which field the calculator belongs to.
        QCOMPARE(accessible->text(QAccessible::Name), QString("Calculator for Width"));
        QTest::keyClicks(entry, "3\"");
        // 3 inches × 25.4 = 76.2 mm; the accessible description is the echo text.
        QCOMPARE(accessible->text(QAccessible::Description), QString("= 3\"  (76.2 mm)"));
        QCOMPARE(entry->accessibleDescription(), EchoIn(w.window.get())->text());
    }

    // The window is 60 high and the field's bottom edge sits at the window's bottom edge, so there
    // is no room below it; the echo must be placed wholly above the field's top.
    void theEchoStaysInsideTheWindow() {
        // A field at the bottom of its window: the echo goes above it.
        QWidget window;
        window.resize(300, 60);
        auto* field = new TMaskLorvan(&window);
        field->setGeometry(10, 60 - field->sizeHint().height(), 120, field->sizeHint().height());
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QLineEdit* entry = OpenOver(field);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, "1' + 1'");
        const QLabel* echo = EchoIn(&window);
        QVERIFY(window.rect().contains(echo->geometry()));
        QVERIFY(echo->geometry().bottom() < field->geometry().top());
    }

    // The entry keeps covering the field when the field is resized. When the field is hidden the
    // entry closes without taking in a result.
    void theEntryFollowsItsField() {
        ControlWindow w;
        w.field->SetDecInch(30.25);
        w.ShowWithFocus();
        QLineEdit* entry = OpenOver(w.field);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, "1'");
        w.field->resize(w.field->width() + 40, w.field->height() + 6);
        QCOMPARE(entry->geometry(), w.field->rect());
        // Out of sight, it goes without a result.
        w.field->hide();
        QVERIFY(Closed(w.field));
        QCOMPARE(w.field->DecInch(), 30.25);
        QCOMPARE(w.field->changes, 0);
    }

    // --- in a table cell ----------------------------------------------------

    void inACellOneReturnGivesTheResultToTheCell_data() {
        // Mode 0 takes feet and inches, 66.5 inches; mode 2 counts bare numbers as feet, 5 + 0.5 =
        // 66 inches.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("inches");
        QTest::newRow("feet and inches") << 0 << "5' + 6 1/2\"" << 66.5;
        QTest::newRow("decimal feet") << 2 << "5 + 0.5" << 66.0;
    }
    // The cell editor must stay open while its own entry has the focus. One Return then closes the
    // entry and commits the result to the model, with no message box, and the view gets the focus
    // back.
    void inACellOneReturnGivesTheResultToTheCell() {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(double, inches);
        platform::ScopedDecimalSeparator regional('.');
        MessageBoxWatcher boxes;
        Cells table;
        table.delegate->SetMode(mode);
        TMaskLorvan* editor = table.Open();
        QVERIFY(editor != nullptr);
        QLineEdit* entry = OpenOver(editor);
        QVERIFY(entry != nullptr);
        QTRY_VERIFY(entry->hasFocus());
        // The editor stays open while the entry has the focus.
        QTest::qWait(20);
        // The cell's editor is still the same widget, so moving the focus into the entry did not
        // close or commit it.
        QVERIFY(table.Editor() == editor);
        QTest::keyClicks(entry, typed);
        QVERIFY(EchoIn(&table.view)->text().startsWith("= "));
        QTest::keyClick(entry, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        QCOMPARE(table.Length(), inches);
        QVERIFY(boxes.Boxes().isEmpty());
        QTRY_VERIFY(table.view.hasFocus());
    }

    void inACellEscapeAndLeavingWriteNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("click into another cell") << false;
    }
    // Escape closes only the entry, and a Return on the editor then commits its unchanged 30.25. A
    // click on the second cell closes the editor instead; either way the model still holds 30.25.
    void inACellEscapeAndLeavingWriteNothing() {
        QFETCH(bool, escape);
        MessageBoxWatcher boxes;
        Cells table;
        TMaskLorvan* editor = table.Open();
        QVERIFY(editor != nullptr);
        QLineEdit* entry = OpenOver(editor);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, "1' + 1'");
        if (escape) {
            QTest::keyClick(entry, Qt::Key_Escape);
            QVERIFY(Closed(editor));
            // Escape closes the entry only; the editor is still open.
            QVERIFY(table.Editor() == editor);
            QTRY_VERIFY(editor->hasFocus());
            QTest::keyClick(editor, Qt::Key_Return);
        } else {
            QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {},
                              table.view.visualRect(table.model.index(1, 0)).center());
        }
        QTRY_VERIFY(table.Editor() == nullptr);
        QCOMPARE(table.Length(), 30.25);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    // The delegate's CheckLength refuses -1 inch, and its message is shown in the echo instead of
    // a message box. Return beeps and leaves the entry, the editor and the model's 30.25 as they
    // were.
    void inACellTheCellsCheckRefusesInTheEcho() {
        BeepCounter beeps;
        MessageBoxWatcher boxes;
        Cells table(new PositiveOnly);
        TMaskLorvan* editor = table.Open();
        QVERIFY(editor != nullptr);
        QLineEdit* entry = OpenOver(editor);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, "-1\"");
        QCOMPARE(EchoIn(&table.view)->text(), QString(PositiveOnly::kWhy));
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(beeps.Beeps(), 1);
        QVERIFY(entry->isVisible());
        QVERIFY(table.Editor() == editor);
        QCOMPARE(table.Length(), 30.25);
        QVERIFY(boxes.Boxes().isEmpty());
    }

    // = on a selected cell with no editor open opens the editor and its entry together, so 2' goes
    // in as 24 inches with a single Return.
    void typingEqualsOnACellOpensTheEntryAtOnce() {
        Cells table;
        table.view.setCurrentIndex(table.model.index(0, 0));
        QTest::keyClick(&table.view, '=');
        TMaskLorvan* editor = table.Editor();
        QVERIFY(editor != nullptr);
        QLineEdit* entry = EntryOver(editor);
        QVERIFY(entry != nullptr);
        QTest::keyClicks(entry, "2'");
        QTest::keyClick(entry, Qt::Key_Return);
        QTRY_VERIFY(table.Editor() == nullptr);
        QCOMPARE(table.Length(), 24.0);
    }

private:
    // Takes only lengths above zero.
    class PositiveOnly : public TLorvanDelegate {
    public:
        // The echo must show this exact text, so the test compares against the same constant that
        // CheckLength throws.
        static constexpr const char* kWhy = "The length must be more than 0";

    protected:
        // Zero is refused as well, because the test is inches <= 0.0; the refusal is carried by
        // the thrown ELorvanError.
        void CheckLength(double inches, const QModelIndex&) const override {
            if (inches <= 0.0)
                throw lengthedit::ELorvanError(std::string(kWhy));
        }
    };

    // One column of lengths, 30.25 inches in its first cell.
    struct Cells {
        // Two rows, 30.25 and 12 inches; the second row is where the leaving test clicks. With no
        // delegate given, a plain TLorvanDelegate is made; either way it is parented to the view,
        // which deletes it with itself.
        explicit Cells(TLorvanDelegate* own = nullptr) {
            model.appendRow(new QStandardItem);
            model.appendRow(new QStandardItem);
            model.setData(model.index(0, 0), 30.25, Qt::EditRole);
            model.setData(model.index(1, 0), 12.0, Qt::EditRole);
            view.setModel(&model);
            delegate = own != nullptr ? own : new TLorvanDelegate;
            delegate->setParent(&view);
            view.setItemDelegate(delegate);
            view.resize(400, 300);
            view.show();
            QApplication::setActiveWindow(&view);
            (void)QTest::qWaitForWindowActive(&view);
            view.setFocus();
        }
        // Opens the first cell with F2.
        TMaskLorvan* Open() {
            // F2 is one of QTableView's default edit triggers, so it opens the delegate's editor
            // on the current cell; the result is null if no editor opened.
            view.setCurrentIndex(model.index(0, 0));
            QTest::keyClick(&view, Qt::Key_F2);
            return Editor();
        }
        TMaskLorvan* Editor() const {
            // The qobject_cast returns null when the first cell has no editor or its widget is not
            // a TMaskLorvan, which is how tests detect that the editor has closed.
            return qobject_cast<TMaskLorvan*>(view.indexWidget(model.index(0, 0)));
        }
        // Reads the first cell's EditRole value as a double number of inches.
        double Length() const { return model.index(0, 0).data(Qt::EditRole).toDouble(); }

        // The model is declared before the view, so the view is destroyed first and never outlives
        // the model it shows.
        QStandardItemModel model;
        QTableView view;
        TLorvanDelegate* delegate = nullptr;
    };
};

int main(int argc, char** argv) {
    // The application object is created before the test object and run, because widgets need it.
    TApplication app(argc, argv);
    CalculatorEntryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "calculator_entry_test.moc"
