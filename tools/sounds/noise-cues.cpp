// The noisy cues: the ratchet of the prize wheel and the studio audience's applause.
#include "cues.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {

// The wheel slows down evenly: its speed falls linearly from startRate (pegs per second)
// to zero at stopTime, so the pegs pass the flapper further and further apart.
struct Spin {
    double seconds;
    double startRate;
    double stopTime;
    std::uint32_t seed;
};

// The moment the n-th peg hits the flapper, or a negative value if the wheel stops first.
double pegTime(const Spin& spin, int peg)
{
    const double left = 1.0 - 2.0 * peg / (spin.startRate * spin.stopTime);
    return left < 0.0 ? -1.0 : spin.stopTime * (1.0 - std::sqrt(left));
}

// A peg flicking the plastic flapper: a bright tick, a little rattle and a wooden knock.
void addClick(Buffer& out, Noise& noise, double at)
{
    const double gain = noise.uniform(0.8, 1.0);
    addPing(out, at, noise.uniform(2000.0, 2300.0), 0.003, 0.8 * gain);
    mixInto(out, noiseBurst(noise, Biquad::bandpass(3200.0, 1.5), 0.002), at, 1.5 * gain);
    addPing(out, at, noise.uniform(200.0, 240.0), 0.012, 0.5 * gain);
}

// The soft rush of the turning wheel, fading with its speed.
void addRush(Buffer& out, Noise& noise, const Spin& spin)
{
    Buffer rush = silence(spin.seconds);
    Biquad filter = Biquad::lowpass(400.0, 0.7);
    for (std::size_t i = 0; i < rush.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double speed = std::max(0.0, 1.0 - t / spin.stopTime);
        rush[i] = filter.process(noise.next()) * speed * speed;
    }
    mixInto(out, rush, 0.0, 0.25);
}

Buffer ratchet(const Spin& spin)
{
    Buffer out = silence(spin.seconds);
    Noise noise(spin.seed);
    const double firstClick = 0.01;                 // clear of the fade-in
    const double lastClick = spin.seconds - 0.06;   // leave room for the final knock to ring out
    for (int peg = 0;; ++peg) {
        const double at = firstClick + pegTime(spin, peg);
        if (at < firstClick || at > lastClick)
            break;
        addClick(out, noise, at);
    }
    addRush(out, noise, spin);
    return out;
}

// Each member of the audience claps at a steady rate of their own, with cupped or flat hands
// giving each their own colour; they all join in at once, out of step with each other, and
// stop one by one towards the end.
struct Crowd {
    double seconds;
    int clappers;
    double stopSpread;   // seconds over which the clappers stop
    std::uint32_t seed;
};

void addClapper(Buffer& out, Noise& noise, const Crowd& crowd)
{
    const double rate = noise.uniform(3.5, 5.5);
    const double colour = noise.uniform(700.0, 2200.0);
    const double q = noise.uniform(0.8, 2.0);
    const double loudness = noise.uniform(0.4, 1.0);
    const double stop = crowd.seconds - 0.05 - noise.uniform(0.0, crowd.stopSpread);
    double at = noise.uniform(0.0, 1.0 / rate);
    for (; at < stop; at += noise.uniform(0.9, 1.1) / rate) {
        const double centre = colour * noise.uniform(0.85, 1.15);
        const double decay = noise.uniform(0.004, 0.010);
        Buffer clap = noiseBurst(noise, Biquad::bandpass(centre, q), decay);
        mixInto(out, clap, at, loudness * noise.uniform(0.7, 1.0));
    }
}

Buffer clapping(const Crowd& crowd)
{
    Buffer out = silence(crowd.seconds);
    Noise noise(crowd.seed);
    for (int i = 0; i < crowd.clappers; ++i)
        addClapper(out, noise, crowd);
    return out;
}

} // namespace

Buffer wheelSpin()
{
    return ratchet({3.6, 24.0, 3.9, 0x5EED0101u});
}

Buffer fastWheelSpin()
{
    return ratchet({0.4, 34.0, 0.9, 0x5EED0102u});
}

Buffer applause()
{
    return clapping({2.0, 50, 0.6, 0x5EED0201u});
}

Buffer shortApplause()
{
    return clapping({0.5, 30, 0.15, 0x5EED0202u});
}

} // namespace sounds
