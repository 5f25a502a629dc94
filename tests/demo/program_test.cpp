// The real program binary, started as a process on the offscreen platform.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts the program with the test hooks in `hooks` set.
void Start(QProcess& program, const QList<QPair<QString, QString>>& hooks) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.remove("TESTLORVAN_SCREENSHOT");
    environment.remove("TESTLORVAN_CLOSE_AFTER_START");
    for (const auto& [name, value] : hooks)
        environment.insert(name, value);
    program.setProcessEnvironment(environment);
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
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        const QImage picture(file);
        QVERIFY(!picture.isNull());
        // At least the client size the form was laid out with.
        QVERIFY(picture.width() >= 406);
        QVERIFY(picture.height() >= 260);
    }

    void iconIs32By32InAtMost16Colours() {
        const QImage icon(QStringLiteral(TESTLORVAN_ICON));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(icon.colorCount() > 0);
        QVERIFY(icon.colorCount() <= 16);
    }

    void unwritableScreenshotEndsWithAnError() {
        QProcess program;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Start(program, {{"TESTLORVAN_SCREENSHOT", folder.filePath("missing/window.png")}});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
