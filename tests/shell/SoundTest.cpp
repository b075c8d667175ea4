/*
 * Checks the sound calls the game makes, as FakeHost records them in SoundCall pairs of an action
 * letter and a cue: 's' stops, 'r' rewinds and 'p' plays. stopallCalls builds the sequence that
 * stopall is expected to record, and the tests compare whole sequences, so order matters.
 */
#include "host/GameRig.h"
#include "support/FakeHost.h"
#include <gtest/gtest.h>

using namespace kp;
using kp::test::FakeHost;
using Call = FakeHost::SoundCall;

namespace {
std::vector<Call> stopallCalls()
{
    std::vector<Call> out;
    // The rewinds use a different order from the stops: sndroundi2 comes before sndTaputus.
    for (Cue c : {Cue::sndroundi, Cue::sndTaputus, Cue::sndroundi2, Cue::sndtaputus2, Cue::sndoikein, Cue::sndvaarin,
                  Cue::sndrosvo})
        out.push_back({'s', c});
    for (Cue c : {Cue::sndroundi, Cue::sndroundi2, Cue::sndTaputus, Cue::sndtaputus2, Cue::sndoikein, Cue::sndvaarin,
                  Cue::sndrosvo})
        out.push_back({'r', c});
    return out;
}
} // namespace

TEST(Sound, stopallStopsThenRewindsTheSevenGameCuesInOrder)
{
    FakeHost host;
    GameRig(host.game()).stopall();
    EXPECT_EQ(host.sounds, stopallCalls());
}

TEST(Sound, aCuePlaysOnlyWithSoundsOnAndAfterStopall)
{
    FakeHost host;
    GameRig(host.game()).playCue(Cue::sndvaarin);
    std::vector<Call> expected = stopallCalls();
    expected.push_back({'p', Cue::sndvaarin});
    EXPECT_EQ(host.sounds, expected);

    host.sounds.clear();
    // Switching sounds off records calls of its own, so the list is cleared again before the cue
    // is tried.
    host.game().net1Click(); // off
    host.sounds.clear();
    GameRig(host.game()).playCue(Cue::sndvaarin);
    EXPECT_TRUE(host.sounds.empty());
}

TEST(Sound, switchingSoundsOffSilencesTheStartCueAndEveryGameCue)
{
    FakeHost host;
    host.game().net1Click();
    EXPECT_FALSE(host.game().form1().net1.checked);
    // Switching off stops the start cue first and then runs the whole stopall sequence.
    std::vector<Call> expected{{'s', Cue::sndstart}};
    const auto rest = stopallCalls();
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(host.sounds, expected);

    host.sounds.clear();
    host.game().net1Click(); // on again: nothing starts
    EXPECT_TRUE(host.game().form1().net1.checked);
    EXPECT_TRUE(host.sounds.empty());
}

TEST(Sound, startCuePlaysWithoutStopallOnlyWhenSoundsWereOn)
{
    FakeHost on;
    on.game().resultDialogCreated();
    // Only the play call is recorded, with no stopall in front of it.
    EXPECT_EQ(on.sounds, (std::vector<Call>{{'p', Cue::sndstart}}));

    FakeHost off;
    GameRig(off.game()).setSounds(false);
    off.game().resultDialogCreated();
    EXPECT_TRUE(off.sounds.empty());
}
