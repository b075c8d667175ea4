#pragma once
#include "sim/RunOptions.h"

namespace kp::sim {

// kiepura-sim --chaos: chaos sittings on the scripted host, on a copy of the data folder in the
// current directory. Prints what was checked, or the first broken rule with the command that
// replays it; returns the program's exit status.
int runChaos(const RunOptions& options, const QStringList& arguments);

} // namespace kp::sim
