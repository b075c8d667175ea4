#pragma once
#include "support/Fixtures.h"

namespace kp::test {

// Starts a game as `t.start` does, on a sound puzzle of the topic's file, then lays `record` out
// in its place as a one-puzzle game, the way the editor's "play it at once" does. For a record
// that the game would skip in a file (a board that is not the answer's, small letters), whose
// layout is still worth a test.
void startWith(TableFixture& t, const QString& record, std::array<bool, 3> computers = {false, false, false});

} // namespace kp::test
