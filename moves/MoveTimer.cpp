#include "moves/MoveTimer.h"
#include <algorithm>

namespace kp {

void MoveTimer::start(ModelTimer& gautim, int phase)
{
    Gau_ = GaugeFull;
    Label42_.visible = true;
    movephase_ = phase;
    gautim.setEnabled(true);
}

void MoveTimer::stop(ModelTimer& gautim)
{
    gautim.setEnabled(false);
    Gau_ = 0;
    Label42_.visible = false;
}

// The eleventh tick after a start finds the gauge empty and the move is lost.
bool MoveTimer::tick(ModelTimer& gautim, bool frozen)
{
    if (frozen)
        return false;
    const bool expired = Gau_ == 0;
    if (expired) {
        gautim.setEnabled(false);
        Label42_.visible = false;
    }
    Gau_ = std::max(0, Gau_ - 1);
    return expired;
}

} // namespace kp
