// The form under the user's own locale, taken from the environment as the
// program takes it: the test sets that locale for itself before the
// application object exists. The separator is read once per process, so each
// locale runs in a process of its own:
//   user_locale_test LOCALE
#include "frm_test_lorvan.h"
#include "running_form.h"
#include "test_locales.h"

#include "platform/widgets/application.h"

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

struct LocaleCase {
    const char* locale;
    const char* separator; // as the field shows it, in UTF-8
};

// A separator of more than one character falls back to the point; one
// Latin-1 character is shown whatever its encoding in the locale.
constexpr LocaleCase kCases[] = {
    {"de_DE.UTF-8", ","},
    {"ps_AF.UTF-8", "."}, // U+066B
    {"de_DE.UTF-8@middot", "\u00B7"},
};

const char* gLocale = nullptr;

} // namespace

class UserLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void theFormWritesAndReadsTheUsersSeparator() {
        const LocaleCase* c = nullptr;
        for (const LocaleCase& known : kCases)
            if (std::strcmp(known.locale, gLocale) == 0)
                c = &known;
        QVERIFY2(c != nullptr, gLocale);
        // The application object took the user's locale for the C library.
        QCOMPARE(std::setlocale(LC_NUMERIC, nullptr), gLocale);
        const QString separator = QString::fromUtf8(c->separator);

        RunningFormBase r;
        QTest::mouseClick(r.form->editLength, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        r.form->editLength->setCursorPosition(3);
        QTest::keyClick(r.form->editLength, '2');
        QRadioButton* decimalInches = r.form->radMode->Button(1);
        QTest::mouseClick(decimalInches, Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, decimalInches->height() / 2));
        QCOMPARE(r.form->editWidth->EditText(), "0      " + separator + "       IN");

        QTest::mouseClick(r.form->editWidth, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        r.form->editWidth->setCursorPosition(0);
        QTest::keyClicks(r.form->editWidth, "66" + separator + "5");
        QCOMPARE(r.form->editWidth->EditText(), "66     " + separator + "5      IN");
        QCOMPARE(r.form->editWidth->DecInch(), 66.5);
        const QStringList results{r.form->lblAreaIn->text(), r.form->lblAreaFt->text(),
                                  r.form->lblDecIn->text(), r.form->lblDecFt->text()};
        QCOMPARE(results,
                 QStringList({"1596", "11" + separator + "0833333333333", "66" + separator + "5",
                              "5" + separator + "54166666666667"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(r.form->editWidth)->text(QAccessible::Value),
                 "66" + separator + "5 inches");
    }
};

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LOCALE [QTest options]\n", argv[0]);
        return 2;
    }
    gLocale = argv[1];
    testsupport::UseTestLocales();
    ::setenv("LC_ALL", gLocale, 1);
    // QTest reads the options after the locale.
    argv[1] = argv[0];
    int testArgc = argc - 1;
    TApplication app(testArgc, argv + 1);
    UserLocaleTest test;
    return QTest::qExec(&test, testArgc, argv + 1);
}

#include "user_locale_test.moc"
