// The cut list's File > Export PDF and File > Print through its window: the
// file dialog answered, the PDF read back with pdftotext (the pieces in the
// table's order, as its cells write them, the totals, the list's name and
// the date), a failure told in a box, and the print preview opened.
#include "cut_list_form.h"
#include "cutting_plan_view.h"
#include "message_box_watcher.h"
#include "pdf_text.h"

#include "lengthedit/lorvan_delegate.h"
#include "platform/widgets/application.h"

#include <QDate>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct RunningCutList {
    RunningCutList() : form(std::make_unique<TfrmCutList>()) {
        form->AddPiece("Side", 11.25, 72.0, 2);
        form->AddPiece("Shelf, upper", 11.25, 34.5, 4);
        form->AddPiece("Top", 11.25, 36.0, 1);
        form->AddPiece("Back", 35.25, 71.25, 1);
        form->show();
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
        form->gridPieces->setFocus();
        QCoreApplication::processEvents();
    }

    // Each shown row as the table writes it: name, width, length, quantity.
    QString Row(int row) const {
        const QAbstractItemModel* shown = form->gridPieces->model();
        auto cell = [&](int column) { return shown->index(row, column).data(Qt::EditRole); };
        return QStringList{
            cell(TfrmCutList::kName).toString(),
            *form->widths->WrittenLength(cell(TfrmCutList::kWidth)),
            *form->lengths->WrittenLength(cell(TfrmCutList::kLength)),
            // As the table writes it.
            static_cast<const QStyledItemDelegate*>(
                form->gridPieces->itemDelegateForColumn(TfrmCutList::kQuantity))
                ->displayText(cell(TfrmCutList::kQuantity), form->gridPieces->locale())}
            .join(' ');
    }
    int Rows() const { return form->gridPieces->model()->rowCount(); }

    std::unique_ptr<TfrmCutList> form;
};

// Answers the first file dialog that opens while it lives with path.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(const QString& path) : FPath(path) {
        FTimer.setInterval(0);
        connect(&FTimer, &QTimer::timeout, this, &DialogAnswerer::Poll);
        FTimer.start();
    }
    bool Answered() const { return FAnswered; }
    QString Title() const { return FTitle; }

private:
    void Poll() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || FAnswered)
            return;
        FAnswered = true;
        FTitle = dialog->windowTitle();
        // Typed into the name field, as a user does, and taken with Return.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (name == nullptr) {
            dialog->reject();
            return;
        }
        name->setText(FPath);
        QTest::keyClick(name, Qt::Key_Return);
    }

    QString FPath;
    QTimer FTimer;
    bool FAnswered = false;
    QString FTitle;
};

// Without the marks that set the direction of a run of text.
QString Plain(const QString& text) {
    QString plain = text.normalized(QString::NormalizationForm_KC);
    plain.removeIf([](QChar c) { return c.category() == QChar::Other_Format; });
    return plain;
}

// The date as the printout writes it, in the locale's words and digits.
// pdftotext gives right-to-left text in the order it was laid out and in
// the letters' presentation forms: there each word is looked for.
bool HasDate(const QString& text, const QLocale& locale, const QDate& date) {
    const QString written = locale.toString(date, QLocale::LongFormat);
    if (text.contains(written))
        return true;
    if (locale.textDirection() != Qt::RightToLeft)
        return false;
    const QString plain = Plain(text);
    for (const QString& word : Plain(written).split(' ', Qt::SkipEmptyParts))
        if (!plain.contains(word))
            return false;
    return true;
}

// Today; either day when the test runs over midnight.
bool HasToday(const QString& text, const QLocale& locale, const QDate& before) {
    return HasDate(text, locale, before) || HasDate(text, locale, QDate::currentDate());
}

} // namespace

class CutListPrintTest : public QObject {
    Q_OBJECT

private slots:
    void init() { REQUIRE_PDFTOTEXT(); }

