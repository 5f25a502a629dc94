// Writes and entries the control refuses, heard through Refused: the Try
// writers and the meta-object system's property writes refuse without
// throwing and change nothing, the Set* writers still throw, and leaving the
// field with a refused entry announces the text of the box that reports it.
#include "control_fixture.h"
#include "message_box_watcher.h"

#include "lengthedit/core/lorvan_error.h"
#include "platform/exceptions.h"
#include "platform/regional_settings.h"
#include "platform/widgets/application.h"

#include <QApplication>
#include <QDataWidgetMapper>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <exception>
#include <functional>
#include <limits>

namespace {

using FieldAction = std::function<void(TMaskLorvan&)>;

// NaN and infinity are the non-finite inputs that the DecInch, DecFt, Minimum and Maximum rows and
// the property rows feed to the writers.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Everything a refused write must leave as it was, as one text.
QString StateOf(const TMaskLorvan& field) {
    // Seventeen significant digits are enough to tell any two doubles apart, so a refused write
    // that moved a length by even its last bit would still change the text.
    const auto number = [](double value) { return QString::number(value, 'g', 17); };
    return QStringList{
        number(field.DecInch()),
        number(field.DecFt()),
        field.EditText(),
        field.EditMask(),
        QString::number(field.Mode()),
        QString::number(field.RoundTo()),
        number(field.Minimum()),
        number(field.Maximum()),
        field.InpLorvan() ? QStringLiteral("InpLorvan") : QStringLiteral("no InpLorvan"),
        field.ShowFeet() ? QStringLiteral("ShowFeet") : QStringLiteral("no ShowFeet")}
        .join(QStringLiteral(" | "));
}

// The message `action` throws, or nothing when it throws none.
std::optional<QString> ThrownMessage(TMaskLorvan& field, const FieldAction& action) {
    // Only platform::Exception is caught here; any other exception leaves this function and fails
    // the test that called it.
    try {
        action(field);
    } catch (const platform::Exception& refusal) {
        // The message is read as Latin-1, so the text compared with Refused's argument is the
        // exception's own message character for character.
        return QString::fromLatin1(refusal.Message());
    }
    // No exception means the writer took the value; the callers treat that as a failed row.
    return std::nullopt;
}

// The lengths DecInchChanged announced.
QList<double> Announced(const QSignalSpy& lengths) {
    QList<double> announced;
    // Each recorded emission holds its arguments in order; the first is the length in inches.
    for (const QList<QVariant>& arguments : lengths)
        announced << arguments.first().toDouble();
    return announced;
}

} // namespace

// FieldAction must be a registered metatype to serve as a QTest column and to be read back with
// QFETCH.
Q_DECLARE_METATYPE(FieldAction)

class MaskLorvanRefusedTest : public QObject {
    Q_OBJECT

private:
    // The texts below are written with a point.
    platform::ScopedDecimalSeparator FPoint{'.'};

