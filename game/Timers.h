#pragma once
#include "game/Controls.h"
#include <array>

namespace kp {

// Every timer of the game in one table: the windows mirror each with a real timer, the
// scripted host steps them on virtual time, and a new game stops them all. `Game::onTimer`
// runs the handler of each tick.
enum class TimerId { plpyorita, Timer2, compyorita, gautim, aika, comthink, notice };

struct TimerSpec {
    TimerId id;
    const char* name;
    int interval; // the interval of a fresh program, in ms; the operation that starts a timer sets the one it needs
};

constexpr int TimerCount = 7;

inline constexpr int timerIndex(TimerId id) { return static_cast<int>(id); }

// How long the stage tells why a turn passed: long enough to read, and nothing waits for it.
inline constexpr int NoticeMs = 1500;

// The rows of the timers, in the order of `TimerId`.
extern const std::array<TimerSpec, TimerCount> Timers;

// The timers themselves, as the rules see them: an enabled flag and an interval each.
class TimerSet {
public:
    TimerSet();
    ModelTimer& operator[](TimerId id) { return *timers_[std::size_t(timerIndex(id))]; }
    const ModelTimer& operator[](TimerId id) const { return *timers_[std::size_t(timerIndex(id))]; }
    void stopAll();

private:
    std::array<std::unique_ptr<ModelTimer>, TimerCount> timers_;
};

} // namespace kp
