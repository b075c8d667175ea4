#include "moves/MoveTimer.h"
#include <algorithm>

namespace kp {

void MoveTimer::start(ModelTimer& gautim, MovePhase phase, bool unhurried)
{
    Gau_ = GaugeFull;
    Label42_.visible = true;
    movephase_ = phase;
    gautim.setEnabled(!unhurried);
}

void MoveTimer::stop(ModelTimer& gautim)
{
    gautim.setEnabled(false);
    Gau_ = 0;
    Label42_.visible = false;
}

// The eleventh tick after a start finds the gauge empty and the move is lost. A turn that has
// not begun a move (the timer switched on by a click on the wheel) runs out in either pace.
bool MoveTimer::tick(ModelTimer& gautim, bool frozen, bool unhurried)
{
    if (frozen)
        return false;
    if (unhurried && begun()) {
        setPace(gautim, true);
        return false;
    }
    const bool expired = Gau_ == 0;
    if (expired) {
        gautim.setEnabled(false);
        Label42_.visible = false;
    }
    Gau_ = std::max(0, Gau_ - 1);
    return expired;
}

void MoveTimer::setPace(ModelTimer& gautim, bool unhurried)
{
    if (!begun())
        return;
    if (unhurried)
        Gau_ = GaugeFull;
    gautim.setEnabled(!unhurried);
}

} // namespace kp
