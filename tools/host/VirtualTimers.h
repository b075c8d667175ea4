#pragma once
#include "game/Controls.h"
#include "game/Timers.h"
#include <map>

namespace kp {

// The game's timers on a virtual clock: each enabled timer is due `interval` ms after it was
// (re)started, and `next` moves the clock to the one due first.
class VirtualTimers {
public:
    qint64 now = 0;

    // After a switch or a new interval of timer `id`; true when it was switched on or off.
    bool changed(TimerId id, const ModelTimer& t)
    {
        const bool was = due_.count(id) > 0;
        if (t.enabled())
            due_[id] = now + t.interval();
        else
            due_.erase(id);
        return was != t.enabled();
    }

    // Moves the clock to the timer due first and starts its next period of `interval` ms;
    // false when no timer runs.
    template <typename IntervalOf>
    bool next(TimerId& id, IntervalOf intervalOf)
    {
        if (due_.empty())
            return false;
        auto first = due_.begin();
        for (auto it = due_.begin(); it != due_.end(); ++it)
            if (it->second < first->second)
                first = it;
        id = first->first;
        now = first->second;
        first->second = now + intervalOf(id);
        return true;
    }

private:
    std::map<TimerId, qint64> due_;
};

} // namespace kp
