/*
 * Starts the game, then saves `record` through the editor with the host answering yes, so it is
 * laid out as a one-puzzle game at once.
 */
#include "support/DirectRecord.h"
#include "puzzles/PuzzleEditor.h"

namespace kp::test {

void startWith(TableFixture& t, const QString& record, std::array<bool, 3> computers)
{
    t.start(computers);
    const bool yes = t.host.yes;
    t.host.yes = true; // "play it at once"
    t.game().editor().savedRegular(t.game().state().topic, record);
    t.host.yes = yes;
    t.host.questions.clear();
}

} // namespace kp::test
