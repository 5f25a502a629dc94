// The control's state and writers: construction, length writes, modes and
// what each display shows.
#include "control_fixture.h"

#include "lengthedit/core/lorvan_error.h"
#include "platform/exceptions.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QDataWidgetMapper>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using lengthedit::ELorvanError;

namespace {

// Something done to a field of a shown window, through its events or its
// writers.
using FieldAction = std::function<void(ControlWindow&)>;

// Wraps a call on the probed field as a window action, so data rows can hold plain writer calls;
// the window's field is looked up only when the action runs, not when the row is built.
FieldAction OnField(const std::function<void(ProbedLorvan&)>& action) {
    return [action](ControlWindow& w) { action(*w.field); };
}

// Moves the cursor, then types the keys as real key events, so the text goes through the mask's
// edit path as a user's would. The keys pointer is kept, not copied, so it must outlive the row;
// the string literals passed here do.
FieldAction TypeAt(int cursor, const char* keys) {
    return [cursor, keys](ControlWindow& w) {
        w.field->setCursorPosition(cursor);
        QTest::keyClicks(w.field, keys);
    };
}

// Sends a single key, with any modifiers, at a cursor place; the rows use it for Up and Down steps
// and for Ctrl+Z undo.
FieldAction KeyAt(int cursor, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [cursor, key, modifiers](ControlWindow& w) {
        w.field->setCursorPosition(cursor);
        QTest::keyClick(w.field, key, modifiers);
    };
}

// Pastes through the fixture's PasteInto, taking the text as UTF-8.
FieldAction Paste(const char* text) {
    return [text](ControlWindow& w) { PasteInto(w.field, QString::fromUtf8(text)); };
}

// Runs both actions on the same window, first then second. The order matters: "typing, then a
// writer" expects the typed length to be announced before the writer's.
FieldAction Then(const FieldAction& first, const FieldAction& second) {
    return [first, second](ControlWindow& w) {
        first(w);
        second(w);
    };
}

} // namespace

// Registers FieldAction with Qt's meta-type system so it can serve as a QTest column type for
// addColumn and QFETCH. The macro has to sit outside any namespace, which is why it follows the
// closing brace.
Q_DECLARE_METATYPE(FieldAction)

class MaskLorvanPropertiesTest : public QObject {
    Q_OBJECT

    // The texts below are written with a point.
    platform::ScopedDecimalSeparator FPoint{'.'};

private slots:
    // What the field holds is behind one pointer: a member added to it
    // leaves the class the public header declares as it is.
    void theStateIsBehindOnePointer() {
        // The control may be only its base plus one pointer. A data member added directly to
        // TMaskLorvan would grow sizeof and fail this check.
        QCOMPARE(sizeof(TMaskLorvan), sizeof(TMaskEdit) + sizeof(void*));
    }

    // A new field shows the feet-inch template with every place blank. Shown gives the blank
    // places as '_' and TextOf gives them as spaces. Both strings are 15 places long, the same as
    // MaxLength.
    void newControlShowsBlankTemplate() {
        ProbedLorvan field;
        // The template has 4 feet places, " - ", 2 inch places, a space, 2 numerator places, '/'
        // and 2 denominator places: 4+3+2+1+2+1+2 = 15.
        QCOMPARE(Shown(field), std::string("____ - __ __/__"));
        QCOMPARE(TextOf(field), std::string("     -      /  "));
        QCOMPARE(field.DecInch(), 0.0);
        QCOMPARE(field.DecFt(), 0.0);
        QCOMPARE(field.Mode(), 0);
        QCOMPARE(field.RoundTo(), 16);
        QCOMPARE(field.InpLorvan(), true);
        QCOMPARE(field.width(), 108);
        QCOMPARE(field.MaxLength(), 15);
        // Building the field counts no edit.
        QCOMPARE(field.changes, 0);
    }

    // A new field's first place takes a digit only, but the first entry
    // typed into it is laid out in the mode's mask, whose first place also
    // takes the sign.
    void newControlTakesASignTypedFirst() {
        ControlWindow w;
        w.ShowWithFocus();
        w.field->setCursorPosition(0);
        // The minus is taken at place 0 even though the blank template's first place takes only
        // digits.
        QTest::keyClick(w.field, Qt::Key_Minus);
        QCOMPARE(Shown(*w.field), std::string("-___ - __ __/__"));
        // With the sign already in place, the typed 6 1/2 and its closing inch mark read as -6.5
        // inches, not as feet.
        QTest::keyClicks(w.field, "6 1/2\"");
        QCOMPARE(w.field->DecInch(), -6.5);
    }

    // A zero write on a field that already holds 0 still writes the text of zero. An equal
    // non-zero write does not (see the next test).
    void writingZeroAlwaysRefreshes() {
        ControlWindow w;
        w.ShowWithFocus();
        // The new field holds 0 and shows blanks; after this write it shows explicit zeros in
        // every part.
        w.field->SetDecInch(0);
        QCOMPARE(Shown(*w.field), std::string("   0 -  0  0/ 0"));
        // A rejected entry typed since is replaced by the text of zero
        // (on the way, 0 feet and then 1 inch were valid and raised OnChange).
        w.field->setCursorPosition(7);
        // Typing starts at place 7, the first inch place.
        QTest::keyClicks(w.field, "0 12");
        QCOMPARE(Shown(*w.field), std::string("0___ - 12 __/__"));
        // The two valid steps each raised OnChange; the final refused text raised none.
        QCOMPARE(w.field->changes, 2);
        // The length is still 0, yet this write drops the refused text and shows zero again.
        w.field->SetDecInch(0);
        QCOMPARE(Shown(*w.field), std::string("   0 -  0  0/ 0"));
        // SetDecFt(0) refreshes in the same way.
        w.field->SetDecFt(0);
        QCOMPARE(Shown(*w.field), std::string("   0 -  0  0/ 0"));
        QCOMPARE(w.field->DecInch(), 0.0);
        // The writers raise no OnChange, so the count stays at the 2 from typing.
        QCOMPARE(w.field->changes, 2);
    }

