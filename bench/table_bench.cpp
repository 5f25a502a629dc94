// One screen of a 100,000-row table painted through the length delegate,
// against the default delegate showing QString::number of the same doubles.
#include "bench_values.h"
#include "paired.h"

#include "lengthedit/lorvan_delegate.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <memory>

namespace {

constexpr int kRows = 100000;

// Lengths in inches as the field holds them, as doubles in the edit role
// (ours) or as QString::number in the display role (peer).
class Lengths : public QAbstractTableModel {
public:
    explicit Lengths(bool asText) : FAsText(asText), FLengths(lengthedit::bench::SweepLengths()) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        const double inches = FLengths[static_cast<std::size_t>(index.row()) % FLengths.size()];
        if (FAsText)
            return QString::number(inches);
        return inches;
    }

private:
    bool FAsText;
    std::vector<double> FLengths;
};

struct Table {
    explicit Table(bool ours) : model(!ours) {
        view.setModel(&model);
        if (ours) {
            auto* delegate = new TLorvanDelegate(&view);
            delegate->SetRoundTo(lengthedit::bench::kSweepRoundTo);
            view.setItemDelegateForColumn(0, delegate);
        }
        view.horizontalHeader()->setStretchLastSection(true);
        // A screen's height, scrolled to the middle of the rows.
        view.resize(480, 1080);
        view.show();
        QCoreApplication::processEvents();
        view.scrollTo(model.index(kRows / 2, 0), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
    }
    Lengths model;
    QTableView view;
};

double PaintScreen(Table& table) {
    return lengthedit::bench::CpuTimeOf([&] { table.view.viewport()->repaint(); });
}

// Kept to the end of the process, like the forms of the other benchmarks.
void Table100k(benchmark::State& state) {
    static Table* ours = new Table(true);
    static Table* peer = new Table(false);
    lengthedit::bench::Paired(
        state, 1, [] { return PaintScreen(*ours); }, [] { return PaintScreen(*peer); });
}

} // namespace

BENCHMARK(Table100k)->Name("table100k-paint")->Unit(benchmark::kMicrosecond);
