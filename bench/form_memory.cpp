// The resident memory that 1,000 length fields add to a shown window,
// against 1,000 stock QLineEdits with an input mask. Every sample is a fresh
// process, ours and peer in turn, so that neither inherits the other's heap.
//
//   form_memory [ROUNDS]   prints the comparison (median of ROUNDS, 9)
//   form_memory ours|peer  one sample: kibibytes added, on standard output
#include "child_process.h"
#include "field_grid.h"
#include "median.h"

#include <QApplication>
#include <QLineEdit>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using lengthedit::bench::Median;

constexpr int kFields = 1000;
constexpr int kTimeoutMs = 60000;

long ResidentKiB() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int Sample(int argc, char** argv, bool ours) {
    QApplication application(argc, argv);
    // Fonts, styles and the window's own pixels come before the count.
    std::unique_ptr<QWidget> window = EmptyGrid();
    new QLineEdit(window.get());
    ShowAndPaint(*window);
    const long before = ResidentKiB();
    if (ours)
        AddLorvanFields(*window, kFields);
    else
        AddStockFields(*window, kFields);
    ShowAndPaint(*window);
    const long after = ResidentKiB();
    std::printf("%ld\n", after - before);
    return 0;
}

std::optional<double> Spawn(const char* which) {
    const std::optional<lengthedit::bench::ChildRun> run =
        lengthedit::bench::RunChild({"/proc/self/exe", which}, kTimeoutMs);
    if (!run || !run->exitedWithZero || run->output.empty())
        return std::nullopt;
    return std::atof(run->output.c_str());
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && (std::strcmp(argv[1], "ours") == 0 || std::strcmp(argv[1], "peer") == 0))
        return Sample(argc, argv, std::strcmp(argv[1], "ours") == 0);

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const char* which[2] = {"ours", "peer"};
    std::vector<double> added[2];
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        double pair[2] = {0.0, 0.0};
        // Who goes first alternates.
        for (int k = 0; k < 2; ++k) {
            const int side = (round + k) % 2;
            const std::optional<double> kib = Spawn(which[side]);
            if (!kib) {
                std::fprintf(stderr, "form_memory: the %s sample failed\n", which[side]);
                return 1;
            }
            pair[side] = *kib;
            added[side].push_back(*kib);
        }
        ratios.push_back(pair[0] / pair[1]);
    }
    const double ours = Median(added[0]);
    const double peer = Median(added[1]);
    std::printf("form1000-memory: ours/peer = %.2f (goal \u2264 1.1) spread %.2f\u2013%.2f over "
                "%d rounds\n",
                ours / peer, *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), rounds);
    std::printf("form1000-memory: ours %.1f MiB, peer %.1f MiB resident added by %d fields "
                "(median of %d)\n",
                ours / 1024.0, peer / 1024.0, kFields, rounds);
    return 0;
}