    // A write equal to the length held leaves the display as it is. Here the display shows a
    // refused entry: 13 inches is over 11.
    void writingAnEqualNonZeroLengthLeavesTheDisplay() {
        ProbedLorvan field;
        field.SetDecInch(66.5);
        QCOMPARE(Shown(field), std::string("   5 -  6  1/ 2"));
        // A refused entry keeps the length at 66.5 while it stays on screen.
        field.SetEditText("   5 - 13  1/ 2");
        // 66.5 equals the length held, so the refused text stays on screen.
        field.SetDecInch(66.5);
        QCOMPARE(Shown(field), std::string("   5 - 13  1/ 2"));
        // 66.5 / 12 feet converts back to 66.5 inches, which is equal, so the feet writer also
        // leaves the text.
        field.SetDecFt(66.5 / 12);
        QCOMPARE(Shown(field), std::string("   5 - 13  1/ 2"));
    }

    // Writes round to the nearest 1/roundTo inch. A third of an inch at 16ths: 0.333 × 16 = 5.33 →
    // 5/16 = 0.3125. 66.53 × 16 = 1064.48 → 1064/16 = 66.5. -66.55 × 16 = -1064.8 → -1065/16 =
    // -66.5625. 5.541666 ft × 12 = 66.499992 in → 1064/16 = 66.5. 1/64 at 32nds: 0.5 → 1, so an
    // exact half rounds up to 1/32.
    void lengthWritesRound_data() {
        QTest::addColumn<bool>("inFeet");
        QTest::addColumn<double>("written");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<double>("inches");
        QTest::newRow("a third of an inch") << false << 1.0 / 3 << 16 << 0.3125;
        QTest::newRow("66.53 in") << false << 66.53 << 16 << 66.5;
        QTest::newRow("-66.55 in") << false << -66.55 << 16 << -66.5625;
        QTest::newRow("24 ft") << true << 24.0 << 16 << 288.0;
        QTest::newRow("5.541666 ft") << true << 5.541666 << 16 << 66.5;
        QTest::newRow("1/64 in at 32nds") << false << 1.0 / 64 << 32 << 1.0 / 32;
    }
    // One row writes either feet or inches, then checks the rounded length in both units.
    void lengthWritesRound() {
        QFETCH(bool, inFeet);
        QFETCH(double, written);
        QFETCH(int, roundTo);
        QFETCH(double, inches);
        ProbedLorvan field;
        field.SetRoundTo(roundTo);
        if (inFeet)
            field.SetDecFt(written);
        else
            field.SetDecInch(written);
        QCOMPARE(field.DecInch(), inches);
        // DecFt is compared exactly with inches / 12, so feet are derived from the stored inches.
        QCOMPARE(field.DecFt(), inches / 12);
        // Writers raise no OnChange, whatever they write.
        QCOMPARE(field.changes, 0);
    }

    // 2 ft is 24 in, equal to the length held, so nothing happens. The refused text (19 inches is
    // over 11) stays, and so does the length.
    void decFtEqualToStoredDoesNothing() {
        ProbedLorvan field;
        field.SetDecInch(24);
        field.SetEditText("   9 - 19  0/ 0");
        field.SetDecFt(2);
        QCOMPARE(Shown(field), std::string("   9 - 19  0/ 0"));
        QCOMPARE(field.DecInch(), 24.0);
    }

    // Each decimal template is 17 places: 7 for the whole part, the separator, 7 for the fraction
    // and a 2-letter unit. 66.5 / 12 = 5.5416666… shows as 541666, six digits with no rounding up.
    // A negative length under a foot shows "-0" feet. Zero shows an empty fraction.
    void modesShowTheLength_data() {
        QTest::addColumn<double>("inches");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shown");
        QTest::newRow("66.5 feet-inch") << 66.5 << 0 << "   5 -  6  1/ 2";
        QTest::newRow("66.5 decimal inch") << 66.5 << 1 << "66     .5      IN";
        QTest::newRow("66.5 decimal feet") << 66.5 << 2 << "5      .541666 FT";
        QTest::newRow("-6.5 feet-inch") << -6.5 << 0 << "  -0 -  6  1/ 2";
        QTest::newRow("-1/32 decimal inch") << -0.03125 << 1 << "-0     .03125  IN";
        QTest::newRow("zero decimal inch") << 0.0 << 1 << "0      .       IN";
        QTest::newRow("1234.5625 decimal inch") << 1234.5625 << 1 << "1234   .5625   IN";
    }
    // Each row writes the length first and the mode second, so the mode change has to re-lay out
    // the held length in the new template.
    void modesShowTheLength() {
        QFETCH(double, inches);
        QFETCH(int, mode);
        QFETCH(QString, shown);
        ProbedLorvan field;
        field.SetRoundTo(32);
        field.SetDecInch(inches);
        field.SetMode(mode);
        QCOMPARE(field.EditText(), shown);
        // MaxLength follows the template of the mode shown.
        QCOMPARE(field.MaxLength(), shown.size());
        QCOMPARE(field.DecInch(), inches);
        // A mode change raises no OnChange.
        QCOMPARE(field.changes, 0);
    }

    // Without feet the feet-inch mode shows all the inches in a template of
    // its own, which reads back as the length held.
    void withoutFeetShowsAllTheInches_data() {
        // The template "#99999 99\/99" is 12 places: '#' takes a digit or a sign, then 5 digits, a
        // space, 2 numerator digits, a literal '/' and 2 denominator digits.
        QTest::addColumn<double>("inches");
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<QString>("shown");
        //                                                   "123456789012"
        QTest::newRow("66.5") << 66.5 << 16 << "    66  1/ 2";
        // 99 1/16 at RoundTo 16 shows its denominator in two places as "16".
        QTest::newRow("99 1/16") << 99.0625 << 16 << "    99  1/16";
        QTest::newRow("-6.5") << -6.5 << 16 << "    -6  1/ 2";
        // A negative length under an inch keeps its sign as "-0".
        QTest::newRow("-1/32") << -0.03125 << 32 << "    -0  1/32";
        QTest::newRow("zero") << 0.0 << 16 << "     0  0/ 0";
        // RoundTo 3 gives thirds: 37/3 = 12.333 → 12 1/3.
        QTest::newRow("a third") << 37.0 / 3 << 3 << "    12  1/ 3";
        // 119999.9375 in is 9999 ft 11 15/16 in, the largest length the feet-inch display holds,
        // written here as inches alone.
        QTest::newRow("largest") << 119999.9375 << 16 << "119999 15/16";
        // -11999.9375 in is -(999 ft 11 15/16 in), the most negative length held.
        QTest::newRow("smallest") << -11999.9375 << 16 << "-11999 15/16";
    }
    // The order is RoundTo, then ShowFeet, then the length, so the write is shown in the no-feet
    // template straight away.
    void withoutFeetShowsAllTheInches() {
        QFETCH(double, inches);
        QFETCH(int, roundTo);
        QFETCH(QString, shown);
        ProbedLorvan field;
        field.SetRoundTo(roundTo);
        field.SetShowFeet(false);
        field.SetDecInch(inches);
        QCOMPARE(field.EditText(), shown);
        QCOMPARE(field.MaxLength(), shown.size());
        QCOMPARE(field.EditMask(), QString("#99999 99\\/99;1;_"));
        QCOMPARE(field.DecInch(), inches);
        // Re-reading the shown text gives the same length, so each row's text reads back as the
        // value held.
        field.CommitText();
        QCOMPARE(field.DecInch(), inches);
    }

