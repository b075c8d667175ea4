#include "moves/Keys.h"
#include "game/Entry.h"
#include "game/GameOps.h"
#include "game/GameState.h"
#include "game/MainWindowModel.h"
#include "game/Requests.h"
#include "moves/Moves.h"
#include "moves/Solving.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"

namespace kp {

namespace {
const QString CodeWord = QStringLiteral("LUMOA!");
constexpr int AlternateHostessAbove = 7000;

// a..z become A..Z; so do å, ä and ö, which players type for Å, Ä and Ö.
QString fold(const QString& key)
{
    if (key.size() != 1)
        return key;
    const QChar c = key.front();
    const bool finnish = c == u'å' || c == u'ä' || c == u'ö';
    return (c >= u'a' && c <= u'z') || finnish ? QString(c.toUpper()) : key;
}
} // namespace

Keys::Keys(const GameContext& context, Moves& moves, Solving& solving)
    : c_(context), s(context.s), moves_(moves), solving_(solving)
{
}

// A character typed on the main window: it feeds the watch for the code word, calls the letter
// of a visible tile of an open panel, and a few keys that are no letters press the move buttons
// (Space or 1 spins, 2 buys a vowel, 3 solves). Enter presses nothing: a player who hits it by
// habit must not find the solve dialog open, which a regular turn cannot leave unanswered.
void Keys::FormKeyPress(const QString& key)
{
    const Entry entry(c_.depth);
    if (!c_.requests.empty())
        return;
    const QString k = fold(key);
    s.keybuffer += k;
    if (k == u"L")
        s.keybuffer = k;
    if (s.keybuffer == CodeWord && s.rankpoints[1] > AlternateHostessAbove) {
        c_.walk.paint().useAlternateHostess();
        s.keybuffer.clear();
    }
    if (s.keybuffer.size() > CodeWord.size())
        s.keybuffer.clear();

    if (!c_.form1.enabled)
        return;
    for (const bool vowel : {false, true}) {
        const int tile = LetterPanels::tileOf(vowel, k);
        const PanelModel& panel = vowel ? c_.panels.Panel2() : c_.panels.Panel3();
        if (tile >= 0 && panel.enabled && c_.panels.tileVisible(vowel, tile)) {
            moves_.tileClick(vowel, tile);
            return;
        }
    }
    if ((k == u" " || k == u"1") && c_.form1.t1.enabled)
        c_.ops.t1Click();
    else if (k == u"2" && c_.form1.t2.enabled)
        moves_.t2Click();
    else if (k == u"3" && c_.form1.t3.enabled)
        solving_.t3Click();
}

} // namespace kp
