#pragma once
#include <QString>

namespace kp {
class Game;
struct GameState;
}

namespace kp::chaos {

// What must hold after every event of a game in which people may do anything. Each returns
// what is broken, or an empty text.

// No score below zero, and no more letters shown than the answer has.
QString checkScores(const GameState& s);
// Exactly one marker lit, the one of the player to move.
QString checkMarkers(const Game& g);

// The letter list, the scores and the markers are sound; the main window takes input whenever
// no dialog runs; an open letter panel still has a tile to pick.
QString checkState(const Game& g);

// Something can still happen: a timer runs, a dialog waits for its answer, or the player to
// move has an input that changes the game. A game that is over waits for a new one.
QString checkLive(const Game& g);

// The scoreboard while the result of a puzzle or of the game is shown: totals in a whole game,
// the puzzle's points in a single puzzle, the bonus player alone after the bonus round.
QString checkScoreboard(const Game& g);

// The game is over and waits for a new one: nobody has the turn, or a single puzzle has been
// solved and shown whole.
bool gameOver(const Game& g);

// Right after a new game has started: nothing of the game before it is open.
QString checkFreshGame(const Game& g);

} // namespace kp::chaos