    // SetShowFeet only rewrites the display, whatever it shows: the length
    // stays, even one the display rounds (66 17/32 in shown to 1/10), and
    // nothing is announced.
    void setShowFeetKeepsTheLength() {
        // SetShowFeet redraws the display but leaves the stored length and raises neither signal.
        ProbedLorvan field;
        // This adds a second OnChange counter on top of the fixture's, so any OnChange would make
        // the count non-zero.
        QObject::connect(&field, &TMaskEdit::OnChange, [&field] { ++field.changes; });
        QSignalSpy announced(&field, &TMaskLorvan::DecInchChanged);
        field.SetRoundTo(32);
        // Stored at 32nds as 66 17/32.
        field.SetDecInch(66.53125);
        // The display now rounds to tenths: 0.53125 × 10 = 5.3 → 5/10, shown reduced as 1/2. The
        // stored length stays 66.53125.
        field.SetRoundTo(10);
        // Clears the announcement made by the SetDecInch above, so only the ShowFeet switches are
        // counted.
        announced.clear();
        field.SetShowFeet(false);
        QCOMPARE(field.ShowFeet(), false);
        QCOMPARE(Shown(field), std::string("    66  1/ 2"));
        QCOMPARE(field.DecInch(), 66.53125);
        field.SetShowFeet(true);
        QCOMPARE(Shown(field), std::string("   5 -  6  1/ 2"));
        QCOMPARE(field.DecInch(), 66.53125);
        // The other modes look the same either way.
        field.SetMode(1);
        const QString decimal = field.EditText();
        field.SetShowFeet(false);
        QCOMPARE(field.EditText(), decimal);
        field.SetMode(0);
        // With InpLorvan false, mode 0 shows decimal inches, which have no feet to hide, so
        // switching ShowFeet back to true changes nothing.
        field.SetInpLorvan(false);
        const QString plain = field.EditText();
        field.SetShowFeet(true);
        QCOMPARE(field.EditText(), plain);
        QCOMPARE(field.DecInch(), 66.53125);
        QCOMPARE(announced.size(), 0);
        QCOMPARE(field.changes, 0);
    }

    // The text readers and the formatter follow the template shown.
    void withoutFeetTheTextReadersReadAllTheInches() {
        // With feet hidden, ParseFeetAndInches and FormatFeetAndInches use the 12-place template
        // rather than the feet-inch one.
        ProbedLorvan field;
        field.SetShowFeet(false);
        field.ParseFeetAndInches("   -66  1/ 2");
        QCOMPARE(field.DecInch(), -66.5);
        QCOMPARE(field.FormatFeetAndInches(), std::string("   -66  1/ 2"));
        // 120000 in is past the largest 119999 15/16, so the parse throws and the length stays at
        // -66.5.
        QVERIFY_THROWS_EXCEPTION(ELorvanError, field.ParseFeetAndInches("120000  0/ 0"));
        QCOMPARE(field.DecInch(), -66.5);
    }

    // Writing the default values back leaves the blank template up and raises no OnChange.
    void equalPropertyWritesChangeNothing() {
        ProbedLorvan field;
        field.SetInpLorvan(true);
        field.SetRoundTo(16);
        field.SetMode(0);
        QCOMPARE(Shown(field), std::string("____ - __ __/__"));
        QCOMPARE(field.changes, 0);
    }

    // A RoundTo change re-displays the stored length at the new step but does not round the stored
    // value itself.
    void roundToChangeDoesNotReround() {
        ProbedLorvan field;
        field.SetRoundTo(32);
        field.SetDecInch(1.0 / 32);
        QCOMPARE(Shown(field), std::string("   0 -  0  1/32"));
        // At 16ths, 1/32 × 16 = 0.5 rounds up to 1, so the display shows 1/16 while DecInch is
        // still 1/32.
        field.SetRoundTo(16);
        QCOMPARE(field.DecInch(), 1.0 / 32);
        QCOMPARE(Shown(field), std::string("   0 -  0  1/16"));
    }

    // Mode 3 is outside 0 to 2. The display keeps the feet-inch text, and committing reads it back
    // as 66.5.
    void modesOutsideTheCycleLeaveTheDisplay() {
        ProbedLorvan field;
        field.SetDecInch(66.5);
        field.SetMode(3);
        QCOMPARE(Shown(field), std::string("   5 -  6  1/ 2"));
        field.CommitText();
        QCOMPARE(field.DecInch(), 66.5);
    }

    // Mended: lengths the display cannot hold are refused and change nothing.
    void lengthsBeyondTheDisplayAreRefused_data() {
        // 119999.99 in × 16 = 1919999.84 → 1920000/16 = 120000 in, which is 10000 ft and over the
        // limit. -1000 ft is refused because the lower bound is strict. NaN goes through the feet
        // writer.
        QTest::addColumn<bool>("inFeet");
        QTest::addColumn<double>("written");
        QTest::newRow("10000 ft") << true << 10000.0;
        QTest::newRow("9999 ft 11 31/32 in rounds to 10000 ft") << false << 119999.99;
        QTest::newRow("-1000 ft") << true << -1000.0;
        QTest::newRow("huge") << false << 1e300;
        QTest::newRow("infinity") << false << std::numeric_limits<double>::infinity();
        QTest::newRow("NaN") << true << std::numeric_limits<double>::quiet_NaN();
    }
    // A refused write throws ELorvanError with a message and leaves both the length and the
    // display as they were.
    void lengthsBeyondTheDisplayAreRefused() {
        QFETCH(bool, inFeet);
        QFETCH(double, written);
        ProbedLorvan field;
        field.SetDecInch(66.5);
        bool refused = false;
        try {
            if (inFeet)
                field.SetDecFt(written);
            else
                field.SetDecInch(written);
        } catch (const ELorvanError& e) {
            refused = true;
            QVERIFY(!e.Message().empty());
        }
        QVERIFY(refused);
        QCOMPARE(field.DecInch(), 66.5);
        QCOMPARE(Shown(field), std::string("   5 -  6  1/ 2"));
    }

