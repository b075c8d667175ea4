#include "game/Game.h"

namespace kp {

namespace {
constexpr int GaugeFull = 10;
} // namespace

void Game::startMoveTimer(int phase)
{
    form1.Gau = GaugeFull;
    form1.Label42.visible = true;
    s.movephase = phase;
    form1.gautim.setEnabled(true);
}

void Game::stopMoveTimer()
{
    form1.gautim.setEnabled(false);
    form1.Gau = 0;
    form1.Label42.visible = false;
}

// Every half second of a timed move. The eleventh tick after a start finds the gauge empty
// and the move is lost; once the whole answer is on the board the gauge stands still.
void Game::gautimTimer()
{
    if (s.shown >= s.lettercount)
        return;
    if (form1.Gau == 0)
        passTurnOnExpiry();
    form1.Gau = std::max(0, form1.Gau - 1);
}

void Game::passTurnOnExpiry()
{
    form1.gautim.setEnabled(false);
    form1.Label42.visible = false;
    playCue(Cue::sndrosvo);
    switch (s.movephase) {
    case 1:
        form1.Label36 = QStringLiteral("Aika");
        form1.Label37 = QStringLiteral("Loppu");
        form1.Panel3.setActive(false);
        break;
    case 2:
        s.vowelbought = false;
        form1.Panel2.setActive(false);
        break;
    case 3:
        form1.setMoveButtons(false);
        break;
    default:
        break;
    }
    showRoundScores();
    next();
}

void Game::rClick()
{
    form1.gautim.setEnabled(true);
}

} // namespace kp
