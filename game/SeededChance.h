#pragma once
#include "game/Ports.h"
#include <functional>
#include <random>

namespace kp {

// The game's random source: a Mersenne twister reseeded from a seed source at every puzzle
// layout. The real game seeds from the clock; tests and the simulator give fixed seeds, so a
// given seed always lays out the same puzzle and lands the wheel on the same texts.
class SeededChance final : public Chance {
public:
    explicit SeededChance(std::function<quint64()> seedSource) : seedSource_(std::move(seedSource)) {}

    void randomize() override { engine_.seed(seedSource_()); }

    // A uniform integer in 0..n-1 (0 when n < 1), the same on every platform.
    int random(int n) override
    {
        if (n < 1)
            return 0;
        const auto bound = static_cast<std::uint64_t>(n);
        const std::uint64_t limit = engine_.max() - (engine_.max() % bound);
        std::uint64_t v = 0;
        do
            v = engine_();
        while (v >= limit);
        return static_cast<int>(v % bound);
    }

private:
    std::function<quint64()> seedSource_;
    std::mt19937_64 engine_{0};
};

} // namespace kp
