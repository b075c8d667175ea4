#include "cpu/Computer.h"
#include "game/Game.h"
#include "moves/Moves.h"
#include "moves/Solving.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include <algorithm>

namespace kp {

void Game::tyhj()
{
    walk_->tyhj();
}

void Game::startWalk(int interval)
{
    walk_->start(modelTimer(TimerId::Timer2), interval);
}

void Game::Timer2Timer()
{
    if (walk_->tick(modelTimer(TimerId::Timer2), s.letter))
        endWalk();
}

// The board is back at rest; the game moves on: the computer's next move, the human's timed
// move, or in the bonus round the vowel or the timed solve.
void Game::endWalk()
{
    if (!s.bonusround) {
        if (s.currentIsCpu()) {
            computer_->comp();
        } else {
            moves_->startMoveTimer(MovePhase::Move);
            openMoveButtons();
        }
    } else if (s.vowelbought) {
        solving_->openTimedSolve();
    } else {
        tyhj();
        panels_->setVowelsActive(true);
    }
}

// The final reveal at the end of a puzzle, in the puzzle's letter order.
void Game::naytakaikki()
{
    const QString used = QStringLiteral("-");
    while (s.shown < s.lettercount) {
        const auto next = std::find_if(s.Memo5.begin(), s.Memo5.end(), [&](const QString& e) { return e != used; });
        if (next == s.Memo5.end())
            break;
        s.shown += walk_->kirjain3(s.Memo1, *next);
        *next = used;
    }
    s.shown = s.lettercount;
    if (!s.bonusround)
        playCue(Cue::sndoikein);
}

} // namespace kp
