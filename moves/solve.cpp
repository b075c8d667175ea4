#include "game/Game.h"
#include <algorithm>

namespace kp {

namespace {
constexpr int BonusSeconds = 30;
} // namespace

// A human opens the solve dialog on their turn: no time limit and no way back but OK.
void Game::t3Click()
{
    const Entry entry(depth_);
    if (modal() || !moveButtonsOpen(form1_.t3))
        return;
    stopMoveTimer();
    form1_.setMoveButtons(false);
    ++form2_.emptied;
    form2_.countdownVisible = false;
    form2_.giveUpVisible = false;
    form1_.enabled = false;
    form2_.visible = true;
}

// The bonus round's timed solve: 30 seconds, an empty answer field, the countdown and the
// give-up button shown, the main window closed to input.
void Game::openTimedSolve()
{
    s.solvesecs = BonusSeconds;
    form2_.Label1 = QString::number(s.solvesecs);
    ++form2_.emptied;
    form2_.countdownVisible = true;
    form2_.giveUpVisible = true;
    form1_.enabled = false;
    form2_.visible = true;
    modelTimer(TimerId::aika).setEnabled(true);
}

void Game::closeSolveDialog()
{
    form1_.enabled = true;
    form2_.visible = false;
}

// OK of the solve dialog. In a regular puzzle a right answer ends the puzzle and a wrong one
// passes the turn; in the bonus round a wrong answer is erased and the countdown goes on.
void Game::BitBtn1Click(const QString& typed)
{
    const Entry entry(depth_);
    if (modal() || !form2_.visible)
        return;
    const bool right = typed == s.answer;
    if (s.bonusround) {
        if (!right) {
            ++form2_.emptied;
            return;
        }
        playCue(Cue::sndoikein);
        results_.endBonusRound(true);
        closeSolveDialog();
        normalgameover();
        return;
    }
    if (right) {
        closeSolveDialog();
        if (s.gametype == GameType::Single)
            results_.singlegameover();
        else
            normalgameover();
        return;
    }
    playCue(Cue::sndvaarin);
    const int following = s.player % PlayerCount + 1;
    requests_.push(RequestKind::Message, QStringLiteral("Se meni väärin. Seuraavaksi %1.").arg(form1_.names[following].caption),
                   [this](bool) {
                       closeSolveDialog();
                       next();
                   });
}

// "Luovuta": the next tick of the countdown ends the round as if the time had run out.
void Game::BitBtn2Click()
{
    const Entry entry(depth_);
    if (modal() || !form2_.giveUpVisible)
        return;
    s.solvesecs = 0;
    form2_.giveUpVisible = false;
}

void Game::aikaTimer()
{
    s.solvesecs = std::max(0, s.solvesecs - 1); // after "Luovuta" the count shows 0, never -1
    form2_.Label1 = QString::number(s.solvesecs);
    if (s.solvesecs >= 1)
        return;
    playCue(Cue::sndvaarin);
    results_.endBonusRound(false);
    requests_.push(RequestKind::Message, QStringLiteral("Se olisi ollut ") + s.answer, [this](bool) {
        closeSolveDialog();
        normalgameover();
    });
}

} // namespace kp