    // Values are streamed in the same order as the addColumn calls in the data function; a
    // different order would put lambdas in the wrong columns.
    static void AddWrite(const char* name, const FieldAction& arrange, const FieldAction& set,
                         const FieldAction& trySet, const QString& message) {
        QTest::newRow(name) << arrange << set << trySet << message;
    }

private slots:
    // Each row: how the field is set up, the throwing writer, the Try writer
    // with the same value, and the message both give.
    void refusedTryWriteAnnouncesTheWritersMessage_data() {
        // Each column holds a lambda, so a row can set up the field, throw, or try without any
        // shared state between rows.
        QTest::addColumn<FieldAction>("arrange");
        QTest::addColumn<FieldAction>("set");
        QTest::addColumn<FieldAction>("trySet");
        QTest::addColumn<QString>("message");
        // For rows whose refusal does not depend on a held length, the field keeps its defaults.
        const FieldAction none = [](TMaskLorvan&) {};
        // 66.5 inches gives every row a known length to keep, so a refused write that cleared or
        // moved it would show in StateOf.
        const FieldAction held = [](TMaskLorvan& f) { f.SetDecInch(66.5); };
        const QString notFinite = QStringLiteral("Length must be a finite number");
        // Shared by every row whose length falls outside the span the display can show, whatever
        // the cause.
        const QString outOfRange =
            QStringLiteral("Length must be more than -1000 feet and less than 10000 feet");
        AddWrite(
            "DecInch NaN", held, [](TMaskLorvan& f) { f.SetDecInch(kNaN); },
            [](TMaskLorvan& f) { f.TrySetDecInch(kNaN); }, notFinite);
        AddWrite(
            "DecInch infinite", held, [](TMaskLorvan& f) { f.SetDecInch(-kInfinity); },
            [](TMaskLorvan& f) { f.TrySetDecInch(-kInfinity); }, notFinite);
        // 200000 inches is about 16667 feet, past the 10000-foot limit in the message.
        AddWrite(
            "DecInch beyond the display", held, [](TMaskLorvan& f) { f.SetDecInch(200000.0); },
            [](TMaskLorvan& f) { f.TrySetDecInch(200000.0); }, outOfRange);
        AddWrite(
            "DecFt NaN", held, [](TMaskLorvan& f) { f.SetDecFt(kNaN); },
            [](TMaskLorvan& f) { f.TrySetDecFt(kNaN); }, notFinite);
        // 1e308 feet times 12 is too large for a double, so the inches overflow; the expected
        // refusal is still the range message, not the finite one.
        AddWrite(
            "DecFt whose inches overflow", held, [](TMaskLorvan& f) { f.SetDecFt(1e308); },
            [](TMaskLorvan& f) { f.TrySetDecFt(1e308); }, outOfRange);
        // The two RoundTo rows check each end of the accepted range, 1 and 99, with the first
        // value outside it.
        AddWrite(
            "RoundTo 0", held, [](TMaskLorvan& f) { f.SetRoundTo(0); },
            [](TMaskLorvan& f) { f.TrySetRoundTo(0); },
            QStringLiteral("RoundTo must be at least 1"));
        AddWrite(
            "RoundTo 100", held, [](TMaskLorvan& f) { f.SetRoundTo(100); },
            [](TMaskLorvan& f) { f.TrySetRoundTo(100); },
            QStringLiteral("RoundTo must be at most 99"));
        // 9999' 11 31/32" carried by 1/16 into a foot the template lacks.
        AddWrite(
            "RoundTo carrying beyond the display",
            [](TMaskLorvan& f) {
                // RoundTo 32 is set first so that 31/32 is a step the field can hold without
                // rounding the length below.
                f.SetRoundTo(32);
                // This is 9999 feet 11 31/32 inches. Moving to RoundTo 16 rounds 31/32 up to
                // 32/32, carrying to 120000 inches, which is 10000 feet and is refused.
                f.SetDecInch(119999.0 + 31.0 / 32.0);
            },
            [](TMaskLorvan& f) { f.SetRoundTo(16); }, [](TMaskLorvan& f) { f.TrySetRoundTo(16); },
            outOfRange);
        AddWrite(
            "Minimum NaN", none, [](TMaskLorvan& f) { f.SetMinimum(kNaN); },
            [](TMaskLorvan& f) { f.TrySetMinimum(kNaN); },
            QStringLiteral("Minimum must be a number"));
        AddWrite(
            "Maximum NaN", none, [](TMaskLorvan& f) { f.SetMaximum(kNaN); },
            [](TMaskLorvan& f) { f.TrySetMaximum(kNaN); },
            QStringLiteral("Maximum must be a number"));
        // A Minimum of 1/16 inch puts 0 below it, and the expected message shows the bound in the
        // field's own fractional form.
        AddWrite(
            "DecInch below Minimum", [](TMaskLorvan& f) { f.SetMinimum(1.0 / 16.0); },
            [](TMaskLorvan& f) { f.SetDecInch(0.0); }, [](TMaskLorvan& f) { f.TrySetDecInch(0.0); },
            QStringLiteral("The length must be at least 1/16\"."));
        // A Maximum of 96 inches shows as 8' 0"; DecFt 9 is 108 inches, above it.
        AddWrite(
            "DecFt above Maximum", [](TMaskLorvan& f) { f.SetMaximum(96.0); },
            [](TMaskLorvan& f) { f.SetDecFt(9.0); }, [](TMaskLorvan& f) { f.TrySetDecFt(9.0); },
            QStringLiteral("The length must be at most 8' 0\"."));
        // The length held, kept when the bound moved past it, is refused when
        // it is written again.
        AddWrite(
            "DecInch held beyond a moved Maximum",
            [](TMaskLorvan& f) {
                // The length is taken first; the lower Maximum is set after it and keeps it, so
                // only the later write of the same value meets the bound.
                f.SetDecInch(66.5);
                // 60 inches is the 5' 0" in the expected message, below the held 66.5.
                f.SetMaximum(60.0);
            },
            [](TMaskLorvan& f) { f.SetDecInch(66.5); },
            [](TMaskLorvan& f) { f.TrySetDecInch(66.5); },
            QStringLiteral("The length must be at most 5' 0\"."));
    }
    void refusedTryWriteAnnouncesTheWritersMessage() {
        QFETCH(FieldAction, arrange);
        QFETCH(FieldAction, set);
        QFETCH(FieldAction, trySet);
        QFETCH(QString, message);
        // The throwing writer on a field set up the same way says what the
        // refusal is.
        TMaskLorvan thrower;
        // The throwing writer runs on its own field, so whatever it leaves behind cannot reach the
        // field the Try writer is checked on.
        arrange(thrower);
        const std::optional<QString> thrown = ThrownMessage(thrower, set);
        // A writer that takes the value makes the row wrong, not the Try writer, so the test stops
        // here with that reason.
        QVERIFY2(thrown.has_value(), "the writer took the value");
        QCOMPARE(*thrown, message);

        TMaskLorvan field;
        arrange(field);
        // The state is taken after arrange and before the spies, so only the Try write is compared
        // against it.
        const QString before = StateOf(field);
        QSignalSpy refusals(&field, &TMaskLorvan::Refused);
        QSignalSpy lengths(&field, &TMaskLorvan::DecInchChanged);
        // OnChange belongs to the masked-edit base; a refused write must raise no edit-level
        // change either.
        QSignalSpy changes(&field, &TMaskEdit::OnChange);
        // Any exception escaping the Try writer, of any type, turns into a test failure instead of
        // ending the run.
        try {
            trySet(field);
        } catch (...) {
            QFAIL("the Try writer threw");
        }
        QCOMPARE(refusals.size(), 1);
        // Refused carries the thrown message unchanged, with no full stop added or removed.
        QCOMPARE(refusals.first().first().toString(), *thrown);
        // Together with the two empty spies below, this shows the refusal changed nothing and
        // announced no length or edit.
        QCOMPARE(StateOf(field), before);
        QCOMPARE(lengths.size(), 0);
        QCOMPARE(changes.size(), 0);
    }

