/*
 * Accumulates GameRecords into counts and prints a report. add folds one game into the totals, the
 * per-level and per-seat win tallies, and the solve-share histograms. merge adds another Stats
 * field by field, so each thread can gather its own Stats and combine them once. print writes the
 * summary, the wins table and the solve table in that order. Every average goes through ratio, so
 * an empty count prints as zero.
 */
#include "sim/Stats.h"

namespace kp::sim {

namespace {
// Zero when there is nothing to divide by, such as a run with no spins.
double ratio(qint64 part, qint64 whole)
{
    return whole > 0 ? double(part) / double(whole) : 0.0;
}

// The seat with the strictly highest total, or 0 for a shared lead.
int winner(const GameRecord& g)
{
    int best = 1;
    bool shared = false;
    for (int p = 2; p <= 3; ++p) {
        if (g.total[std::size_t(p)] > g.total[std::size_t(best)]) {
            best = p;
            shared = false;
        } else if (g.total[std::size_t(p)] == g.total[std::size_t(best)]) {
            shared = true;
        }
    }
    return shared ? 0 : best;
}
} // namespace

void Stats::add(const GameRecord& g)
{
    ++games_;
    puzzles_ += g.puzzles;
    moves_ += g.moves;
    events_ += g.events;
    spins_ += g.spins;
    ohi_ += g.ohi;
    rosvo_ += g.rosvo;
    leaderEnds_ += g.endedByComputerLeader ? 1 : 0;
    const int won = winner(g);
    ties_ += won == 0 ? 1 : 0;
    for (int p = 1; p <= 3; ++p) {
        const auto seat = std::size_t(p);
        // Each seat is counted twice, under its level and under its seat number, so each table
        // grows by three entries per game.
        for (Tally* t : {&byLevel_[std::size_t(g.level[seat])], &bySeat_[seat]}) {
            ++t->games;
            t->wins += won == p ? 1 : 0;
            t->points += g.total[seat];
        }
    }
    for (const Solve& s : g.solves) {
        SolveTally& t = solves_[std::size_t(s.level)];
        // A solve with 0 letters counts as everything shown. Shown 7 of 20 gives 0.35, which lands
        // in bucket 3. A share of 1.0 would give bucket 10, so min clamps it into the last bucket,
        // 9.
        const double share = s.letters > 0 ? double(s.shown) / s.letters : 1.0;
        ++t.count;
        t.shareSum += share;
        ++t.byShare[std::size_t(std::min(ShareBuckets - 1, int(share * ShareBuckets)))];
    }
}

void Stats::merge(const Stats& o)
{
    games_ += o.games_;
    ties_ += o.ties_;
    puzzles_ += o.puzzles_;
    moves_ += o.moves_;
    events_ += o.events_;
    spins_ += o.spins_;
    ohi_ += o.ohi_;
    rosvo_ += o.rosvo_;
    leaderEnds_ += o.leaderEnds_;
    auto mergeTally = [](Tally& a, const Tally& b) {
        a.games += b.games;
        a.wins += b.wins;
        a.points += b.points;
    };
    // Both objects have arrays of the same fixed sizes, so they merge index by index.
    for (std::size_t k = 0; k < byLevel_.size(); ++k)
        mergeTally(byLevel_[k], o.byLevel_[k]);
    for (std::size_t k = 0; k < bySeat_.size(); ++k)
        mergeTally(bySeat_[k], o.bySeat_[k]);
    for (std::size_t k = 0; k < solves_.size(); ++k) {
        solves_[k].count += o.solves_[k].count;
        solves_[k].shareSum += o.solves_[k].shareSum;
        for (std::size_t b = 0; b < ShareBuckets; ++b)
            solves_[k].byShare[b] += o.solves_[k].byShare[b];
    }
}

void Stats::printWins(std::FILE* out) const
{
    std::fprintf(out, "%-8s %8s %8s %8s %10s\n", "", "games", "wins", "win %", "mean total");
    for (int k = 0; k < LevelCount; ++k) {
        const Tally& t = byLevel_[std::size_t(k)];
        // Levels that no computer played are left out, while seats are always printed.
        if (t.games > 0)
            std::fprintf(out, "%-8s %8lld %8lld %7.1f%% %10.0f\n", levelName(k), t.games, t.wins,
                         100 * ratio(t.wins, t.games), double(t.points) / double(t.games));
    }
    for (int p = 1; p <= 3; ++p) {
        const Tally& t = bySeat_[std::size_t(p)];
        std::fprintf(out, "seat %-3d %8lld %8lld %7.1f%% %10.0f\n", p, t.games, t.wins, 100 * ratio(t.wins, t.games),
                     t.games > 0 ? double(t.points) / double(t.games) : 0.0);
    }
    // A shared lead counts as a win for no seat.
    std::fprintf(out, "shared lead: %lld games (%.1f%%)\n", ties_, 100 * ratio(ties_, games_));
}

void Stats::printSolves(std::FILE* out) const
{
    std::fprintf(out, "solves by share of the letters shown at the decision:\n%-8s %8s %7s", "", "solves", "mean");
    for (int b = 0; b < ShareBuckets; ++b)
        std::fprintf(out, "   <%3d%%", (b + 1) * 100 / ShareBuckets);
    std::fprintf(out, "\n");
    for (int k = 0; k < LevelCount; ++k) {
        const SolveTally& t = solves_[std::size_t(k)];
        if (t.count == 0)
            continue;
        std::fprintf(out, "%-8s %8lld %6.1f%%", levelName(k), t.count, 100 * t.shareSum / double(t.count));
        for (qint64 n : t.byShare)
            std::fprintf(out, " %7.1f%%", 100 * ratio(n, t.count));
        std::fprintf(out, "\n");
    }
}

void Stats::print(std::FILE* out, double seconds, double cpuSeconds) const
{
    // Puzzles per game, moves per puzzle and events per game, each zero on an empty run.
    std::fprintf(out, "games %lld, puzzles per game %.2f, moves per puzzle %.1f, events per game %.0f\n", games_,
                 ratio(puzzles_, games_), ratio(moves_, puzzles_), ratio(events_, games_));
    printWins(out);
    std::fprintf(out, "spins %lld: OHI %.2f%%, ROSVO %.2f%%\n", spins_, 100 * ratio(ohi_, spins_),
                 100 * ratio(rosvo_, spins_));
    printSolves(out);
    std::fprintf(out, "games ended by a computer leader: %lld of %lld\n", leaderEnds_, games_);
    // The rates guard against zero time as well.
    std::fprintf(out, "%.3f s, %.0f games per second\n", seconds, seconds > 0 ? double(games_) / seconds : 0.0);
    std::fprintf(out, "cpu %.3f s, %.0f games per cpu second\n", cpuSeconds, cpuSeconds > 0 ? double(games_) / cpuSeconds : 0.0);
}

} // namespace kp::sim
