#include "cutting_plan.h"

#include "lengthedit/core/rounding.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

namespace cutlist {

namespace {

// Far beyond any length a cell holds (10000' at 1/2047" is under 2^28
// steps), and small enough that no sum of a list's pieces overflows.
constexpr std::int64_t kMostSteps = std::int64_t{1} << 40;

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// The lists searched through for the best plan, and how long that may take.
constexpr std::size_t kMostSearched = 16;
constexpr long kSearchBudget = 1'000'000;

// With a kerf after every piece and one more length of a kerf added to the
// board, "the pieces and the kerfs between them fit" is plain bin packing:
// a piece takes steps + kerf of a board's room, a board has stock + kerf.
struct Packing {
    std::vector<PlannedBoard> boards;
    std::vector<std::int64_t> rooms;
};

// The leftmost board with at least a given room, in time logarithmic in the
// number of boards: first fit stays fast for a list of thousands of pieces.
class FirstFitRooms {
public:
    explicit FirstFitRooms(std::size_t most) {
        while (FLeaves < most)
            FLeaves *= 2;
        FMost.assign(2 * FLeaves, -1);
    }
    void Set(std::size_t board, std::int64_t room) {
        std::size_t node = board + FLeaves;
        FMost[node] = room;
        for (node /= 2; node >= 1; node /= 2)
            FMost[node] = std::max(FMost[2 * node], FMost[2 * node + 1]);
    }
    std::size_t Find(std::int64_t need) const {
        if (FMost[1] < need)
            return kNone;
        std::size_t node = 1;
        while (node < FLeaves)
            node = FMost[2 * node] >= need ? 2 * node : 2 * node + 1;
        return node - FLeaves;
    }

private:
    std::size_t FLeaves = 1;
    std::vector<std::int64_t> FMost;
};

// The cuts, longest first, into boards: first fit or best fit, a new board
// being openSteps long when the piece fits one, else longestSteps.
Packing Pack(const std::vector<PlannedCut>& cuts, std::int64_t kerfSteps, std::int64_t openSteps,
             std::int64_t longestSteps, bool bestFit) {
    Packing packing;
    FirstFitRooms firstFit(bestFit ? 1 : cuts.size());
    std::set<std::pair<std::int64_t, std::size_t>> bestFitRooms;
    for (const PlannedCut& cut : cuts) {
        const std::int64_t need = cut.steps + kerfSteps;
        std::size_t board = kNone;
        if (bestFit) {
            const auto found = bestFitRooms.lower_bound({need, 0});
            if (found != bestFitRooms.end()) {
                board = found->second;
                bestFitRooms.erase(found);
            }
        } else {
            board = firstFit.Find(need);
        }
        if (board == kNone) {
            board = packing.boards.size();
            const std::int64_t stock = cut.steps <= openSteps ? openSteps : longestSteps;
            packing.boards.push_back({stock, {}});
            packing.rooms.push_back(stock + kerfSteps);
        }
        packing.boards[board].cuts.push_back(cut);
        packing.rooms[board] -= need;
        if (bestFit)
            bestFitRooms.insert({packing.rooms[board], board});
        else
            firstFit.Set(board, packing.rooms[board]);
    }
    return packing;
}

// Each board from the shortest length on offer that holds its pieces.
void Shorten(std::vector<PlannedBoard>& boards, const std::vector<std::int64_t>& stockSteps,
             std::int64_t kerfSteps) {
    for (PlannedBoard& board : boards) {
        const std::int64_t used =
            PiecesSteps(board) + kerfSteps * static_cast<std::int64_t>(board.cuts.size() - 1);
        board.stockSteps = *std::lower_bound(stockSteps.begin(), stockSteps.end(), used);
    }
}

std::int64_t StockOf(const std::vector<PlannedBoard>& boards) {
    std::int64_t total = 0;
    for (const PlannedBoard& board : boards)
        total += board.stockSteps;
    return total;
}

// The fewest boards, and of those the least length bought, over every way of
// putting the cuts (longest first) on boards, each board from the shortest
// length that holds it; better than the plan found so far, or nothing. Gives
// up, with nothing, after so many placements tried.
class ExactSearch {
public:
    ExactSearch(const std::vector<PlannedCut>& cuts, const std::vector<std::int64_t>& stockSteps,
                std::int64_t kerfSteps, std::size_t boards, std::int64_t stock)
        : FCuts(cuts), FStock(stockSteps), FKerf(kerfSteps), FBestBoards(boards), FBestStock(stock),
          FOn(cuts.size()), FLeft(cuts.size() + 1, 0) {
        for (std::size_t i = cuts.size(); i-- > 0;)
            FLeft[i] = FLeft[i + 1] + cuts[i].steps + kerfSteps;
    }

