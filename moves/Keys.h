#pragma once
#include "game/GameContext.h"
#include <QString>

namespace kp {

struct GameState;
class Moves;
class Solving;

// The main window's keyboard: the code word, the letter of an open panel, and the keys that
// press the move buttons.
class Keys {
public:
    Keys(const GameContext& context, Moves& moves, Solving& solving);

    void FormKeyPress(const QString& key);

private:
    GameContext c_;
    GameState& s;
    Moves& moves_;
    Solving& solving_;
};

} // namespace kp