    // A value the writer takes, the Try writer takes the same way: the same
    // field afterwards, the same DecInchChanged, and no Refused.
    void acceptedTryWriteActsAsTheWriter_data() {
        QTest::addColumn<FieldAction>("set");
        QTest::addColumn<FieldAction>("trySet");
        QTest::newRow("DecInch") << FieldAction([](TMaskLorvan& f) { f.SetDecInch(66.53); })
                                 << FieldAction([](TMaskLorvan& f) { f.TrySetDecInch(66.53); });
        QTest::newRow("DecFt") << FieldAction([](TMaskLorvan& f) { f.SetDecFt(-5.5); })
                               << FieldAction([](TMaskLorvan& f) { f.TrySetDecFt(-5.5); });
        QTest::newRow("InpLorvan") << FieldAction([](TMaskLorvan& f) { f.SetInpLorvan(false); })
                                   << FieldAction([](TMaskLorvan& f) { f.TrySetInpLorvan(false); });
        QTest::newRow("RoundTo") << FieldAction([](TMaskLorvan& f) { f.SetRoundTo(3); })
                                 << FieldAction([](TMaskLorvan& f) { f.TrySetRoundTo(3); });
        QTest::newRow("Mode") << FieldAction([](TMaskLorvan& f) { f.SetMode(2); })
                              << FieldAction([](TMaskLorvan& f) { f.TrySetMode(2); });
        // The row expects SetMode(7) to take 7 without throwing; a throw here would fail the test
        // rather than be compared.
        QTest::newRow("Mode outside 0 to 2")
            << FieldAction([](TMaskLorvan& f) { f.SetMode(7); })
            << FieldAction([](TMaskLorvan& f) { f.TrySetMode(7); });
        // A Minimum above the Maximum and above the held length is taken by both writers rather
        // than refused.
        QTest::newRow("Minimum above Maximum")
            << FieldAction([](TMaskLorvan& f) { f.SetMinimum(200000.0); })
            << FieldAction([](TMaskLorvan& f) { f.TrySetMinimum(200000.0); });
        QTest::newRow("Maximum") << FieldAction([](TMaskLorvan& f) { f.SetMaximum(12.0); })
                                 << FieldAction([](TMaskLorvan& f) { f.TrySetMaximum(12.0); });
        QTest::newRow("ShowFeet") << FieldAction([](TMaskLorvan& f) { f.SetShowFeet(false); })
                                  << FieldAction([](TMaskLorvan& f) { f.TrySetShowFeet(false); });
    }
    void acceptedTryWriteActsAsTheWriter() {
        QFETCH(FieldAction, set);
        QFETCH(FieldAction, trySet);
        TMaskLorvan written;
        TMaskLorvan tried;
        // Both fields start from the same held length, so any difference afterwards comes from the
        // two writes alone.
        written.SetDecInch(66.5);
        tried.SetDecInch(66.5);
        // QVERIFY checks the starting point; if it failed, a later mismatch would not say which
        // writer caused it.
        QVERIFY(StateOf(written) == StateOf(tried));
        QSignalSpy writtenLengths(&written, &TMaskLorvan::DecInchChanged);
        QSignalSpy triedLengths(&tried, &TMaskLorvan::DecInchChanged);
        QSignalSpy refusals(&tried, &TMaskLorvan::Refused);
        set(written);
        trySet(tried);
        QCOMPARE(StateOf(tried), StateOf(written));
        // Comparing the announced lists checks both the number of DecInchChanged emissions and
        // each length they carried.
        QCOMPARE(Announced(triedLengths), Announced(writtenLengths));
        QCOMPARE(refusals.size(), 0);
    }

