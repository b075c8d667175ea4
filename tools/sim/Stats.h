#pragma once
#include "sim/SimGame.h"
#include <array>
#include <cstdio>

namespace kp::sim {

// What many games added up to: wins and totals by level and by seat, the length of puzzles,
// how the wheel landed, and when the computers solved.
class Stats {
public:
    static constexpr int ShareBuckets = 10; // solves by tenths of the answer shown

    void add(const GameRecord& game);
    void merge(const Stats& other);
    qint64 games() const { return games_; }
    // `seconds` of wall-clock time and `cpuSeconds` of processor time, all threads together.
    void print(std::FILE* out, double seconds, double cpuSeconds) const;

private:
    struct Tally {
        qint64 games = 0;
        qint64 wins = 0;
        qint64 points = 0;
    };
    struct SolveTally {
        qint64 count = 0;
        double shareSum = 0;
        std::array<qint64, ShareBuckets> byShare{};
    };
    void printWins(std::FILE* out) const;
    void printSolves(std::FILE* out) const;

    qint64 games_ = 0, ties_ = 0, puzzles_ = 0, moves_ = 0, events_ = 0;
    qint64 spins_ = 0, ohi_ = 0, rosvo_ = 0, leaderEnds_ = 0;
    std::array<Tally, LevelCount> byLevel_{};
    std::array<Tally, 4> bySeat_{};
    std::array<SolveTally, LevelCount> solves_{};
};

} // namespace kp::sim
