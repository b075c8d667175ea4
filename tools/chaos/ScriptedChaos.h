#pragma once
#include "chaos/ChaosRun.h"

namespace kp::chaos {

// A chaos sitting on the scripted host: the agent acts through the game's handlers, as the
// windows would hand its clicks and keys on. Puzzles are read from the current directory.
ChaosRecord playScripted(quint64 seed, const ChaosOptions& options);

} // namespace kp::chaos