    // C++ callers of the Set* writers still get the exception, and nothing
    // is announced: Refused is the Qt-facing way only.
    void setWritersStillThrowAndAnnounceNothing() {
        TMaskLorvan field;
        field.SetDecInch(66.5);
        const QString before = StateOf(field);
        QSignalSpy refusals(&field, &TMaskLorvan::Refused);
        // One case per throwing writer. The mask and text cases throw the platform's mask error
        // rather than ELorvanError.
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError, field.SetDecInch(kNaN));
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError, field.SetDecFt(1e6));
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError, field.SetRoundTo(0));
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError, field.SetMinimum(kNaN));
        QVERIFY_THROWS_EXCEPTION(lengthedit::ELorvanError, field.SetMaximum(kNaN));
        QVERIFY_THROWS_EXCEPTION(platform::EMaskError, field.SetEditMask(QStringLiteral("99\\")));
        // The primes lie outside Latin-1, which the "Text beyond Latin-1" property row names as
        // the reason for refusal.
        QVERIFY_THROWS_EXCEPTION(platform::EMaskError,
                                 field.SetText(QStringLiteral("5\u2032 6\u2033")));
        // Taken after all seven throws: none of them emitted Refused or left a change behind.
        QCOMPARE(refusals.size(), 0);
        QCOMPARE(StateOf(field), before);
    }

    // A write by name, as Designer, a form loader, a mapper or a script
    // makes it: refused with the writer's message, nothing thrown through
    // Qt, nothing changed.
    void propertyWriteIsRefusedWithoutThrowing_data() {
        // setProperty takes the name as a C string, so it is kept as a QByteArray.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<FieldAction>("set");
        QTest::newRow("DecInch NaN") << QByteArray("DecInch") << QVariant(kNaN)
                                     << FieldAction([](TMaskLorvan& f) { f.SetDecInch(kNaN); });
        QTest::newRow("DecInch beyond the display")
            << QByteArray("DecInch") << QVariant(200000.0)
            << FieldAction([](TMaskLorvan& f) { f.SetDecInch(200000.0); });
        QTest::newRow("DecFt infinite")
            << QByteArray("DecFt") << QVariant(kInfinity)
            << FieldAction([](TMaskLorvan& f) { f.SetDecFt(kInfinity); });
        QTest::newRow("RoundTo 0") << QByteArray("RoundTo") << QVariant(0)
                                   << FieldAction([](TMaskLorvan& f) { f.SetRoundTo(0); });
        QTest::newRow("Minimum NaN") << QByteArray("Minimum") << QVariant(kNaN)
                                     << FieldAction([](TMaskLorvan& f) { f.SetMinimum(kNaN); });
        QTest::newRow("Maximum NaN") << QByteArray("Maximum") << QVariant(kNaN)
                                     << FieldAction([](TMaskLorvan& f) { f.SetMaximum(kNaN); });
        QTest::newRow("EditMask unreadable")
            << QByteArray("EditMask") << QVariant(QStringLiteral("99\\"))
            << FieldAction([](TMaskLorvan& f) { f.SetEditMask(QStringLiteral("99\\")); });
        QTest::newRow("Text beyond Latin-1")
            << QByteArray("Text") << QVariant(QStringLiteral("5\u2032 6\u2033"))
            << FieldAction([](TMaskLorvan& f) { f.SetText(QStringLiteral("5\u2032 6\u2033")); });
    }
    void propertyWriteIsRefusedWithoutThrowing() {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, value);
        QFETCH(FieldAction, set);
        TMaskLorvan thrower;
        // The thrower holds the same length as the field below, so the message it throws is the
        // one the property write should announce.
        thrower.SetDecInch(66.5);
        const std::optional<QString> thrown = ThrownMessage(thrower, set);
        QVERIFY2(thrown.has_value(), "the writer took the value");

        TMaskLorvan field;
        field.SetDecInch(66.5);
        const QString before = StateOf(field);
        QSignalSpy refusals(&field, &TMaskLorvan::Refused);
        QSignalSpy lengths(&field, &TMaskLorvan::DecInchChanged);
        try {
            // A write by name goes through the meta-object's property write, not a direct call to
            // a Set* or Try writer.
            field.setProperty(name.constData(), value);
        } catch (...) {
            QFAIL("the property write threw");
        }
        QCOMPARE(refusals.size(), 1);
        // The property path announces exactly the message the direct writer throws, including the
        // EditMask and Text rows.
        QCOMPARE(refusals.first().first().toString(), *thrown);
        QCOMPARE(StateOf(field), before);
        QCOMPARE(lengths.size(), 0);
    }

    // The properties are written through the Try slots, except the masked
    // edit's own, which its WriteProperty takes in; Refused and the slots
    // are in the meta-object, where Designer's signal and slot editor and
    // string-based connections find them.
    void signalAndSlotsAreInTheMetaObject() {
        const QMetaObject& meta = TMaskLorvan::staticMetaObject;
        // indexOfSignal returns -1 for a signature that is not in the meta-object, which the next
        // check catches.
        const int refused = meta.indexOfSignal("Refused(QString)");
        QVERIFY(refused >= 0);
        QCOMPARE(meta.method(refused).methodType(), QMetaMethod::Signal);
        for (const char* slot :
             {"TrySetDecFt(double)", "TrySetDecInch(double)", "TrySetInpLorvan(bool)",
              "TrySetRoundTo(int)", "TrySetMode(int)", "TrySetMinimum(double)",
              "TrySetMaximum(double)", "TrySetShowFeet(bool)"}) {
            const int index = meta.indexOfSlot(slot);
            QVERIFY2(index >= 0, slot);
            QCOMPARE(meta.method(index).methodType(), QMetaMethod::Slot);
            // Each Try slot must be public, not only present.
            QCOMPARE(meta.method(index).access(), QMetaMethod::Public);
        }
        // Invoked by name with a refused value, as a script calls it.
        TMaskLorvan field;
        // The string form of the signal also checks that the signature "Refused(QString)" resolves
        // for SIGNAL-based connections.
        QSignalSpy refusals(&field, SIGNAL(Refused(QString)));
        // invokeMethod returns false when no such method exists, so the QVERIFY also confirms the
        // slot is reachable by name.
        QVERIFY(QMetaObject::invokeMethod(&field, "TrySetRoundTo", Q_ARG(int, 100)));
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals.first().first().toString(), QStringLiteral("RoundTo must be at most 99"));
        // 16 is the RoundTo a new field is expected to start with; it is unchanged after the
        // refused 100.
        QCOMPARE(field.RoundTo(), 16);
        // Connected by name, as a form from Designer connects them.
        TMaskLorvan source;
        TMaskLorvan target;
        // A string-based connection returns false when a signature does not match, so this also
        // checks the two signatures fit each other.
        QVERIFY(QObject::connect(&source, SIGNAL(DecInchChanged(double)), &target,
                                 SLOT(TrySetDecInch(double))));
        source.SetDecInch(66.5);
        // The source announces its new length and the target takes the same length through
        // TrySetDecInch.
        QCOMPARE(target.DecInch(), 66.5);
    }

    // A mapper writes the user property from its model: a cell the field
    // cannot hold is refused and the field keeps the last length it took.
    void mapperWritingAValueTheFieldRefusesKeepsTheLength() {
        // Row 0 holds a length the field takes; row 1 holds 200000 inches, past the 10000-foot
        // limit.
        QStandardItemModel model(2, 1);
        model.setData(model.index(0, 0), 66.5);
        model.setData(model.index(1, 0), 200000.0);
        TMaskLorvan field;
        QDataWidgetMapper mapper;
        mapper.setModel(&model);
        // With no property name given, the mapper writes the field's user property.
        mapper.addMapping(&field, 0);
        QSignalSpy refusals(&field, &TMaskLorvan::Refused);
        // The first row is taken normally: the length arrives and nothing is refused.
        mapper.toFirst();
        QCOMPARE(field.DecInch(), 66.5);
        QCOMPARE(refusals.size(), 0);
        const QString before = StateOf(field);
        try {
            // Moving to the next row makes the mapper write 200000, which must be refused without
            // an exception passing through the mapper.
            mapper.toNext();
        } catch (...) {
            QFAIL("the mapper's write threw");
        }
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals.first().first().toString(),
                 QStringLiteral("Length must be more than -1000 feet and less than 10000 feet"));
        QCOMPARE(StateOf(field), before);
    }

    // Leaving the field with a refused entry: the box says what it always
    // said, and Refused carries exactly its text, once, just before it opens.
    void leavingARefusedEntryAnnouncesTheBoxText_data() {
        QTest::addColumn<FieldAction>("arrange");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("box");
        const FieldAction held = [](TMaskLorvan& f) { f.SetDecInch(66.5); };
        // Typing 13 where the inches go gives an inch count above 11.
        QTest::newRow("13 inches") << held << kInchSlot - 1 << QStringLiteral("13")
                                   << QStringLiteral("Inch cannot be greater than 11.");
        // The field starts at 0, and the whole entry, fraction included, is typed from the start.
        QTest::newRow("a fraction 18/32") << FieldAction([](TMaskLorvan& f) { f.SetDecInch(0.0); })
                                          << 0 << QStringLiteral("0 0 18/32")
                                          << QStringLiteral("Numerator cannot be greater than 15.");
        // The length starts above a Minimum of 60 inches, so the box names that bound as 5' 0"
        // once the typed digit takes the length under it.
        QTest::newRow("below Minimum") << FieldAction([](TMaskLorvan& f) {
            f.SetDecInch(66.5);
            f.SetMinimum(60.0);
        }) << kFeetSlot + 1 << QStringLiteral("1")
                                       << QStringLiteral("The length must be at least 5' 0\".");
        // The field keeps its defaults, and a bare 66.5 with no inch or foot mark is refused.
        QTest::newRow("a decimal without its mark")
            << FieldAction([](TMaskLorvan&) {}) << 0 << QStringLiteral("66.5")
            << QStringLiteral("Mark a decimal with its unit: 66.5\" for inches, 5.5' for feet.");
    }
    void leavingARefusedEntryAnnouncesTheBoxText() {
        QFETCH(FieldAction, arrange);
        QFETCH(int, cursor);
        QFETCH(QString, keys);
        QFETCH(QString, box);
        // The watcher records each box that opens, so its text can be compared with Refused's
        // argument.
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        arrange(*w.field);
        QStringList announced;
        // Set inside the handler, this shows whether a modal box was already open when Refused
        // fired; the test requires that none was.
        bool boxOpenWhenAnnounced = false;
        QObject::connect(w.field, &TMaskLorvan::Refused, [&](const QString& message) {
            announced << message;
            boxOpenWhenAnnounced = QApplication::activeModalWidget() != nullptr;
        });
        w.field->setCursorPosition(cursor);
        QTest::keyClicks(w.field, keys);
        // Nothing while typing: the refusal waits for the leaving, and the
        // length stays the last one taken in.
        QCOMPARE(announced.size(), 0);
        // The length and shown text are taken after typing but before leaving, so the refusal must
        // restore neither to anything else.
        const double inches = w.field->DecInch();
        const std::string shown = Shown(*w.field);
        QTest::keyClick(w.field, Qt::Key_Tab);
        // The box opens after events are processed, so the count is polled until it reaches one.
        QTRY_COMPARE(boxes.Boxes().size(), 1);
        QCOMPARE(boxes.Boxes()[0].text, box);
        // Exactly one Refused, whose text is the box's text including its full stop.
        QCOMPARE(announced, QStringList{box});
        QVERIFY(!boxOpenWhenAnnounced);
        // After the box, focus goes back to the field so the entry can be corrected.
        QTRY_VERIFY(w.field->hasFocus());
        QCOMPARE(w.field->DecInch(), inches);
        QCOMPARE(Shown(*w.field), shown);
        // The pause gives a late second announcement time to arrive before the count is checked
        // again.
        QTest::qWait(50);
        QCOMPARE(announced.size(), 1);
    }

    // When the window loses activation the refusal is dropped without a box,
    // and so without Refused.
    void windowDeactivationAnnouncesNothing() {
        MessageBoxWatcher boxes;
        ControlWindow w;
        w.ShowWithFocus();
        // The field holds 6 inches before the invalid inch entry is typed.
        w.field->SetDecInch(6);
        QSignalSpy refusals(w.field, &TMaskLorvan::Refused);
        w.field->setCursorPosition(kInchSlot - 1);
        QTest::keyClicks(w.field, "14");
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        // Activation is set directly as well as requested, so the test window loses it even where
        // activateWindow alone does not take effect.
        QApplication::setActiveWindow(&elsewhere);
        // The wait lets the deactivation and any box it might cause be processed before the
        // checks.
        QTest::qWait(50);
        QVERIFY(boxes.Boxes().isEmpty());
        QCOMPARE(refusals.size(), 0);
        // The typed 14 was never taken in; the field still holds its 6 inches.
        QCOMPARE(w.field->DecInch(), 6.0);
    }

    // The box's text comes from one place for HandleException and Refused.
    void errorTextIsTheMessageWithItsFullStop() {
        // ErrorText builds the box text from the exception: the message with a full stop added.
        const std::optional<QString> shown = TApplication::ErrorText(std::make_exception_ptr(
            lengthedit::ELorvanError(std::string("Inch cannot be greater than 11"))));
        QVERIFY(shown.has_value());
        QCOMPARE(*shown, QStringLiteral("Inch cannot be greater than 11."));
        // An abort gives no text, so no box is shown and no Refused is sent for it.
        QVERIFY(!TApplication::ErrorText(std::make_exception_ptr(platform::EAbort())));
        // An empty exception pointer also gives no text.
        QVERIFY(!TApplication::ErrorText(nullptr));
    }
};

int main(int argc, char** argv) {
    // The application object lives for the whole run and exists before any test creates a field or
    // window.
    TApplication app(argc, argv);
    MaskLorvanRefusedTest test;
    // qExec runs each private slot in turn, once for every row its data function adds.
    return QTest::qExec(&test, argc, argv);
}

#include "mask_lorvan_refused_test.moc"