    void lengthsAtTheLimitsAreShown() {
        ProbedLorvan field;
        // 9999 × 12 + 11 + 15/16 = 119999.9375, the largest length the feet-inch template shows.
        field.SetDecInch(9999 * 12 + 11 + 15.0 / 16);
        QCOMPARE(Shown(field), std::string("9999 - 11 15/16"));
        // -(999 × 12 + 11 + 15/16) fills the 4 feet places with the sign and 999.
        field.SetDecInch(-(999 * 12 + 11 + 15.0 / 16));
        QCOMPARE(Shown(field), std::string("-999 - 11 15/16"));
    }

    // Mended: a rounding denominator below 1 is refused; the value stays.
    void roundToBelowOneIsRefused() {
        // RoundTo 0 and negative values throw, and the default of 16 stays.
        ProbedLorvan field;
        QVERIFY_THROWS_EXCEPTION(ELorvanError, field.SetRoundTo(0));
        QVERIFY_THROWS_EXCEPTION(ELorvanError, field.SetRoundTo(-16));
        QCOMPARE(field.RoundTo(), 16);
    }

    // SetRoundTo is refused when the display at the new step would need more feet than the
    // template holds.
    void roundToThatWouldCarryBeyondTheTemplateIsRefused() {
        ProbedLorvan field;
        field.SetRoundTo(32);
        field.SetMode(0);
        // This entry is taken in as the length held, as the next check shows.
        field.SetEditText("9999 - 11 31/32");
        QCOMPARE(field.DecInch(), 9999 * 12 + 11 + 31.0 / 32);
        // At 16ths, 31/32 × 16 = 15.5 rounds up to 16/16, a whole inch. That makes 11 + 1 = 12 in
        // and carries to 10000 ft, which the template cannot show, so the write is refused and
        // RoundTo, the display and the length stay.
        QVERIFY_THROWS_EXCEPTION(ELorvanError, field.SetRoundTo(16));
        QCOMPARE(field.RoundTo(), 32);
        QCOMPARE(Shown(field), std::string("9999 - 11 31/32"));
    }

    // Mended: with "," as the separator the decimal modes show and read it.
    void commaLocaleShowsAndReadsComma() {
        // Overrides the class-wide '.' separator for this test only.
        platform::ScopedDecimalSeparator comma(',');
        ProbedLorvan field;
        field.SetDecInch(66.5);
        field.SetMode(1);
        QCOMPARE(Shown(field), std::string("66     ,5      IN"));
        // The decimal reader takes ',' as the separator when the text is committed.
        field.SetEditText("12     ,25     IN");
        field.CommitText();
        QCOMPARE(field.DecInch(), 12.25);
        field.SetMode(2);
        // 12.25 / 12 = 1.0208333…, shown to six digits as 020833.
        QCOMPARE(Shown(field), std::string("1      ,020833 FT"));
    }

    // Mended: mode 0 without the feet-inch layout shows and reads decimal
    // inches, so what it shows is what it holds.
    void feetInchModeWithoutLayoutReadsWhatItShows() {
        // In mode 0 with InpLorvan false, the control shows and reads decimal inches. Turning the
        // layout back on restores feet and inches.
        ProbedLorvan field;
        field.SetDecInch(66.5);
        field.SetInpLorvan(false);
        QCOMPARE(Shown(field), std::string("66     .5      IN"));
        field.CommitText();
        QCOMPARE(field.DecInch(), 66.5);
        field.SetInpLorvan(true);
        QCOMPARE(Shown(field), std::string("   5 -  6  1/ 2"));
    }

    // Under a mask of the embedder's own, or none, a decimal text that is no
    // number is refused as a conversion, and one beyond the largest double
    // (in inches) as an overflow, as the decimal reader throws them: not as
    // a refused entry, and nothing changes.
    void decimalTextsThatAreNoNumberAreRefusedAsTheReaderRefusesThem() {
        // The spy is created before the first write, so it counts that write's announcement as
        // well.
        ProbedLorvan field;
        QSignalSpy announced(&field, &TMaskLorvan::DecInchChanged);
        field.SetDecInch(66.5);
        field.SetMode(1);
        // Drops the mask, so SetText goes straight through the decimal reader.
        field.SetEditMask("");
        QCOMPARE(field.DecInch(), 66.5);
        try {
            // "1.2.3" is no number, so the reader's conversion error comes through unchanged.
            field.SetText("1.2.3");
            QFAIL("not refused");
        } catch (const platform::EConvertError& refusal) {
            QCOMPARE(refusal.Message(), std::string("'1.2.3' is not a valid floating point value"));
        }
        // Committing the same text is refused in the same way.
        QVERIFY_THROWS_EXCEPTION(platform::EConvertError, field.CommitText());
        // 1e400 is past the largest double, so the reader's overflow error comes through.
        QVERIFY_THROWS_EXCEPTION(platform::EOverflow, field.SetText("1e400"));
        QCOMPARE(field.DecInch(), 66.5);
        field.SetMode(2);
        // Clears the mask that SetMode(2) put in place.
        field.SetEditMask("");
        QCOMPARE(field.DecInch(), 66.5);
        // Feet enough for a double, but not their inches.
        QVERIFY_THROWS_EXCEPTION(platform::EOverflow, field.SetText("1e308"));
        QVERIFY_THROWS_EXCEPTION(platform::EOverflow, field.CommitText());
        // Inches enough for a double, but beyond the display: a refused
        // entry, dropped while the text changes and refused on leaving.
        field.SetMode(1);
        field.SetEditMask("");
        // 1e308 in is a finite double but far past 10000 ft. It is dropped while the text changes
        // and refused only when committed.
        field.SetText("1e308");
        QCOMPARE(field.DecInch(), 66.5);
        try {
            field.CommitText();
            QFAIL("not refused");
        } catch (const ELorvanError& refusal) {
            QCOMPARE(refusal.Message(),
                     std::string("Length must be more than -1000 feet and less than 10000 feet"));
        }
        QCOMPARE(field.DecFt(), 66.5 / 12);
        // Only the first SetDecInch(66.5) was announced; none of the refused texts changed the
        // length.
        QCOMPARE(announced.size(), 1);
    }

