#pragma once
#include "chaos/ChaosRun.h"

namespace kp::chaos {

// A chaos sitting on the real windows (offscreen): the agent clicks, types and picks menu
// commands on the game's own widgets and answers its dialogs and message boxes, while the
// game's timers run on the sitting's virtual clock. Needs a QApplication; the settings and
// the cache live under XDG_CONFIG_HOME and XDG_CACHE_HOME, which the caller points at a
// folder of its own. Puzzles are read from the current directory.
ChaosRecord playWindows(quint64 seed, const ChaosOptions& options);

} // namespace kp::chaos
