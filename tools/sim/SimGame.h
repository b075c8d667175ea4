#pragma once
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

namespace kp::sim {

constexpr int LevelCount = 3;
// "Huono", "Hyvä", "Huippu", as the new-game dialog numbers them.
const char* levelName(int level);
int levelFromName(const QString& name); // -1 for an unknown name

struct SimOptions {
    std::array<int, LevelCount> levels{0, 1, 2}; // the levels of the three computers
    int puzzles = 3;                             // regular puzzles of a whole game
    bool single = false;                         // "1 Tehtävä" instead of "1 Peli"
    bool fast = false;                           // "Nopeat tietokoneet" checked
    qint64 maxEvents = 200000;                   // a game still going after this many has stalled
};

// One computer's solve: its level and how much of the answer it had seen.
struct Solve {
    int level;
    int shown;
    int letters;
};

// What one game of three computers did, and the first broken rule if there was one.
struct GameRecord {
    quint64 seed = 0;
    std::array<int, 4> level{};  // per seat 1..3
    std::array<int, 4> total{};  // game totals per seat 1..3
    int puzzles = 0;
    int moves = 0;               // the computers' decisions: solve, buy a vowel or spin
    int spins = 0, ohi = 0, rosvo = 0;
    std::vector<Solve> solves;
    bool endedByComputerLeader = false;
    qint64 events = 0;           // timer steps taken
    QString failure;             // empty when every rule held; the game's own message when it could not start
    bool refused = false;        // the game could not start (its first puzzle could not be laid out)
    qint64 failedAt = -1;        // the event after which it was seen (0 = the start of the game)
};

// The seed of game `index` of a run: game 0 plays the run's own seed, so a failure of any game
// is replayed by running its seed as a run of one game.
quint64 gameSeed(quint64 runSeed, int index);

// Plays one whole game (or single puzzle) of three computers through the game's own handlers
// on the scripted host, checking the game's invariants after every timer step. The puzzle data
// is read from the current directory.
GameRecord playGame(quint64 seed, const SimOptions& options);

} // namespace kp::sim