    // Writing DecFt 0 rewrites the display even when the length is 0 already.
    void writingZeroFeetAlwaysRefreshes() {
        // A zero write in feet also rewrites the display when the length held is already 0.
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(0);
        w.field->setCursorPosition(10);
        // A denominator of 0 is refused, so the field keeps its zero length while the typed text
        // stays on screen.
        QTest::keyClicks(w.field, "0 0 3/0"); // 3/0: refused, so the length stays 0
        QCOMPARE(Shown(*w.field), std::string("0___ - 0_ 3_/0_"));
        QCOMPARE(w.field->DecInch(), 0.0);
        // The length is 0, yet this write replaces the refused text with the text of zero.
        w.field->SetDecFt(0);
        QCOMPARE(Shown(*w.field), std::string("   0 -  0  0/ 0"));
    }

    // Every refusal of a writer: ELorvanError, and the length, RoundTo, Mode
    // and the display exactly as they were.
    void writersRefuseWithoutChangingAnything_data() {
        // Each mode from 0 to 2 gets the same 13 refusals: five RoundTo values, three inch lengths
        // and five feet lengths, 39 rows in all. Rows carry the expected message text: DBL_MAX
        // counts as out of range, and only infinity gets the finite-number message.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        const QString roundToLow = "RoundTo must be at least 1";
        const QString roundToHigh = "RoundTo must be at most 99";
        const QString range = "Length must be more than -1000 feet and less than 10000 feet";
        const QString finite = "Length must be a finite number";
        const double max = std::numeric_limits<double>::max();
        for (int mode : {0, 1, 2}) {
            // QTest::newRow returns a reference. A lambda with a deduced return type would return
            // by value, so it returns the row's address, and each use dereferences it.
            const auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(QString("%1 mode %2").arg(name).arg(mode)));
            };
            *row("RoundTo 100") << QByteArray("RoundTo") << QVariant(100) << mode << roundToHigh;
            *row("RoundTo 1000") << QByteArray("RoundTo") << QVariant(1000) << mode << roundToHigh;
            *row("RoundTo INT_MAX")
                << QByteArray("RoundTo") << QVariant(std::numeric_limits<int>::max()) << mode
                << roundToHigh;
            *row("RoundTo 0") << QByteArray("RoundTo") << QVariant(0) << mode << roundToLow;
            *row("RoundTo INT_MIN")
                << QByteArray("RoundTo") << QVariant(std::numeric_limits<int>::min()) << mode
                << roundToLow;
            *row("DecInch DBL_MAX") << QByteArray("DecInch") << QVariant(max) << mode << range;
            *row("DecInch -DBL_MAX") << QByteArray("DecInch") << QVariant(-max) << mode << range;
            *row("DecInch 1e300") << QByteArray("DecInch") << QVariant(1e300) << mode << range;
            *row("DecFt DBL_MAX") << QByteArray("DecFt") << QVariant(max) << mode << range;
            *row("DecFt -DBL_MAX") << QByteArray("DecFt") << QVariant(-max) << mode << range;
            *row("DecFt 1e300") << QByteArray("DecFt") << QVariant(1e300) << mode << range;
            *row("DecFt 10000") << QByteArray("DecFt") << QVariant(10000.0) << mode << range;
            *row("DecFt infinity")
                << QByteArray("DecFt") << QVariant(std::numeric_limits<double>::infinity()) << mode
                << finite;
        }
    }
    // The field holds 66 17/32 at 32nds in the row's mode when the refused write is tried.
    void writersRefuseWithoutChangingAnything() {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(int, mode);
        QFETCH(QString, message);
        ProbedLorvan field;
        field.SetRoundTo(32);
        field.SetDecInch(66.53125);
        field.SetMode(mode);
        const std::string shown = Shown(field);
        // Stays empty if nothing is thrown, so a write that is accepted fails the message check
        // below.
        QString thrown;
        try {
            if (property == "RoundTo")
                field.SetRoundTo(value.toInt());
            else if (property == "DecInch")
                field.SetDecInch(value.toDouble());
            else
                field.SetDecFt(value.toDouble());
        } catch (const ELorvanError& e) {
            thrown = QString::fromStdString(e.Message());
        }
        // After the refusal, the length in both units, RoundTo, Mode and the display must all
        // match what they were before.
        QCOMPARE(thrown, message);
        QCOMPARE(field.DecInch(), 66.53125);
        QCOMPARE(field.DecFt(), 66.53125 / 12);
        QCOMPARE(field.RoundTo(), 32);
        QCOMPARE(field.Mode(), mode);
        QCOMPARE(Shown(field), shown);
    }

    // Once refused, RoundTo 100 leaves nothing behind: the next writes round
    // under the RoundTo still held.
    void refusedRoundToLeavesTheNextWritesAlone() {
        // A refused RoundTo leaves the held value of 16 in effect for the writes that follow.
        ProbedLorvan field;
        QVERIFY_THROWS_EXCEPTION(ELorvanError, field.SetRoundTo(100));
        // This first write makes the next one differ from the length held, so the display is
        // rewritten.
        field.SetDecInch(0.5);
        // At 16ths, 0.01 × 16 = 0.16 rounds to 0.
        field.SetDecInch(0.01);
        QCOMPARE(field.DecInch(), 0.0);
        QCOMPARE(Shown(field), std::string("   0 -  0  0/ 0"));
        field.SetRoundTo(99);
        // At 99ths, 0.01 × 99 = 0.99 rounds to 1, so the display shows 1/99.
        field.SetDecInch(0.01);
        QCOMPARE(Shown(field), std::string("   0 -  0  1/99"));
    }

    // The mode after any value is that value plus one; the largest wraps.
    void nextModeOfAnyValue_data() {
        // Modes step by one: 3 goes to 4 and INT_MIN to INT_MIN + 1. Two values do not: 2 goes
        // back to 0 and -1 goes to 0. INT_MAX wraps to INT_MIN.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("next");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("2") << 2 << 0;
        QTest::newRow("3") << 3 << 4;
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("INT_MIN") << std::numeric_limits<int>::min()
                                 << std::numeric_limits<int>::min() + 1;
        QTest::newRow("INT_MAX") << std::numeric_limits<int>::max()
                                 << std::numeric_limits<int>::min();
    }
    void nextModeOfAnyValue() {
        QFETCH(int, mode);
        QFETCH(int, next);
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetMode(mode);
        // A right click inside the field moves it to the next mode.
        QTest::mouseClick(w.field, Qt::RightButton, Qt::NoModifier, QPoint(8, 5));
        QCOMPARE(w.field->Mode(), next);
    }

    // setProperty returns true only when the name is a writable property, so each check shows the
    // property reaches the control's writer.
    void qtPropertiesReachTheWriters() {
        ProbedLorvan field;
        QVERIFY(field.setProperty("DecInch", 66.5));
        // DecFt is read back through the property system as the written inches divided by 12.
        QCOMPARE(field.property("DecFt").toDouble(), 66.5 / 12);
        QVERIFY(field.setProperty("Mode", 1));
        QCOMPARE(Shown(field), std::string("66     .5      IN"));
        QVERIFY(field.setProperty("RoundTo", 32));
        QCOMPARE(field.property("RoundTo").toInt(), 32);
        QVERIFY(field.setProperty("InpLorvan", false));
        QCOMPARE(field.property("InpLorvan").toBool(), false);
        QCOMPARE(field.property("ShowFeet").toBool(), true);
        QVERIFY(field.setProperty("ShowFeet", false));
        QCOMPARE(field.ShowFeet(), false);
    }

    // DecInchChanged comes once, with the new length, whenever the length
    // held changes, by whatever path; never when it stays. OnChange goes on
    // as it always has: once for each edit of the text that reads.
    void decInchChangedFollowsTheLengthHeld_data() {
        // arrange runs before the spy and the change count are reset, so only act is counted. Each
        // row gives the announcements expected, the final length and the OnChange count.
        QTest::addColumn<FieldAction>("arrange");
        QTest::addColumn<FieldAction>("act");
        QTest::addColumn<int>("announced");
        QTest::addColumn<double>("inches");
        QTest::addColumn<int>("changes");
        const FieldAction none = [](ControlWindow&) {};
        // 66 17/32 in held, shown to the nearest tenth of an inch as 66 1/2
        // in: the display reads as another length than the one held.
        const FieldAction coarser = OnField([](ProbedLorvan& f) {
            f.SetRoundTo(32);
            f.SetDecInch(66.53125);
            f.SetRoundTo(10);
        });
        const FieldAction decimalInches = OnField([](ProbedLorvan& f) { f.SetMode(1); });
        const FieldAction rightClick = [](ControlWindow& w) {
            QTest::mouseClick(w.field, Qt::RightButton, Qt::NoModifier, QPoint(8, 5));
        };
        // Tab moves the focus to the window's other widget, which makes the field read its display
        // back.
        const FieldAction leave = [](ControlWindow& w) {
            QTest::keyClick(w.field, Qt::Key_Tab);
            QVERIFY(w.other->hasFocus());
        };

        QTest::newRow("SetDecInch another length")
            << none << OnField([](ProbedLorvan& f) { f.SetDecInch(30); }) << 1 << 30.0 << 0;
        QTest::newRow("SetDecInch the length held")
            << none << OnField([](ProbedLorvan& f) { f.SetDecInch(66.5); }) << 0 << 66.5 << 0;
        // 66.53 rounds at 16ths to 66.5, the length held, so nothing is announced.
        QTest::newRow("SetDecInch rounding to the length held")
            << none << OnField([](ProbedLorvan& f) { f.SetDecInch(66.53); }) << 0 << 66.5 << 0;
        QTest::newRow("SetDecInch refused") << none << OnField([](ProbedLorvan& f) {
            QVERIFY_THROWS_EXCEPTION(ELorvanError, f.SetDecInch(1e300));
        }) << 0 << 66.5 << 0;
        // Zero written over zero rewrites the display but announces nothing.
        QTest::newRow("SetDecInch zero over zero")
            << OnField([](ProbedLorvan& f) { f.SetDecInch(0); })
            << OnField([](ProbedLorvan& f) { f.SetDecInch(0); }) << 0 << 0.0 << 0;
        QTest::newRow("SetDecFt another length")
            << none << OnField([](ProbedLorvan& f) { f.SetDecFt(2.5); }) << 1 << 30.0 << 0;
        QTest::newRow("SetDecFt the length held")
            << none << OnField([](ProbedLorvan& f) { f.SetDecFt(66.5 / 12); }) << 0 << 66.5 << 0;
        QTest::newRow("SetRoundTo finer")
            << none << OnField([](ProbedLorvan& f) { f.SetRoundTo(32); }) << 0 << 66.5 << 0;
        // A RoundTo change does not round the stored length, so 66.53125 stays and is not
        // announced.
        QTest::newRow("SetRoundTo coarser than the length held")
            << coarser << OnField([](ProbedLorvan& f) { f.SetRoundTo(16); }) << 0 << 66.53125 << 0;
        QTest::newRow("SetMode") << none << OnField([](ProbedLorvan& f) { f.SetMode(2); }) << 0
                                 << 66.5 << 0;
        // 2 ft 6 1/4 in = 30.25 in. Parsing changes the length, so it is announced but raises no
        // OnChange.
        QTest::newRow("ParseFeetAndInches another length")
            << none << OnField([](ProbedLorvan& f) { f.ParseFeetAndInches("   2 -  6  1/ 4"); })
            << 1 << 30.25 << 0;
        QTest::newRow("ParseFeetAndInches the length held")
            << none << OnField([](ProbedLorvan& f) { f.ParseFeetAndInches("   5 -  6  1/ 2"); })
            << 0 << 66.5 << 0;
        QTest::newRow("SetInpLorvan")
            << none << OnField([](ProbedLorvan& f) { f.SetInpLorvan(false); }) << 0 << 66.5 << 0;
        const FieldAction withoutFeet = OnField([](ProbedLorvan& f) { f.SetShowFeet(false); });
        QTest::newRow("SetShowFeet") << none << withoutFeet << 0 << 66.5 << 0;
        QTest::newRow("SetShowFeet back")
            << withoutFeet << OnField([](ProbedLorvan& f) { f.SetShowFeet(true); }) << 0 << 66.5
            << 0;
        // Hiding the feet only redraws the display, so the length is not re-read from the rounded
        // text.
        QTest::newRow("SetShowFeet over a length the display rounds")
            << coarser << withoutFeet << 0 << 66.53125 << 0;
        // "    66  1/ 2": the inches in positions 1-6, the fraction from 8.
        QTest::newRow("typing an inch without feet")
            << withoutFeet << TypeAt(5, "7") << 1 << 67.5 << 1;
        // Place 7 is the first numerator digit: 9/2 is refused, so nothing changes.
        QTest::newRow("typing a refused entry without feet")
            << withoutFeet << TypeAt(7, "9") << 0 << 66.5 << 0;
        // A pasted written length is read as 5 × 12 + 2 = 62 in.
        QTest::newRow("pasting a written length without feet")
            << withoutFeet << Paste("5' 2\"") << 1 << 62.0 << 1;
        QTest::newRow("pasting the display without feet")
            << withoutFeet << Paste("   -66  1/ 4") << 1 << -66.25 << 1;
        QTest::newRow("step up an inch without feet")
            << withoutFeet << KeyAt(3, Qt::Key_Up) << 1 << 67.5 << 1;
        // One step down in the fraction is one sixteenth: 66.5 - 0.0625 = 66.4375.
        QTest::newRow("step down the fraction without feet")
            << withoutFeet << KeyAt(10, Qt::Key_Down) << 1 << 66.4375 << 1;
        // The right click leaves the length as it is, so nothing is announced.
        QTest::newRow("right click without feet") << withoutFeet << rightClick << 0 << 66.5 << 0;
        // 5 ft 7 1/2 in.
        QTest::newRow("typing an inch") << none << TypeAt(8, "7") << 1 << 67.5 << 1;
        // 16 inches.
        QTest::newRow("typing a refused entry") << none << TypeAt(7, "1") << 0 << 66.5 << 0;
        // 66.55 in, to the nearest 1/16: 66 9/16.
        QTest::newRow("typing decimal inches")
            << decimalInches << TypeAt(9, "5") << 1 << 66.5625 << 1;
        // 66.50 in.
        QTest::newRow("typing the length held in other characters")
            << decimalInches << TypeAt(9, "0") << 0 << 66.5 << 1;
        // The arranged typing holds 67.5; undo brings back 66.5, which counts as a change of the
        // length.
        QTest::newRow("undo") << TypeAt(8, "7") << KeyAt(8, Qt::Key_Z, Qt::ControlModifier) << 1
                              << 66.5 << 1;
        QTest::newRow("pasting a written length") << none << Paste("5' 2\"") << 1 << 62.0 << 1;
        // The pasted text reads as 66.5, the length held: no announcement and no edit counted.
        QTest::newRow("pasting the length held") << none << Paste("5' 6 1/2\"") << 0 << 66.5 << 0;
        QTest::newRow("step up an inch") << none << KeyAt(kInchSlot, Qt::Key_Up) << 1 << 67.5 << 1;
        // One step down in the feet place takes off 12 in: 66.5 - 12 = 54.5.
        QTest::newRow("step down a foot")
            << none << KeyAt(kFeetSlot, Qt::Key_Down) << 1 << 54.5 << 1;
        QTest::newRow("right click over the length held") << none << rightClick << 0 << 66.5 << 0;
        // The right click takes in the displayed 66 1/2, which differs from the stored 66 17/32,
        // so it announces without any text edit.
        QTest::newRow("right click taking in another length")
            << coarser << rightClick << 1 << 66.5 << 0;
        QTest::newRow("leaving over the length held") << none << leave << 0 << 66.5 << 0;
        // Leaving takes in the displayed length just as the right click does.
        QTest::newRow("leaving taking in another length") << coarser << leave << 1 << 66.5 << 0;
        // The typing and the writer each announce, 2 in all; only the typing raises OnChange.
        QTest::newRow("typing, then a writer")
            << none << Then(TypeAt(8, "7"), OnField([](ProbedLorvan& f) { f.SetDecInch(12); })) << 2
            << 12.0 << 1;
    }
    void decInchChangedFollowsTheLengthHeld() {
        QFETCH(FieldAction, arrange);
        QFETCH(FieldAction, act);
        QFETCH(int, announced);
        QFETCH(double, inches);
        QFETCH(int, changes);
        ControlWindow w;
        w.ShowWithFocus();
        // Every row starts from 66.5 in the feet-inch mode.
        w.field->SetDecInch(66.5);
        arrange(w);
        QSignalSpy spy(w.field, &TMaskLorvan::DecInchChanged);
        // Resets the fixture's OnChange count after arrange.
        w.field->changes = 0;
        act(w);
        QCOMPARE(spy.size(), announced);
        QCOMPARE(w.field->DecInch(), inches);
        QCOMPARE(w.field->changes, changes);
        if (announced > 0)
            QCOMPARE(spy.last().at(0).toDouble(), inches);
    }

    // A slot of DecInchChanged finds the field done: the display shows the
    // new length and DecFt agrees.
    void decInchChangedComesWithTheFieldUpToDate() {
        // The slot reads the display and DecFt while the signal is still being sent, so both must
        // be updated before it is emitted.
        ProbedLorvan field;
        std::string shown;
        double feet = 0;
        QObject::connect(&field, &TMaskLorvan::DecInchChanged, [&](double) {
            shown = Shown(field);
            feet = field.DecFt();
        });
        field.SetDecInch(30.25);
        QCOMPARE(shown, std::string("   2 -  6  1/ 4"));
        QCOMPARE(feet, 30.25 / 12);
    }

    // On an edit of the text the length is announced first, then the edit.
    void decInchChangedComesBeforeOnChange() {
        // On a keyed edit, DecInchChanged has to be heard before OnChange.
        ControlWindow w;
        w.ShowWithFocus();
        w.field->SetDecInch(66.5);
        QStringList heard;
        QObject::connect(w.field, &TMaskLorvan::DecInchChanged,
                         [&](double) { heard << "DecInchChanged"; });
        QObject::connect(w.field, &TMaskEdit::OnChange, [&] { heard << "OnChange"; });
        w.field->setCursorPosition(kInchSlot);
        QTest::keyClick(w.field, Qt::Key_7);
        QCOMPARE(heard, QStringList({"DecInchChanged", "OnChange"}));
    }

    // QDataWidgetMapper's addMapping without a property name uses the widget's user property, so
    // DecInch must be that property, and its notify signal must be DecInchChanged(double).
    void decInchIsTheUserPropertyAndNotifies() {
        ProbedLorvan field;
        const QMetaProperty user = field.metaObject()->userProperty();
        QCOMPARE(user.name(), "DecInch");
        QVERIFY(user.hasNotifySignal());
        QCOMPARE(user.notifySignal().methodSignature(), QByteArray("DecInchChanged(double)"));
    }

    // A form bound to a model: the mapper finds the length through the user
    // property, shows each row's length and writes the typed one back.
    void dataWidgetMapperMapsAColumnOfInches() {
        QStandardItemModel model(2, 1);
        model.setData(model.index(0, 0), 66.5);
        model.setData(model.index(1, 0), 30.25);
        ControlWindow w;
        QDataWidgetMapper mapper;
        mapper.setModel(&model);
        // With ManualSubmit, the model is written only by the explicit submit below.
        mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
        mapper.addMapping(w.field, 0);
        w.ShowWithFocus();
        mapper.toFirst();
        QCOMPARE(w.field->DecInch(), 66.5);
        QCOMPARE(Shown(*w.field), std::string("   5 -  6  1/ 2"));
        mapper.toNext();
        QCOMPARE(Shown(*w.field), std::string("   2 -  6  1/ 4"));

        w.field->setCursorPosition(kInchSlot);
        // The inch place of 2 ft 6 1/4 in becomes 9: 24 + 9 + 0.25 = 33.25.
        QTest::keyClick(w.field, Qt::Key_9); // 2 ft 9 1/4 in
        QVERIFY(mapper.submit());
        const QVariant written = model.data(model.index(1, 0));
        // The mapper writes the user property's type, so the model holds a double.
        QCOMPARE(written.metaType(), QMetaType::fromType<double>());
        QCOMPARE(written.toDouble(), 33.25);
        // The submit writes only the current row.
        QCOMPARE(model.data(model.index(0, 0)).toDouble(), 66.5);

        // A length the model takes in meanwhile shows at once.
        model.setData(model.index(1, 0), 12.0);
        QCOMPARE(Shown(*w.field), std::string("   1 -  0  0/ 0"));
    }

    // Submitting as the focus leaves: the typed length reaches the model.
    void dataWidgetMapperSubmitsOnLeaving() {
        // The default submit policy is AutoSubmit, which writes back when the mapped widget loses
        // focus.
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), 66.5);
        ControlWindow w;
        QDataWidgetMapper mapper;
        mapper.setModel(&model);
        mapper.addMapping(w.field, 0);
        mapper.toFirst();
        w.ShowWithFocus();
        w.field->setCursorPosition(kInchSlot);
        QTest::keyClick(w.field, Qt::Key_7); // 5 ft 7 1/2 in
        // Typing alone does not write the model.
        QCOMPARE(model.data(model.index(0, 0)).toDouble(), 66.5);
        // Clicking the plain widget takes the focus, and the mapper submits 67.5.
        QTest::mouseClick(w.plain, Qt::LeftButton);
        QVERIFY(w.plain->hasFocus());
        QCOMPARE(model.data(model.index(0, 0)).toDouble(), 67.5);
    }

    // The modes by name, for code and for Qt's meta-object; Mode itself
    // stays an int.
    void modeNamesAreAMetaEnum() {
        // fromType needs the enum registered with Q_ENUM; isScoped checks that it is an enum
        // class.
        const QMetaEnum modes = QMetaEnum::fromType<TMaskLorvan::LorvanMode>();
        QVERIFY(modes.isValid());
        QVERIFY(modes.isScoped());
        QCOMPARE(modes.enclosingMetaObject(), &TMaskLorvan::staticMetaObject);
        const char* const names[] = {"FeetInches", "DecimalInches", "DecimalFeet"};
        QCOMPARE(modes.keyCount(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(modes.key(i), names[i]);
            QCOMPARE(modes.value(i), i);
        }
        ProbedLorvan field;
        const QMetaObject* meta = field.metaObject();
        const QMetaProperty mode = meta->property(meta->indexOfProperty("Mode"));
        // The Mode property stays an int, so the enum is cast for SetMode.
        QCOMPARE(mode.metaType(), QMetaType::fromType<int>());
        field.SetDecInch(66.5);
        // DecimalFeet has value 2, so the display shows decimal feet.
        field.SetMode(static_cast<int>(TMaskLorvan::LorvanMode::DecimalFeet));
        QCOMPARE(Shown(field), std::string("5      .541666 FT"));
    }

    // QLineEdit's inputMask, maxLength and text, hidden from Designer, read
    // and write exactly as QLineEdit's own functions do on the same field.
    void lineEditPropertiesActAsQLineEdit_data() {
        // Each row sets one QLineEdit property by name on one field and calls the QLineEdit
        // function directly on another, then compares the two.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("inputMask") << QByteArray("inputMask") << QVariant(QString("99"));
        QTest::newRow("maxLength") << QByteArray("maxLength") << QVariant(5);
        QTest::newRow("text") << QByteArray("text") << QVariant(QString("   1 -  2  3/ 4"));
    }
    void lineEditPropertiesActAsQLineEdit() {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);
        ProbedLorvan byName;
        ProbedLorvan direct;
        byName.SetDecInch(66.5);
        direct.SetDecInch(66.5);
        QVERIFY(byName.setProperty(name.constData(), value));
        // Called through a QLineEdit reference, these go to QLineEdit's own functions, not to any
        // that TMaskLorvan declares with the same name.
        QLineEdit& line = direct;
        if (name == "inputMask")
            line.setInputMask(value.toString());
        else if (name == "maxLength")
            line.setMaxLength(value.toInt());
        else
            line.setText(value.toString());
        QCOMPARE(byName.property(name.constData()), direct.property(name.constData()));
        QCOMPARE(byName.inputMask(), direct.inputMask());
        QCOMPARE(byName.maxLength(), direct.maxLength());
        QCOMPARE(byName.text(), direct.text());
        QCOMPARE(Shown(byName), Shown(direct));
        // Both paths must leave the same display and the same length.
        QCOMPARE(byName.DecInch(), direct.DecInch());

        const QMetaObject* meta = byName.metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
        // The property is declared again on TMaskLorvan, not designable and not the user property,
        // so DecInch stays the user property.
        QCOMPARE(property.enclosingMetaObject(), &TMaskLorvan::staticMetaObject);
        QVERIFY(!property.isDesignable());
        QVERIFY(!property.isUser());
    }
};

int main(int argc, char** argv) {
    // TApplication is constructed before the test object, as the widgets need; qExec then runs
    // each private slot, feeding the ones that have a _data function one row at a time.
    TApplication app(argc, argv);
    MaskLorvanPropertiesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mask_lorvan_properties_test.moc"
