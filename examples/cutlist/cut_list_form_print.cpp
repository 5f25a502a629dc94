// The cut list's File > Print and File > Export PDF: the list as the table
// shows it, laid out on pages by cut_list_printout.h.
#include "cut_list_form.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <array>

namespace {

// The paper of a PDF: Letter where lengths are measured in feet and inches
// by custom, A4 elsewhere.
QPageSize PdfPaper(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

} // namespace

cutlist::PrintedList TfrmCutList::Printout() const {
    cutlist::PrintedList list;
    // As the window's title names the list.
    list.title = tr("%1 - Cut list").arg(ListName());
    list.date = locale().toString(QDate::currentDate(), QLocale::LongFormat);
    const QAbstractItemModel* shown = gridPieces->model();
    for (int column = 0; column < TPieceModel::kColumns; ++column)
        list.columns.push_back(shown->headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < shown->rowCount(); ++row) {
        std::array<QString, TPieceModel::kColumns> cells;
        for (int column = 0; column < TPieceModel::kColumns; ++column) {
            const QModelIndex index = shown->index(row, column);
            const QVariant value = index.data(Qt::DisplayRole);
            // Each cell as its delegate writes it on the screen.
            const auto* delegate =
                qobject_cast<const QStyledItemDelegate*>(gridPieces->itemDelegateForIndex(index));
            cells[static_cast<std::size_t>(column)] =
                delegate != nullptr ? delegate->displayText(value, gridPieces->locale())
                                    : value.toString();
        }
        list.pieces.push_back({cells[kName], cells[kWidth], cells[kLength], cells[kQuantity]});
    }
    list.totals = {lblArea->text(), lblLength->text()};
    return list;
}

std::vector<cutlist::PagePainter>
TfrmCutList::ExtraPrintedPages(const QPagedPaintDevice& device) const {
    return extraPrintedPages ? extraPrintedPages(device) : std::vector<cutlist::PagePainter>();
}

void TfrmCutList::PrintPreview() {
    if (!TakeInEditors())
        return;
    const cutlist::PrintedList list = Printout();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(list.title);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Print cut list"));
    // Painted for the preview, and again for the printer once Print is chosen.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        if (!cutlist::PaintCutList(*target, list, ExtraPrintedPages(*target)))
            QMessageBox::warning(&preview, tr("Cut list"),
                                 tr("The cut list could not be printed on \"%1\".")
                                     .arg(target->printerName().isEmpty() ? target->outputFileName()
                                                                          : target->printerName()));
    });
    preview.exec();
}

void TfrmCutList::ExportPdfChosen() {
    if (!TakeInEditors())
        return;
    const QFileInfo saved(FPath);
    const QString suggested =
        FPath.isEmpty() ? QString() : saved.dir().filePath(saved.completeBaseName() + ".pdf");
    // Qt's own dialog, so that a path is typed into it the same way on any
    // desktop.
    QString path = QFileDialog::getSaveFileName(this, tr("Export PDF"), suggested,
                                                tr("PDF files (*.pdf);;All files (*)"), nullptr,
                                                QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += ".pdf";
    ExportPdf(path);
}

bool TfrmCutList::ExportPdf(const QString& path) {
    if (!TakeInEditors())
        return false;
    const QString name = QFileInfo(path).fileName();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowFileError(tr("Cannot export \"%1\": %2.").arg(name, file.errorString()));
        return false;
    }
    const cutlist::PrintedList list = Printout();
    bool painted = false;
    {
        // The writer is done with the file before the file is put in place.
        QPdfWriter writer(&file);
        writer.setTitle(list.title);
        writer.setCreator(tr("Cut list"));
        writer.setPageLayout(cutlist::ListPageLayout(PdfPaper(locale())));
        painted = cutlist::PaintCutList(writer, list, ExtraPrintedPages(writer));
    }
    if (!painted) {
        file.cancelWriting();
        ShowFileError(tr("Cannot export \"%1\": its pages could not be drawn.").arg(name));
        return false;
    }
    if (!file.commit()) {
        ShowFileError(tr("Cannot export \"%1\": %2.").arg(name, file.errorString()));
        return false;
    }
    statusBar()->showMessage(tr("Exported the cut list to \"%1\".").arg(name), 10000);
    return true;
}
