#include "game/Game.h"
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

// A character typed on the main window: it feeds the watch for the code word, calls the letter
// of a visible tile of an open panel, and a few keys that are no letters press the move buttons
// (Space or 1 spins, 2 buys a vowel, 3 solves). Enter presses nothing: a player who hits it by
// habit must not find the solve dialog open, which a regular turn cannot leave unanswered.
void Game::FormKeyPress(const QString& key)
{
    const Entry entry(depth_);
    if (modal())
        return;
    const QString k = fold(key);
    s.keybuffer += k;
    if (k == u"L")
        s.keybuffer = k;
    if (s.keybuffer == CodeWord && s.rankpoints[1] > AlternateHostessAbove) {
        walk_->paint().useAlternateHostess();
        s.keybuffer.clear();
    }
    if (s.keybuffer.size() > CodeWord.size())
        s.keybuffer.clear();

    if (!form1_.enabled)
        return;
    for (const bool vowel : {false, true}) {
        const int tile = LetterPanels::tileOf(vowel, k);
        const PanelModel& panel = vowel ? panels_->Panel2() : panels_->Panel3();
        if (tile >= 0 && panel.enabled && panels_->tileVisible(vowel, tile)) {
            tileClick(vowel, tile);
            return;
        }
    }
    if ((k == u" " || k == u"1") && form1_.t1.enabled)
        t1Click();
    else if (k == u"2" && form1_.t2.enabled)
        t2Click();
    else if (k == u"3" && form1_.t3.enabled)
        t3Click();
}

} // namespace kp
