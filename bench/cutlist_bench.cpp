// The cut list with 100,000 pieces: opened from its file through the form,
// against a QStandardItemModel in a QTableView filled from the same file by
// QTextStream and a split on commas; and one length edited, against the
// same edit in a list of 10 pieces whose totals read as long.
#include "paired.h"

#include "cut_list_form.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int kPieces = 100000;
constexpr int kFewPieces = 10;

// A cut list of `pieces` pieces with widths, lengths and quantities of
// every kind the form writes (feet, inches, sixteenths).
QByteArray CutListText(int pieces) {
    QByteArray text = "Name,Width,Length,Quantity\r\n";
    for (int i = 0; i < pieces; ++i) {
        text += "Piece " + QByteArray::number(i + 1) + ",\"" + QByteArray::number(1 + i % 40) +
                " " + QByteArray::number(1 + 2 * (i % 8)) + "/16\"\"\",\"" +
                QByteArray::number(1 + i % 9) + "' " + QByteArray::number(i % 12) + " 1/2\"\"\"," +
                QByteArray::number(1 + i % 5) + "\r\n";
    }
    return text;
}

// Ten pieces whose totals read as long as those of the 100,000 above
// ("2445095.73 sq ft", "1349018.33333333'"): the totals' texts are laid out
// and painted on every edit, and longer numbers alone would cost some 10%.
QByteArray FewPiecesText() {
    QByteArray text = "Name,Width,Length,Quantity\r\n";
    for (int i = 1; i < kFewPieces; ++i)
        text += "Piece " + QByteArray::number(i) + ",\"21 3/4\"\"\",\"13' 6\"\"\",9999\r\n";
    text += "Piece 10,\"21 3/4\"\"\",\"13' 5\"\"\",9998\r\n";
    return text;
}

// Written once, kept to the end of the process.
QString CutListFile(int pieces) {
    static auto* folder = new QTemporaryDir;
    const QString path = folder->filePath(QString("pieces-%1.csv").arg(pieces));
    if (!QFile::exists(path)) {
        QFile file(path);
        const QByteArray text = pieces == kFewPieces ? FewPiecesText() : CutListText(pieces);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
            qFatal("Cannot write %s", qPrintable(path));
    }
    return path;
}

TfrmCutList* ShownList(int pieces) {
    auto* form = new TfrmCutList;
    form->show();
    if (!form->OpenFile(CutListFile(pieces)))
        qFatal("The cut list of %d pieces did not open", pieces);
    QCoreApplication::processEvents();
    return form;
}

// Both lists show totals of the same lengths, so that only their pieces
// differ.
void CheckSameTotalsWidth(const TfrmCutList& many, const TfrmCutList& few) {
    if (many.lblArea->text().size() != few.lblArea->text().size() ||
        many.lblLength->text().size() != few.lblLength->text().size())
        qFatal("The totals differ in length: %s, %s against %s, %s",
               qPrintable(many.lblArea->text()), qPrintable(many.lblLength->text()),
               qPrintable(few.lblArea->text()), qPrintable(few.lblLength->text()));
}

// The peer: every field as the text it is, in a table of the same size.
struct PlainTable {
    PlainTable() : model(0, 4) {
        model.setHorizontalHeaderLabels({"Name", "Width", "Length", "Quantity"});
        view.setModel(&model);
        view.horizontalHeader()->setStretchLastSection(true);
        view.resize(620, 420);
        view.show();
        QCoreApplication::processEvents();
    }
    void Open(const QString& path) {
        model.removeRows(0, model.rowCount());
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("Cannot open %s", qPrintable(path));
        QTextStream in(&file);
        in.readLine(); // the header
        while (!in.atEnd()) {
            QList<QStandardItem*> items;
            for (const QString& field : in.readLine().split(','))
                items.push_back(new QStandardItem(field));
            model.appendRow(items);
        }
    }
    QStandardItemModel model;
    QTableView view;
};

// Opened and shown: the window laid out and painted with the new rows.
void OpenList100k(benchmark::State& state) {
    static TfrmCutList* ours = ShownList(kFewPieces);
    static auto* peer = new PlainTable;
    const QString path = CutListFile(kPieces);
    lengthedit::bench::Paired(
        state, 1,
        [&] {
            return lengthedit::bench::CpuTimeOf([&] {
                if (!ours->OpenFile(path))
                    qFatal("The cut list did not open");
                QCoreApplication::processEvents();
            });
        },
        [&] {
            return lengthedit::bench::CpuTimeOf([&] {
                peer->Open(path);
                QCoreApplication::processEvents();
            });
        });
}

// A length set through the model the table shows, as the delegate sets it
// when its editor closes, then the cell and the totals painted. Two
// lengths in turn, so that every edit changes the cell.
double EditLength(TfrmCutList& form, bool& longer) {
    longer = !longer;
    QAbstractItemModel* shown = form.gridPieces->model();
    return lengthedit::bench::CpuTimeOf([&] {
        if (!shown->setData(shown->index(3, TfrmCutList::kLength), longer ? 48.5 : 36.25))
            qFatal("The length was refused");
        QCoreApplication::processEvents();
    });
}

void EditLength100k(benchmark::State& state) {
    static TfrmCutList* many = ShownList(kPieces);
    static TfrmCutList* few = ShownList(kFewPieces);
    static const bool checked = (CheckSameTotalsWidth(*many, *few), true);
    (void)checked;
    static bool manyLonger = false;
    static bool fewLonger = false;
    lengthedit::bench::Paired(
        state, 1, [] { return EditLength(*many, manyLonger); },
        [] { return EditLength(*few, fewLonger); });
}

} // namespace

BENCHMARK(OpenList100k)->Name("cutlist-open-100k")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(EditLength100k)->Name("cutlist-edit-100k")->Unit(benchmark::kMicrosecond);
