/*
 * Builds one model timer for each row of the timer table, starting at that row's interval. A
 * compile-time check makes sure each row sits at the index of its TimerId. stopAll turns off every
 * timer at once.
 */
#include "game/Timers.h"
#include "cpu/Pace.h"
#include "moves/MoveTimer.h"
#include "moves/SolveForm.h"
#include "stage/RevealWalk.h"
#include "stage/Wheel.h"

namespace kp {

// Each interval comes from the part that owns the timer.
constexpr std::array<TimerSpec, TimerCount> Timers{{
    {TimerId::plpyorita, "plpyorita", Wheel::StartInterval},
    {TimerId::Timer2, "Timer2", RevealWalk::Interval},
    {TimerId::compyorita, "compyorita", 1}, // each spin sets its own pace
    {TimerId::gautim, "gautim", MoveTimer::TickMs},
    {TimerId::aika, "aika", SolveForm::CountdownTickMs},
    {TimerId::comthink, "comthink", ComputerPace::ThinkMs},
    {TimerId::notice, "notice", NoticeMs},
}};

namespace {
// Returns true only when row k carries the id whose index is k.
constexpr bool timerTableInOrder(const std::array<TimerSpec, TimerCount>& table)
{
    for (int k = 0; k < TimerCount; ++k)
        if (timerIndex(table[std::size_t(k)].id) != k)
            return false;
    return true;
}
// Because of this check, a row that is missing or out of order fails the build, so operator[] can
// never reach the wrong timer.
static_assert(timerTableInOrder(Timers), "every timer has its row, in the order of TimerId");
} // namespace

// Each timer starts disabled, at its row's interval.
TimerSet::TimerSet()
{
    for (const TimerSpec& t : Timers)
        timers_[std::size_t(timerIndex(t.id))] = std::make_unique<ModelTimer>(t.interval);
}

// Turns every timer off but leaves its interval as it was.
void TimerSet::stopAll()
{
    for (auto& t : timers_)
        t->setEnabled(false);
}

} // namespace kp
