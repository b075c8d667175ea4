#pragma once

namespace kp {

// How long a computer player takes: the thinking pause before each decision and, with fast
// computers ("Nopeat tietokoneet"), a shorter pause and a spin at full speed.
struct ComputerPace {
    static constexpr int ThinkMs = 900;
    static constexpr int FastThinkMs = 100;
    static constexpr int FastSpinInterval = 1;
};

} // namespace kp