    // True when the search went through every way, false when it gave up.
    bool Run(long budget) {
        FBudget = budget;
        Place(0, 0);
        return FBudget >= 0;
    }
    std::optional<std::vector<PlannedBoard>> Better() const {
        if (FBestOn.empty())
            return std::nullopt;
        std::vector<PlannedBoard> boards(FBestBoards);
        for (std::size_t i = 0; i < FCuts.size(); ++i)
            boards[FBestOn[i]].cuts.push_back(FCuts[i]);
        Shorten(boards, FStock, FKerf);
        return boards;
    }

private:
    std::int64_t Shortest(std::int64_t used) const {
        return *std::lower_bound(FStock.begin(), FStock.end(), used);
    }
    // stock: the shortest lengths of the boards so far, which can only grow.
    void Place(std::size_t next, std::int64_t stock) {
        if (--FBudget < 0)
            return;
        // The boards the pieces left need at the least, beyond the room of
        // those begun: each new one holds a board and a kerf of them.
        const std::size_t begun = FUsed.size();
        const std::int64_t room = static_cast<std::int64_t>(begun) * FStock.back() - FUsedSum;
        const std::int64_t over = std::max<std::int64_t>(FLeft[next] - room, 0);
        const std::int64_t capacity = FStock.back() + FKerf;
        const std::int64_t more = (over + capacity - 1) / capacity;
        const std::size_t boards = begun + static_cast<std::size_t>(more);
        if (boards > FBestBoards ||
            (boards == FBestBoards && stock + more * FStock.front() >= FBestStock))
            return;
        if (next == FCuts.size()) {
            // Here boards is begun: nothing is left over.
            FBestBoards = boards;
            FBestStock = stock;
            FBestOn = FOn;
            return;
        }
        const std::int64_t steps = FCuts[next].steps;
        for (std::size_t board = 0; board < begun; ++board) {
            const std::int64_t before = FUsed[board];
            const std::int64_t after = before + FKerf + steps;
            if (after > FStock.back())
                continue;
            // A board as full as one tried before leads where that one did.
            bool tried = false;
            for (std::size_t other = 0; other < board && !tried; ++other)
                tried = FUsed[other] == before;
            if (tried)
                continue;
            FUsed[board] = after;
            FUsedSum += after - before;
            FOn[next] = board;
            Place(next + 1, stock - Shortest(before) + Shortest(after));
            FUsed[board] = before;
            FUsedSum -= after - before;
        }
        FUsed.push_back(steps);
        FUsedSum += steps;
        FOn[next] = begun;
        Place(next + 1, stock + Shortest(steps));
        FUsed.pop_back();
        FUsedSum -= steps;
    }

