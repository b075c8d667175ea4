#include "game/Game.h"

namespace kp {

Game::Game(Ports p) : ports(p) {}

ModelTimer& Game::timer(TimerId id)
{
    switch (id) {
    case TimerId::plpyorita: return form1.plpyorita;
    case TimerId::Timer2: return form1.Timer2;
    case TimerId::compyorita: return form1.compyorita;
    case TimerId::gautim: break;
    }
    return form1.gautim;
}

void Game::onTimer(TimerId id)
{
    // A tick that was already queued when its timer was switched off does nothing.
    if (!timer(id).enabled())
        return;
    switch (id) {
    case TimerId::plpyorita: plpyoritaTimer(); return;
    case TimerId::Timer2: Timer2Timer(); return;
    case TimerId::compyorita: compyoritaTimer(); return;
    case TimerId::gautim: gautimTimer(); return;
    }
}

// The creation of the main window: the wheel's first picture and the hostess at rest.
// (The board font is the view's business.)
void Game::FormCreate()
{
    form1.r.frame = 1;   // r1
    form1.r.pointer = 2; // rp2, over the ray strip drawn once beside the frame
    ++form1.r.revision;
    s.walkerx = WalkerRestX;
}

void Game::showRoundScores()
{
    for (int p = 1; p <= PlayerCount; ++p)
        form1.scores[p].caption = QString::number(s.roundscore[p]);
}

} // namespace kp
