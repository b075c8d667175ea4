#pragma once
#include "game/LetterClass.h"
#include <QString>
#include <QStringList>
#include <array>

namespace kp {

// Per-player values are indexed 1..3, as the rules count players; slot 0 stays unused.
template <typename T>
using PerPlayer = std::array<T, 4>;

constexpr int PlayerCount = 3;
// The ranking list's rows, counted from 1 like the players but not the same count by rule.
constexpr int RankingRows = 3;
template <typename T>
using PerRankingRow = std::array<T, RankingRows + 1>;

// The kinds of game; `gametype` counts them as the rules do.
enum class GameType { None = 0, Whole = 1, Single = 2 }; // -, "1 Peli", "1 Tehtävä"
constexpr int MaxPuzzles = 5;    // regular puzzles in a whole game
constexpr int BonusOver = 7;     // `puzzleno` once the bonus round is over
constexpr int VowelPrice = 300;  // what a vowel costs of the round's score

// Everything the rules remember between events. Start values are those of a fresh program.
struct GameState {
    // Game set-up and progress
    GameType gametype = GameType::None;
    int puzzlecount = 0; // 1..MaxPuzzles
    int puzzleno = 0;    // 1..puzzlecount; BonusOver once the bonus round is over
    int opener = 0;      // who opened the current puzzle
    int player = 0;      // whose turn it is; 0 = nobody
    PerPlayer<bool> iscpu{};
    PerPlayer<double> solveratio{};
    std::array<QString, MaxPuzzles + 1> usedtopics; // entry k = topic of puzzle k, cut to 20; entry 0 stays empty
    bool bonusround = false;
    bool bonuswon = false;

    // The current puzzle
    QString topic;
    QString answer;      // with real spaces, as the player must type it
    int lettercount = 0; // letters of the game in the answer
    int shown = 0;       // letter cells revealed so far
    QString letter;      // the letter last called or bought
    bool vowelbought = false;
    int cpupick = 0;
    QString pickedtext;
    LetterClass charclass = LetterClass::None;

    // Scores, results and ranking
    PerPlayer<int> roundscore{};
    PerPlayer<int> totalscore{};
    QString playername;
    QString prize;
    PerRankingRow<QString> rankname;
    PerRankingRow<int> rankpoints{};
    int rankmark = 0;

    // Settings and dialogs
    int daysleft = 0;
    bool finalday = false;
    QString keybuffer;
    int solvesecs = 0;
    QString rowbuf;
    QString recordbuf;

    // The nine ordered lists
    QStringList Memo1; // the current record, one character per entry
    QStringList Memo2; // the records of the file just read
    QStringList Memo3; // wheel segments
    QStringList Memo4; // letter order 1 (also the bonus order)
    QStringList Memo5; // this puzzle's letters; "-" once used
    QStringList Memo6; // letter order 2
    QStringList Memo7; // letter order 3
    QStringList Memo8; // prizes of a solved puzzle
    QStringList Memo9; // travel prizes of the bonus round

    GameState();

    // A test of iscpu[player] with player 0 counts as false.
    bool isCpu(int p) const { return p >= 1 && p <= PlayerCount && iscpu[p]; }
    bool currentIsCpu() const { return isCpu(player); }
};

} // namespace kp