    void exportPdfFromTheFileMenu() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        // Shown longest first: the printout follows the table, not the entry order.
        list.form->gridPieces->sortByColumn(TfrmCutList::kLength, Qt::DescendingOrder);
        QTemporaryDir folder;
        const QString path = folder.filePath("bookcase");
        const QDate today = QDate::currentDate();
        {
            DialogAnswerer answer(path);
            QMenu* file = list.form->menuBar()->findChildren<QMenu*>().value(0);
            QVERIFY(file != nullptr);
            QVERIFY(file->actions().contains(list.form->actExportPdf));
            list.form->actExportPdf->trigger();
            QVERIFY(answer.Answered());
            QCOMPARE(answer.Title(), QString("Export PDF"));
        }
        QVERIFY(boxes.Boxes().isEmpty());
        // The suffix added, as Save adds .csv.
        const QString pdf = path + ".pdf";
        QVERIFY(QFileInfo::exists(pdf));
        QCOMPARE(list.form->statusBar()->currentMessage(),
                 QString("Exported the cut list to \"bookcase.pdf\"."));

        // The list, then the cutting plan of its pieces.
        const QStringList pages = pdf_text::Pages(pdf);
        QCOMPARE(pages.size(), 2);
        const QStringList lines = pdf_text::Lines(pages[0]);
        QVERIFY2(pdf_text::Lines(pages[1]).contains("Cutting plan"), qPrintable(pages[1]));
        QVERIFY2(pages[1].contains(list.form->viewCuttingPlan->lblBoards->text().chopped(1)),
                 qPrintable(pages[1]));
        qsizetype previous = lines.indexOf("Name Width Length Quantity");
        QVERIFY2(previous >= 0, qPrintable(pages[0]));
        QCOMPARE(list.Rows(), 4);
        QCOMPARE(list.Row(0),
                 QString("Side 11 1/4\" 6' 0\" 2")); // in plain digits in any locale
        QVERIFY(list.Row(1).startsWith("Back "));
        for (int row = 0; row < list.Rows(); ++row) {
            const qsizetype at = lines.indexOf(list.Row(row));
            QVERIFY2(at > previous, qPrintable(list.Row(row) + "\n" + pages[0]));
            previous = at;
        }
        for (const QLabel* total : {list.form->lblArea, list.form->lblLength}) {
            const qsizetype at = lines.indexOf(total->text());
            QVERIFY2(at > previous, qPrintable(total->text() + "\n" + pages[0]));
            previous = at;
        }
        // A list never saved is named as its window's title names it.
        QVERIFY(list.form->windowTitle().startsWith("Untitled"));
        QVERIFY(pages[0].contains("Untitled - Cut list"));
        QVERIFY2(HasToday(pages[0], list.form->locale(), today), qPrintable(pages[0]));
        QVERIFY(lines.contains("Page 1 of 2"));
    }

    void theSavedFileNamesThePrintout() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        QTemporaryDir folder;
        QVERIFY(list.form->SaveFile(folder.filePath("bookcase.csv")));
        const QString pdf = folder.filePath("printed.pdf");
        const QDate today = QDate::currentDate();
        QVERIFY(list.form->ExportPdf(pdf));
        const QStringList pages = pdf_text::Pages(pdf);
        QCOMPARE(pages.size(), 2); // the list and its cutting plan
        for (const QString& page : pages) {
            QVERIFY2(page.contains("bookcase.csv - Cut list"), qPrintable(page));
            QVERIFY(!page.contains("Untitled"));
            QVERIFY2(HasToday(page, list.form->locale(), today), qPrintable(page));
        }
        // Exporting saves nothing and changes nothing.
        QVERIFY(list.form->undoStack->isClean());
        QVERIFY(boxes.Boxes().isEmpty());
    }

    void aLongListTakesPagesWithTheHeadingsOnEach() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        for (int i = 0; i < 120; ++i)
            list.form->AddPiece(QString("Rail %1").arg(i), 2.5, 12 + i / 16.0, 1);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("rails.pdf");
        QVERIFY(list.form->ExportPdf(pdf));
        const cutlist::PrintedList printed = list.form->Printout();
        QCOMPARE(static_cast<int>(printed.pieces.size()), 124);
        const QStringList pages = pdf_text::Pages(pdf);
        QVERIFY(pages.size() >= 4);
        int row = 0;
        bool planBegun = false;
        for (qsizetype page = 0; page < pages.size(); ++page) {
            const QStringList lines = pdf_text::Lines(pages[page]);
            // The list's pages, each under its headings, then the plan's.
            planBegun = planBegun || lines.contains("Cutting plan");
            QCOMPARE(lines.contains("Name Width Length Quantity"), !planBegun);
            QVERIFY(lines.contains(QString("Page %1 of %2").arg(page + 1).arg(pages.size())));
            for (const QString& line : lines)
                if (row < list.Rows() && line == list.Row(row))
                    ++row;
        }
        QCOMPARE(row, list.Rows());
        QVERIFY(planBegun);
    }

    void pagesAfterTheListComeFromTheHook() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        int asked = 0;
        list.form->extraPrintedPages = [&asked](const QPagedPaintDevice&) {
            ++asked;
            return std::vector<cutlist::PagePainter>{[](QPainter& painter, const QRectF& room) {
                painter.drawText(room, Qt::AlignCenter, "The cutting plan goes here");
            }};
        };
        QTemporaryDir folder;
        const QString pdf = folder.filePath("with plan.pdf");
        QVERIFY(list.form->ExportPdf(pdf));
        QCOMPARE(asked, 1);
        const QStringList pages = pdf_text::Pages(pdf);
        QCOMPARE(pages.size(), 2);
        QVERIFY(!pages[0].contains("The cutting plan goes here"));
        QVERIFY(pdf_text::Lines(pages[1]).contains("The cutting plan goes here"));
        QVERIFY(pages[0].contains("Page 1 of 2"));
        QVERIFY(pages[1].contains("Page 2 of 2"));
    }

    void aFailedExportIsToldAndLeavesNoFile() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        QTemporaryDir folder;
        const QString pdf = folder.filePath("no folder/list.pdf");
        QVERIFY(!list.form->ExportPdf(pdf));
        QCOMPARE(boxes.Boxes().size(), 1);
        QVERIFY2(boxes.Boxes()[0].text.startsWith("Cannot export \"list.pdf\": "),
                 qPrintable(boxes.Boxes()[0].text));
        QCOMPARE(boxes.Boxes()[0].icon, QMessageBox::Warning);
        QVERIFY(!QFileInfo::exists(pdf));
        QVERIFY(list.form->statusBar()->currentMessage().isEmpty());
    }

    void printOpensThePreviewOfThePages() {
        MessageBoxWatcher boxes;
        RunningCutList list;
        QCOMPARE(list.form->actPrint->shortcut(), QKeySequence(QKeySequence::Print));
        QPointer<QPrintPreviewDialog> seen;
        bool found = false;
        int previewPages = -1;
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(window);
                if (preview == nullptr || !preview->isVisible() || seen)
                    continue;
                seen = preview;
                found = true;
                if (auto* pages = preview->findChild<QPrintPreviewWidget*>())
                    previewPages = pages->pageCount();
                preview->reject();
            }
        });
        poll.start();
        QTest::keyClick(list.form->gridPieces, Qt::Key_P, Qt::ControlModifier);
        poll.stop();
        QVERIFY(found);
        QVERIFY(seen.isNull());    // closed, and gone with the call that opened it
        QCOMPARE(previewPages, 2); // the list and its cutting plan
        QVERIFY(boxes.Boxes().isEmpty());
    }
};

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    CutListPrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "cut_list_print_test.moc"
