#pragma once
#include "game/Controls.h"
#include <array>

namespace kp {

class Game;

// Every timer of the game in one table: the windows mirror each with a real timer, the
// scripted host steps them on virtual time, and a new game stops them all.
enum class TimerId { plpyorita, Timer2, compyorita, gautim, aika, comthink, notice };

struct TimerSpec {
    TimerId id;
    const char* name;
    int interval; // the interval of a fresh program, in ms; the operation that starts a timer sets the one it needs
    void (Game::*handler)();
};

constexpr int TimerCount = 7;

inline constexpr int timerIndex(TimerId id) { return static_cast<int>(id); }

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
