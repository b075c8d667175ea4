#include "moves/Solving.h"
#include "game/Entry.h"
#include "game/GameOps.h"
#include "game/GameState.h"
#include "game/MainWindowModel.h"
#include "game/Requests.h"
#include "game/Timers.h"
#include "moves/SolveForm.h"
#include "results/Results.h"
#include <algorithm>

namespace kp {

namespace {
constexpr int BonusSeconds = 30;
} // namespace

Solving::Solving(const GameContext& context, Results& results) : c_(context), s(context.s), results_(results) {}

// A human opens the solve dialog on their turn: no time limit and no way back but OK.
void Solving::t3Click()
{
    const Entry entry(c_.depth);
    if (!c_.requests.empty() || !c_.ops.moveButtonsOpen(c_.form1.t3))
        return;
    c_.ops.stopMoveTimer();
    c_.form1.setMoveButtons(false);
    ++c_.form2.emptied;
    c_.form2.countdownVisible = false;
    c_.form2.giveUpVisible = false;
    c_.form1.enabled = false;
    c_.form2.visible = true;
}

// The bonus round's timed solve: 30 seconds, an empty answer field, the countdown and the
// give-up button shown, the main window closed to input.
void Solving::openTimedSolve()
{
    s.solvesecs = BonusSeconds;
    c_.form2.Label1 = QString::number(s.solvesecs);
    ++c_.form2.emptied;
    c_.form2.countdownVisible = true;
    c_.form2.giveUpVisible = true;
    c_.form1.enabled = false;
    c_.form2.visible = true;
    c_.timers[TimerId::aika].setEnabled(true);
}

void Solving::closeSolveDialog()
{
    c_.form1.enabled = true;
    c_.form2.visible = false;
}

// OK of the solve dialog. In a regular puzzle a right answer ends the puzzle and a wrong one
// passes the turn; in the bonus round a wrong answer is erased and the countdown goes on.
void Solving::BitBtn1Click(const QString& typed)
{
    const Entry entry(c_.depth);
    if (!c_.requests.empty() || !c_.form2.visible)
        return;
    const bool right = typed == s.answer;
    if (s.bonusround) {
        if (!right) {
            ++c_.form2.emptied;
            return;
        }
        c_.ops.playCue(Cue::sndoikein);
        results_.endBonusRound(true);
        closeSolveDialog();
        results_.normalgameover();
        return;
    }
    if (right) {
        closeSolveDialog();
        results_.puzzleSolved();
        return;
    }
    c_.ops.playCue(Cue::sndvaarin);
    const int following = s.player % PlayerCount + 1;
    c_.requests.push(RequestKind::Message,
                     QStringLiteral("Se meni väärin. Seuraavaksi %1.").arg(c_.form1.names[following].caption), [this](bool) {
                         closeSolveDialog();
                         c_.ops.next();
                     });
}

// "Luovuta": the next tick of the countdown ends the round as if the time had run out.
void Solving::BitBtn2Click()
{
    const Entry entry(c_.depth);
    if (!c_.requests.empty() || !c_.form2.giveUpVisible)
        return;
    s.solvesecs = 0;
    c_.form2.giveUpVisible = false;
}

void Solving::aikaTimer()
{
    s.solvesecs = std::max(0, s.solvesecs - 1); // after "Luovuta" the count shows 0, never -1
    c_.form2.Label1 = QString::number(s.solvesecs);
    if (s.solvesecs >= 1)
        return;
    c_.ops.playCue(Cue::sndvaarin);
    results_.endBonusRound(false);
    c_.requests.push(RequestKind::Message, QStringLiteral("Se olisi ollut ") + s.answer, [this](bool) {
        closeSolveDialog();
        results_.normalgameover();
    });
}

} // namespace kp