    const std::vector<PlannedCut>& FCuts;
    const std::vector<std::int64_t>& FStock;
    std::int64_t FKerf;
    std::size_t FBestBoards;
    std::int64_t FBestStock;
    std::vector<std::int64_t> FUsed;
    std::vector<std::size_t> FOn;
    std::vector<std::size_t> FBestOn;
    // The room the pieces from each on take, a kerf each.
    std::vector<std::int64_t> FLeft;
    std::int64_t FUsedSum = 0;
    long FBudget = 0;
};

void CheckRoundTo(std::int32_t roundTo) {
    if (roundTo < 1 || roundTo > 2047)
        throw std::invalid_argument("RoundTo must be from 1 to 2047");
}

} // namespace

std::int64_t StepsOf(double inches, std::int32_t roundTo) {
    CheckRoundTo(roundTo);
    if (!std::isfinite(inches))
        throw std::invalid_argument("A length must be a finite number of inches");
    const long double steps =
        std::roundl(static_cast<long double>(lengthedit::RoundToSteps(inches, roundTo)) * roundTo);
    if (std::fabs(steps) > static_cast<long double>(kMostSteps))
        throw std::invalid_argument("A length is too long to lay out");
    return static_cast<std::int64_t>(steps);
}

double InchesOf(std::int64_t steps, std::int32_t roundTo) {
    // Both exact as doubles, so the quotient is the double nearest to it.
    return static_cast<double>(steps) / static_cast<double>(roundTo);
}

std::int64_t PiecesSteps(const PlannedBoard& board) {
    std::int64_t total = 0;
    for (const PlannedCut& cut : board.cuts)
        total += cut.steps;
    return total;
}

std::int64_t KerfsSteps(const PlannedBoard& board, std::int64_t kerfSteps) {
    if (board.cuts.empty())
        return 0;
    const std::int64_t between = kerfSteps * static_cast<std::int64_t>(board.cuts.size() - 1);
    const std::int64_t left = board.stockSteps - PiecesSteps(board) - between;
    return between + std::clamp<std::int64_t>(left, 0, kerfSteps);
}

std::int64_t OffcutSteps(const PlannedBoard& board, std::int64_t kerfSteps) {
    return board.stockSteps - PiecesSteps(board) - KerfsSteps(board, kerfSteps);
}

bool Fits(const PlannedBoard& board, std::int64_t kerfSteps) {
    if (board.cuts.empty())
        return true;
    const std::int64_t between = kerfSteps * static_cast<std::int64_t>(board.cuts.size() - 1);
    return PiecesSteps(board) + between <= board.stockSteps;
}

CuttingPlan PlanCuts(const std::vector<PlanPiece>& pieces, const std::vector<double>& stockInches,
                     double kerfInches, std::int32_t roundTo, bool withSearch) {
    CheckRoundTo(roundTo);
    CuttingPlan plan;
    plan.roundTo = roundTo;
    plan.rows = pieces;
    plan.kerfSteps = StepsOf(kerfInches, roundTo);
    if (plan.kerfSteps < 0)
        throw std::invalid_argument("The kerf must be at least 0\"");
    for (double inches : stockInches) {
        const std::int64_t steps = StepsOf(inches, roundTo);
        if (steps <= 0)
            throw std::invalid_argument("A board must be more than 0\" long");
        plan.stockSteps.push_back(steps);
    }
    if (plan.stockSteps.empty())
        throw std::invalid_argument("There must be a board length to lay the pieces out on");
    std::sort(plan.stockSteps.begin(), plan.stockSteps.end());
    plan.stockSteps.erase(std::unique(plan.stockSteps.begin(), plan.stockSteps.end()),
                          plan.stockSteps.end());
    const std::int64_t longest = plan.stockSteps.back();

    std::vector<PlannedCut> cuts;
    for (std::size_t row = 0; row < pieces.size(); ++row) {
        const PlanPiece& piece = pieces[row];
        const std::int64_t steps = piece.lengthInches ? StepsOf(*piece.lengthInches, roundTo) : 0;
        if (steps <= 0 || piece.quantity <= 0)
            plan.leftOut.push_back(row);
        else if (steps > longest)
            plan.tooLong.push_back({row, steps, piece.quantity});
        else
            cuts.insert(cuts.end(), static_cast<std::size_t>(piece.quantity), {row, steps});
    }
    // Longest first; pieces of one length in the list's order.
    std::stable_sort(cuts.begin(), cuts.end(),
                     [](const PlannedCut& a, const PlannedCut& b) { return a.steps > b.steps; });

    bool found = false;
    std::int64_t bestStock = 0;
    for (std::int64_t open : plan.stockSteps) {
        for (bool bestFit : {false, true}) {
            std::vector<PlannedBoard> boards =
                Pack(cuts, plan.kerfSteps, open, longest, bestFit).boards;
            Shorten(boards, plan.stockSteps, plan.kerfSteps);
            const std::int64_t stock = StockOf(boards);
            if (!found || boards.size() < plan.boards.size() ||
                (boards.size() == plan.boards.size() && stock < bestStock)) {
                plan.boards = std::move(boards);
                bestStock = stock;
                found = true;
            }
        }
    }
    // A short list is searched through: every way for up to 9 pieces (at
    // most 26443 placements), and for a few more unless it takes too long.
    plan.fewest = cuts.empty();
    if (withSearch && !cuts.empty() && cuts.size() <= kMostSearched) {
        ExactSearch search(cuts, plan.stockSteps, plan.kerfSteps, plan.boards.size(), bestStock);
        plan.fewest = search.Run(kSearchBudget);
        if (auto better = search.Better())
            plan.boards = std::move(*better);
    }
    std::stable_sort(plan.boards.begin(), plan.boards.end(),
                     [](const PlannedBoard& a, const PlannedBoard& b) {
                         if (a.stockSteps != b.stockSteps)
                             return a.stockSteps > b.stockSteps;
                         return PiecesSteps(a) > PiecesSteps(b);
                     });
    return plan;
}

std::vector<StockCount> BoardsToBuy(const CuttingPlan& plan) {
    std::vector<StockCount> counts;
    for (auto stock = plan.stockSteps.rbegin(); stock != plan.stockSteps.rend(); ++stock) {
        const auto boards =
            std::count_if(plan.boards.begin(), plan.boards.end(),
                          [&](const PlannedBoard& board) { return board.stockSteps == *stock; });
        if (boards > 0)
            counts.push_back({*stock, static_cast<int>(boards)});
    }
    return counts;
}

std::int64_t TotalOffcutSteps(const CuttingPlan& plan) {
    std::int64_t total = 0;
    for (const PlannedBoard& board : plan.boards)
        total += OffcutSteps(board, plan.kerfSteps);
    return total;
}

std::int64_t TotalKerfsSteps(const CuttingPlan& plan) {
    std::int64_t total = 0;
    for (const PlannedBoard& board : plan.boards)
        total += KerfsSteps(board, plan.kerfSteps);
    return total;
}

std::int64_t TotalStockSteps(const CuttingPlan& plan) {
    return StockOf(plan.boards);
}

} // namespace cutlist
