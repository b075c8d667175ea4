// A turn never passes without the stage saying why, for as long as a person needs to read it.
#include "host/GameRig.h"
#include "stage/Wheel.h"
#include "support/Play.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// Steps the clock until the notice has gone; how long it stood, in virtual milliseconds.
qint64 noticeStands(FakeHost& host)
{
    const qint64 from = host.now;
    for (int k = 0; k < 100000 && !host.game().form1().notice.isEmpty(); ++k)
        host.step();
    return host.now - from;
}
} // namespace

// The move timer runs out after the wheel has landed, after a walk and after a vowel purchase:
// each time "Aika loppui" stands on the stage, through the computer's move that follows.
TEST(Notice, everyKindOfExpirySaysTheTimeRanOut)
{
    const std::function<void(Game&)> moves[] = {
        [](Game& g) { // the wheel stopped on a number and no consonant is picked
            GameRig rig(g);
            rig.landWheelOn(QStringLiteral("600"));
            rig.setMoveButtons(false);
            rig.startMoveTimer(MovePhase::Consonant);
            rig.openConsonants(true);
        },
        [](Game& g) { // a walk has ended and no next move is made
            GameRig(g).startMoveTimer(MovePhase::Move);
        },
        [](Game& g) { // a vowel was bought and is not picked
            GameRig(g).state().roundscore[1] = 500;
            g.FormKeyPress(QStringLiteral("2"));
        },
    };
    for (const auto& move : moves) {
        TableFixture t({kissaJaKoira()});
        t.start({false, true, true});
        move(t.game());
        ASSERT_TRUE(t.host.running(TimerId::gautim));
        while (t.host.running(TimerId::gautim))
            t.host.step();
        EXPECT_EQ(t.game().form1().notice, QStringLiteral("Aika loppui"));
        EXPECT_EQ(t.game().state().player, 2) << "the turn passed";
        EXPECT_GE(noticeStands(t.host), NoticeMs);
    }
}

// "OHI" and "ROSVO" stand on the stage as the turn passes, for as long as an expiry's notice,
// and the computer's move that follows does not wipe them.
TEST(Notice, ohiAndRosvoAreShownAsTheTurnPasses)
{
    for (const char* segment : {"OHI", "ROSVO"}) {
        bool landed = false;
        for (quint64 seed = 1; seed < 400 && !landed; ++seed) {
            TableFixture t({kissaJaKoira()}, seed);
            t.start({false, true, true});
            Game& g = t.game();
            g.t1Click();
            while (t.host.running(TimerId::plpyorita))
                t.host.step();
            if (g.wheel().landed() != QLatin1StringView(segment))
                continue;
            landed = true;
            const qint64 at = t.host.now;
            EXPECT_EQ(g.form1().notice, QLatin1StringView(segment));
            EXPECT_EQ(g.state().player, 2);
            t.host.thinkOut();
            EXPECT_EQ(g.form1().notice, QLatin1StringView(segment)) << "not wiped by the next move";
            noticeStands(t.host);
            EXPECT_GE(t.host.now - at, NoticeMs) << segment << " stood long enough to be read";
        }
        EXPECT_TRUE(landed) << segment;
    }
}
