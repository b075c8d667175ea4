/*
 * Checks what a freshly built game holds before any game starts: move buttons and letter panels
 * closed, every timer stopped at its design interval, unlit player markers, empty captions, the
 * wheel's design captions and the fixed lists. Each test builds a FakeHost alone, with no data
 * folder and no puzzle.
 */
#include "moves/MoveTimer.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "stage/Wheel.h"
#include "support/FakeHost.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace kp;
using kp::test::FakeHost;

TEST(StartUp, nothingReactsUntilAGameStarts)
{
    FakeHost host;
    Game& g = host.game();
    const MainWindowModel& f = g.form1();
    const LetterPanels& panels = g.panels();
    EXPECT_FALSE(f.t1.enabled || f.t2.enabled || f.t3.enabled);
    for (const PanelModel* p : {&panels.Panel2(), &panels.Panel3()}) {
        EXPECT_FALSE(p->enabled);
        EXPECT_EQ(p->colour, colour::Green);
    }
    for (int k = 0; k < int(ConsonantTiles.size()); ++k)
        EXPECT_TRUE(panels.consonantVisible(k));
    for (int k = 0; k < int(VowelTiles.size()); ++k)
        EXPECT_TRUE(panels.vowelVisible(k));
    // std::map::at throws for an id missing from this map, so a timer added to Timers without an
    // entry here fails the test instead of passing unchecked.
    const std::map<TimerId, int> intervals{
        {TimerId::plpyorita, 100}, {TimerId::Timer2, 70}, {TimerId::compyorita, 1}, {TimerId::gautim, 500},
        {TimerId::aika, 1000}, {TimerId::comthink, 900}, {TimerId::notice, NoticeMs}};
    for (const TimerSpec& t : Timers) {
        EXPECT_FALSE(host.running(t.id)) << t.name;
        EXPECT_EQ(g.timer(t.id).interval(), intervals.at(t.id)) << t.name;
    }
    EXPECT_FALSE(g.moveTimer().Label42().visible);
    EXPECT_EQ(g.moveTimer().Gau(), 0);
    EXPECT_FALSE(f.thinkVisible);
    EXPECT_TRUE(f.Label36.isEmpty() && f.Label37.isEmpty());
    for (int p = 1; p <= 3; ++p)
        EXPECT_TRUE(f.names[p].caption.isEmpty() && f.scores[p].caption.isEmpty());
    // These are the unlit marker colours. TurnsTest shows the lit ones that replace them on a
    // player's turn.
    EXPECT_EQ(f.markers[1], colour::Olive);
    EXPECT_EQ(f.markers[2], colour::DarkBlue);
    EXPECT_EQ(f.markers[3], colour::Maroon);
    EXPECT_TRUE(f.net1.checked);
    EXPECT_FALSE(f.Nopeattietokoneet1.checked);
    EXPECT_FALSE(g.walk().board().overlayVisible());
    EXPECT_EQ(g.walk().walkerx(), 442);
    EXPECT_EQ(g.state().player, 0);
    EXPECT_FALSE(g.state().currentIsCpu());

    // A tile click or a spin step before any game does nothing.
    g.tileClick(false, 0);
    // The consonant tile stays visible because a click with no game running is ignored.
    EXPECT_TRUE(panels.consonantVisible(0));
}

TEST(StartUp, wheelShowsFrameOnePointerTwoAndTheDesignCaptions)
{
    FakeHost host;
    const WheelModel& r = host.game().wheel().model();
    EXPECT_EQ(r.frame, 1);
    EXPECT_EQ(r.pointer, 2);
    const QStringList expected{QStringLiteral("200"), QStringLiteral("800"), QStringLiteral("150"),
                               QStringLiteral("ROSVO"), QStringLiteral("150"), QStringLiteral("850"),
                               QStringLiteral("300"), QStringLiteral("1300"), QStringLiteral("OHI")};
    // Wheel captions are numbered rn[1] to rn[9], so index k is shifted down by one into the
    // expected list.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(r.rn[k], expected[k - 1]) << "rn" << k;
    EXPECT_EQ(host.game().wheel().wheelframe(), 0);
}

TEST(StartUp, listsHoldTheirFixedContents)
{
    FakeHost host;
    const GameState& s = host.game().state();
    // Memo3 holds the 33 wheel values: two "OHI", one "ROSVO", and numbers for the rest, each of
    // which must parse as an integer.
    ASSERT_EQ(s.Memo3.size(), 33);
    EXPECT_EQ(s.Memo3.first(), QStringLiteral("250"));
    EXPECT_EQ(s.Memo3[3], QStringLiteral("ROSVO"));
    EXPECT_EQ(s.Memo3.last(), QStringLiteral("550"));
    EXPECT_EQ(s.Memo3.count(QStringLiteral("750")), 3);
    EXPECT_EQ(s.Memo3.count(QStringLiteral("850")), 3);
    EXPECT_EQ(s.Memo3.count(QStringLiteral("OHI")), 2);
    EXPECT_EQ(s.Memo3.count(QStringLiteral("ROSVO")), 1);
    for (const QString& t : s.Memo3)
        if (t != u"OHI" && t != u"ROSVO") {
            bool ok = false;
            t.toInt(&ok);
            EXPECT_TRUE(ok) << t.toStdString();
        }

    // There are 29 letters: the 26 Latin ones plus Å, Ä and Ö.
    const QString all = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ");
    const std::set<QString> letters = [&] {
        std::set<QString> out;
        for (QChar c : all)
            out.insert(QString(c));
        return out;
    }();
    for (const QStringList* order : {&s.Memo4, &s.Memo6, &s.Memo7}) {
        // A size of 29 and a set equal to all 29 letters together prove each order holds every
        // letter exactly once, with no duplicates.
        ASSERT_EQ(order->size(), 29);
        EXPECT_EQ(std::set<QString>(order->begin(), order->end()), letters);
    }
    EXPECT_EQ(s.Memo4.mid(0, 5).join(QString()), QStringLiteral("AEIOK"));
    EXPECT_EQ(s.Memo6.mid(0, 5).join(QString()), QStringLiteral("EINAO"));
    EXPECT_EQ(s.Memo7.mid(0, 5).join(QString()), QStringLiteral("SPENM"));
    EXPECT_EQ(s.Memo4.last(), QStringLiteral("Å"));

    // Memo8 holds 16 prize texts and Memo9 holds 9 trip texts. Only sample entries are compared,
    // including the double space in entry 2.
    ASSERT_EQ(s.Memo8.size(), 16);
    EXPECT_EQ(s.Memo8[2], QStringLiteral("Naisten rannekello.  Arvo 500 mk."));
    EXPECT_EQ(s.Memo8[4], QStringLiteral("Hyvä terveys -kirjasarja. Arvo 366."));
    EXPECT_TRUE(s.Memo8[15].endsWith(QStringLiteral(" pöytäkello. Arvo 1000 mk.")));
    ASSERT_EQ(s.Memo9.size(), 9);
    EXPECT_EQ(s.Memo9[0], QStringLiteral("Egypti Hurghada 2:lle 2 vk. Arvo 2400 mk."));
    EXPECT_EQ(s.Memo9[8], QStringLiteral("Teneriffa Puerto De La Cruz. 2:lle 1 vk. Arvo 2300 mk."));
}
