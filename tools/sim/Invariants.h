#pragma once
#include <QString>

namespace kp {
class Game;
}

namespace kp::sim {

// The rules a game of three computers keeps between any two events. `inGame` is false once the
// game is over (then nobody needs to have the turn). Returns what is broken, or an empty text.
QString checkInvariants(const Game& game, bool inGame);

} // namespace kp::sim
