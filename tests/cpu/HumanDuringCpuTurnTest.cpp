/*
 * Takes a computer in seat 2 through thinking, walking, thinking again and spinning, and at each
 * of these stops fires every main-window input at the game. A Snapshot of what a human could
 * disturb is taken before and after each input, and the two must be equal. After the inputs, the
 * new-game button must still be disabled.
 */
#include "host/GameRig.h"
#include "stage/LetterPanels.h"
#include "stage/Wheel.h"
#include "support/Fixtures.h"
#include <functional>
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// What a human's input could disturb while a computer moves.
struct Snapshot {
    int player, shown;
    PerPlayer<int> roundscore;
    QStringList Memo5;
    bool buttons, consonants, vowels, solveOpen;
    std::array<bool, TimerCount> timers;
    QString landed;
    bool operator==(const Snapshot&) const = default;

    explicit Snapshot(const Game& g)
        : player(g.state().player), shown(g.state().shown), roundscore(g.state().roundscore), Memo5(g.state().Memo5),
          buttons(g.form1().anyMoveButton()), consonants(g.panels().Panel3().enabled),
          vowels(g.panels().Panel2().enabled), solveOpen(g.form2().visible), timers{}, landed(g.wheel().landed())
    {
        // Stores each timer's enabled flag in its timerIndex slot, so an input that starts or
        // stops any timer shows up as a difference.
        for (const TimerSpec& t : Timers)
            timers[std::size_t(timerIndex(t.id))] = g.timer(t.id).enabled();
    }
};

using Input = std::function<void(Game&)>;

std::vector<std::pair<const char*, Input>> inputs()
{
    std::vector<std::pair<const char*, Input>> out{
        {"t1", [](Game& g) { g.t1Click(); }},
        {"t2", [](Game& g) { g.t2Click(); }},
        {"t3", [](Game& g) { g.t3Click(); }},
        {"wheel", [](Game& g) { g.rClick(); }},
        {"consonant tiles", [](Game& g) { for (int k = 0; k < 21; ++k) g.tileClick(false, k); }},
        {"vowel tiles", [](Game& g) { for (int k = 0; k < 8; ++k) g.tileClick(true, k); }},
    };
    // Each lambda captures its own key pointer by value, so it still points at its string literal
    // after the loop moves on.
    for (const char* key : {"k", "a", " ", "1", "2", "3", "\r"})
        out.push_back({key, [key](Game& g) { g.FormKeyPress(QString::fromUtf8(key)); }});
    return out;
}
} // namespace

// While the computer in seat 2 thinks, spins or walks, nothing a human does on the main window
// changes the game, and a new game is not offered.
TEST(HumanDuringCpuTurn, clicksKeysAndButtonsChangeNothing)
{
    TableFixture t({kissaJaKoira()});
    t.start({false, true, false});
    Game& g = t.game();
    GameRig(g).state().Memo5 = g.state().Memo4;
    GameRig(g).state().roundscore[2] = 300; // it buys A, walks, then spins for K

    std::vector<Snapshot> seen;
    auto tryAll = [&](const char* when) {
        for (const auto& [name, input] : inputs()) {
            const Snapshot before(g);
            input(g);
            EXPECT_TRUE(Snapshot(g) == before) << name << " " << when;
        }
        // Peli1Click is tried after the compared inputs, and its result is not compared. Only the
        // disabled Uusi1 is checked, and the snapshot is kept in seen.
        g.Peli1Click();
        EXPECT_FALSE(g.form1().Uusi1.enabled) << when;
        seen.push_back(Snapshot(g));
    };
    GameRig(g).next();
    ASSERT_TRUE(t.host.running(TimerId::comthink));
    tryAll("while it thinks");
    t.host.thinkOut();
    ASSERT_TRUE(t.host.running(TimerId::Timer2));
    tryAll("during its walk");
    // One step later the walk is past its first tick, so a second point mid-walk is tested.
    t.host.step();
    tryAll("during its walk");
    while (t.host.running(TimerId::Timer2))
        t.host.step();
    tryAll("while it thinks again");
    t.host.thinkOut();
    ASSERT_TRUE(t.host.running(TimerId::compyorita));
    tryAll("during its spin");
    t.host.step();
    tryAll("during its spin");
    // tryAll runs once at each of the five stops, so seen ends with five snapshots.
    EXPECT_GE(seen.size(), 5u);
}
