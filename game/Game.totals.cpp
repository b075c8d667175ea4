#include "game/Game.h"

namespace kp {

// Beside each round score, the player's game total in a smaller face, for as long as a whole
// game runs. The bonus round shows the totals in the score boxes themselves, and a single
// puzzle has no total to show.
QString Game::gameTotalCaption(int player) const
{
    if (s.gametype != GameType::Whole || s.player == 0 || s.bonusround || player < 1 || player > PlayerCount)
        return {};
    return QStringLiteral("yht. %1").arg(s.totalscore[player]);
}

} // namespace kp
