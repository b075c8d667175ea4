/*
 * Fills the six fixed lists of a fresh state from the tables in lists.
 */
#include "game/GameState.h"
#include "game/Lists.h"

namespace kp {

GameState::GameState()
    : Memo3(lists::wheelSegments()), Memo4(lists::letterOrder1()), Memo6(lists::letterOrder2()),
      Memo7(lists::letterOrder3()), Memo8(lists::prizes()), Memo9(lists::travelPrizes())
{
}

} // namespace kp
