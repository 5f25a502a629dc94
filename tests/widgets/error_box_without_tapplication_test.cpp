// HandleException in a program that runs a plain QApplication: the title
// still comes from the program file, here PLAIN.APP.
#include "box_recorder.h"

#include "platform/exceptions.h"
#include "platform/widgets/application.h"

#include <QApplication>
#include <QTest>

class ErrorBoxWithoutTApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheBoxCaptionedWithTheProgramsTitle() {
        BoxRecorder recorder;
        TApplication::HandleException(
            std::make_exception_ptr(platform::Exception(std::string("Shown anyway"))));
        QCOMPARE(recorder.boxes.size(), 1);
        QCOMPARE(recorder.boxes.front().caption, QString("Plain"));
        QCOMPARE(recorder.boxes.front().text, QString("Shown anyway."));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ErrorBoxWithoutTApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "error_box_without_tapplication_test.moc"
