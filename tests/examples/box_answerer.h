// Answers every message box that opens while it lives by clicking its button
// `answer` (or accepting it when it has none), and keeps what each said and
// the title it had.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer) : FAnswer(answer) {
        FTimer.setInterval(0);
        connect(&FTimer, &QTimer::timeout, this, &BoxAnswerer::Poll);
        FTimer.start();
    }
    const QStringList& Texts() const { return FTexts; }
    const QStringList& Titles() const { return FTitles; }

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == FAnswered)
            return;
        FAnswered = box;
        FTexts.push_back(box->text());
        FTitles.push_back(box->windowTitle());
        if (QAbstractButton* button = box->button(FAnswer))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            box->accept();
    }

    QMessageBox::StandardButton FAnswer;
    QTimer FTimer;
    QPointer<QMessageBox> FAnswered;
    QStringList FTexts;
    QStringList FTitles;
};
