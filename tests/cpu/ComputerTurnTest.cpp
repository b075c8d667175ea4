#include "host/GameRig.h"
#include "stage/LetterPanels.h"
#include "stage/Wheel.h"
#include "support/Fixtures.h"
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// KISSA JA KOIRA, order Memo4, a human in seats 1 and 3 and a computer of level Hyvä in seat 2,
// whose turn starts with `points`.
struct CpuTurn {
    explicit CpuTurn(quint64 seed = 1) : t({kissaJaKoira()}, seed)
    {
        t.start({false, true, false});
        GameRig(g()).state().Memo5 = g().state().Memo4;
        t.host.sounds.clear();
    }
    Game& g() { return t.game(); }
    void begin(int points)
    {
        GameRig(g()).setTimer(TimerId::compyorita, false);
        GameRig(g()).state().roundscore[2] = points;
        GameRig(g()).state().player = 1;
        GameRig(g()).next();
        t.host.thinkOut();
    }
    // Runs the timer until it stops, and the thinking that follows; returns how many ticks it took.
    int run(TimerId id)
    {
        int ticks = 0;
        while (t.host.running(id) && ticks < 1000) {
            t.host.step();
            ++ticks;
        }
        t.host.thinkOut();
        return ticks;
    }
    TableFixture t;
};
} // namespace

TEST(ComputerTurn, withTooFewPointsItSpinsForTheFirstConsonantAndWithThreeHundredBuysTheVowel)
{
    CpuTurn c;
    c.begin(299);
    EXPECT_EQ(c.g().state().cpupick, 4) << "K, the first consonant of Memo4";
    EXPECT_TRUE(c.t.host.running(TimerId::compyorita));
    EXPECT_EQ(c.g().timer(TimerId::compyorita).interval(), 100);
    EXPECT_EQ(c.t.host.thinks, std::vector<int>{900});
    EXPECT_EQ(c.t.host.played(), std::vector<Cue>{Cue::sndroundi});

    c.begin(300);
    const Game& g = c.g();
    EXPECT_EQ(g.state().Memo5[0], QStringLiteral("-"));
    EXPECT_EQ(g.form1().Label36, QStringLiteral("A 3"));
    EXPECT_EQ(g.form1().Label37, QStringLiteral("-300"));
    EXPECT_EQ(g.state().roundscore[2], 0);
    EXPECT_FALSE(g.panels().vowelVisible(LetterPanels::tileOf(true, QStringLiteral("A"))));
    EXPECT_FALSE(g.panels().Panel2().enabled);
    EXPECT_EQ(g.panels().Panel2().colour, colour::Green);
    EXPECT_EQ(g.timer(TimerId::Timer2).interval(), 70);

    // After the found A the next open letter, E, is a vowel too, but the move is a spin for K.
    c.run(TimerId::Timer2);
    EXPECT_EQ(g.state().player, 2);
    EXPECT_EQ(g.state().Memo5[1], QStringLiteral("E"));
    EXPECT_EQ(g.state().cpupick, 4);
    EXPECT_TRUE(c.t.host.running(TimerId::compyorita));
}

TEST(ComputerTurn, aLetterCalledBeforeIsSkipped)
{
    CpuTurn c;
    GameRig(c.g()).state().Memo5[4] = QStringLiteral("-"); // a human called K
    c.begin(0);
    EXPECT_EQ(c.g().state().cpupick, 5) << "N";
}

// A spin stops on a number, the computer thinks again and calls the consonant it spun for.
TEST(ComputerTurn, aLandedNumberPaysTheConsonantItSpunFor)
{
    bool landedOnNumber = false;
    for (quint64 seed = 1; seed < 20 && !landedOnNumber; ++seed) {
        CpuTurn c(seed);
        c.begin(0);
        EXPECT_EQ(c.run(TimerId::compyorita), 29);
        const int value = c.g().wheel().landed().toInt();
        if (value == 0)
            continue;
        landedOnNumber = true;
        const Game& g = c.g();
        EXPECT_EQ(c.t.host.thinks, (std::vector<int>{900, 900}));
        EXPECT_EQ(g.state().Memo5[4], QStringLiteral("-"));
        EXPECT_FALSE(g.panels().consonantVisible(LetterPanels::tileOf(false, QStringLiteral("K"))));
        EXPECT_EQ(g.form1().Label36, QStringLiteral("K 2"));
        EXPECT_EQ(g.state().roundscore[2], 2 * value);
        EXPECT_EQ(g.state().shown, 2);
        EXPECT_EQ(c.t.host.played().back(), Cue::sndTaputus);
        EXPECT_TRUE(c.t.host.running(TimerId::Timer2));
    }
    EXPECT_TRUE(landedOnNumber);
}

// With fast computers each spin has 10 steps, each thought 100 ms and each walk tick 1 ms; the
// setting is read at every step, so switching it during a spin changes the rest of that spin.
TEST(ComputerTurn, theFastSettingShortensSpinsThoughtsAndWalksEvenMidSpin)
{
    struct Case {
        bool fastAtStart;
        int switchAfter; // steps before the setting is switched; 0 = never
        int steps;
    };
    const Case cases[] = {{false, 0, 29}, {true, 0, 10}, {false, 3, 10}, {true, 8, 29}};
    for (const Case& k : cases) {
        CpuTurn c;
        if (k.fastAtStart)
            c.g().Nopeattietokoneet1Click();
        c.begin(0);
        int steps = 0;
        while (c.t.host.running(TimerId::compyorita)) {
            if (steps == k.switchAfter && k.switchAfter > 0)
                c.g().Nopeattietokoneet1Click();
            c.t.host.step();
            ++steps;
        }
        EXPECT_EQ(steps, k.steps) << k.fastAtStart << " " << k.switchAfter;
    }

    CpuTurn c;
    c.g().Nopeattietokoneet1Click();
    c.begin(300);
    EXPECT_EQ(c.t.host.thinks, std::vector<int>{100});
    EXPECT_EQ(c.g().timer(TimerId::Timer2).interval(), 1);
    EXPECT_EQ(c.t.host.played().back(), Cue::sndtaputus2);
    c.run(TimerId::Timer2);
    EXPECT_EQ(c.t.host.played().back(), Cue::sndroundi2);
    EXPECT_EQ(c.g().timer(TimerId::compyorita).interval(), 1);
}

// Neither of these may leave the game with nobody to move.
TEST(ComputerTurn, itSolvesAtOnceWhenTheAnswerIsShownOrNoConsonantIsLeftToSpinFor)
{
    CpuTurn shown;
    GameRig(shown.g()).state().shown = shown.g().state().lettercount;
    shown.begin(0);
    EXPECT_EQ(shown.t.host.thinks, std::vector<int>{900}) << "it thinks first";
    EXPECT_EQ(shown.t.host.results.size(), 1u);

    CpuTurn broke;
    QStringList& order = GameRig(broke.g()).state().Memo5;
    for (QString& e : order)
        if (!QStringLiteral("AEIOUYÄÖ").contains(e))
            e = QStringLiteral("-");
    broke.begin(299);
    EXPECT_FALSE(broke.t.host.running(TimerId::compyorita));
    EXPECT_EQ(broke.t.host.results.size(), 1u);
    EXPECT_EQ(broke.g().state().shown, broke.g().state().lettercount);
}
