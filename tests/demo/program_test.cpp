// The real program binary, started as a process on the offscreen platform.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the program with the test hooks in `hooks` set.
void Start(QProcess& program, const QList<QPair<QString, QString>>& hooks) {
    // Starts from the caller's environment but forces the offscreen platform and drops both hooks,
    // so values inherited from the shell never reach the program; only the hooks passed in are
    // added back.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("TESTLORVAN_SCREENSHOT");
    environment.remove("TESTLORVAN_CLOSE_AFTER_START");
    for (const auto& [name, value] : hooks)
        environment.insert(name, value);
    program.setProcessEnvironment(environment);
    // The program's error output goes straight to the test's own error output, while standard
    // output stays captured.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TESTLORVAN_PROGRAM), {});
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void closingTheWindowEndsWithExitCodeZero() {
        QProcess program;
        // The hook posts the close request of the title bar's close box once
        // the window has been drawn.
        Start(program, {{"TESTLORVAN_CLOSE_AFTER_START", "1"}});
        QVERIFY(program.waitForStarted());
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void theProgramRunsUntilItsWindowIsClosed() {
        QProcess program;
        Start(program, {});
        QVERIFY(program.waitForStarted());
        // A false return after 1.5 seconds means the program was still running; it is then killed
        // and awaited so no process outlives the QProcess object.
        QVERIFY(!program.waitForFinished(1500));
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        QVERIFY(program.waitForFinished(5000));
    }

    void screenshotHookSavesTheWindowAndCloses() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath("window.png");
        QProcess program;
        Start(program, {{"TESTLORVAN_SCREENSHOT", file}});
        // waitForFinished also returns false if the process never started, so no separate start
        // check is needed.
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const QImage picture(file);
        QVERIFY(!picture.isNull());
        // At least the client size the form was laid out with.
        QVERIFY(picture.width() >= 406);
        QVERIFY(picture.height() >= 260);
    }

    // Without a display: one line saying so and how to choose one, exit 1,
    // not Qt's abort.
    void withoutADisplayTheProgramSaysSoAndEnds_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("says");
        QTest::newRow("no DISPLAY") << ""
                                    << ""
                                    << "DISPLAY is not set";
        QTest::newRow("no server at DISPLAY") << ""
                                              << ":9876"
                                              << "\":9876\"";
        QTest::newRow("xcb chosen") << "xcb"
                                    << ""
                                    << "Qt platform \"xcb\"";
    }

    void withoutADisplayTheProgramSaysSoAndEnds() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, says);
        // Both display variables and the platform variable are cleared so the program cannot find
        // any display, and the hooks are cleared as in Start.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY",
                                 "TESTLORVAN_SCREENSHOT", "TESTLORVAN_CLOSE_AFTER_START"})
            environment.remove(name);
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        QProcess program;
        program.setProcessEnvironment(environment);
        // Start is not used because it forces the offscreen platform this case must avoid; with
        // the default channel mode the error output is captured and read below.
        program.start(QStringLiteral(TESTLORVAN_PROGRAM), {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        // Exactly one newline means exactly one line of error output.
        QCOMPARE(error.count('\n'), 1);
        QVERIFY2(error.startsWith("testlorvan: "), qPrintable(error));
        QVERIFY2(error.contains(says), qPrintable(error));
        QVERIFY2(error.contains("QT_QPA_PLATFORM"), qPrintable(error));
    }

    void iconIs32By32InAtMost16Colours() {
        const QImage icon(QStringLiteral(TESTLORVAN_ICON));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(32, 32));
        // A colour count above zero holds only for an indexed-colour image, and the upper bound
        // limits its palette to 16 entries.
        QVERIFY(icon.colorCount() > 0);
        QVERIFY(icon.colorCount() <= 16);
    }

    void unwritableScreenshotEndsWithAnError() {
        QProcess program;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The subfolder does not exist inside the fresh temporary folder, so saving the screenshot
        // cannot succeed and the program must exit with 1.
        Start(program, {{"TESTLORVAN_SCREENSHOT", folder.filePath("missing/window.png")}});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
    }
};

// The test process itself shows no widgets; only the started program needs a platform.
QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
