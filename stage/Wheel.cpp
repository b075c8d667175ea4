#include "stage/Wheel.h"

namespace kp {

void Wheel::FormCreate()
{
    r_.frame = 1;
    r_.pointer = 2;
    ++r_.revision;
}

void Wheel::piirrarulla()
{
    if (wheelframe_ < 1 || wheelframe_ > 9)
        return;
    r_.frame = wheelframe_;
    ++r_.revision;
}

// The wheel turns a wedge, the captions move one place towards the pointer and a new text
// enters at the left, never the same as the caption it is compared with.
bool Wheel::step(ModelTimer& timer, const SpinPace& pace, const QStringList& segments, Chance& chance,
                 QString& pickedtext)
{
    wheelframe_ = wheelframe_ + 1 >= 10 ? 1 : wheelframe_ + 1;
    if (spinsteps_ < pace.fullSpeedSteps)
        ++spinsteps_;
    else
        timer.setInterval(timer.interval() + pace.slowDown);
    pointerphase_ = pointerphase_ == 1 ? 2 : 1;
    piirrarulla();
    r_.pointer = (pointerphase_ == 1) == pace.pointerFirst ? 1 : 2;

    auto& rn = r_.rn;
    do
        pickedtext = segments[chance.random(int(segments.size()))];
    while (pickedtext == rn[std::size_t(pace.compareWith)]);
    for (int k = 9; k >= 2; --k)
        rn[std::size_t(k)] = rn[std::size_t(k - 1)];
    rn[1] = pickedtext;
    ++r_.revision;

    if (timer.interval() <= StopAbove)
        return false;
    timer.setEnabled(false);
    return true;
}

} // namespace kp
