/*
 * Drives a human's turn through the game's own click handlers, stepping the host's timers in
 * between. bonusRecord extends record() with a topic, the given letters and the answer.
 */
#include "support/Play.h"
#include "puzzles/Records.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"

namespace kp::test {

void Play::settle(int limit)
{
    // Also stops when host.step() returns false.
    for (int tick = 0; tick < limit && host.step(); ++tick) {
        if (host.running(TimerId::gautim) && !host.running(TimerId::Timer2) && !host.running(TimerId::plpyorita) &&
            !host.running(TimerId::compyorita) && !host.running(TimerId::aika))
            return; // only a human's move timer is left: the human is to move
    }
}

bool Play::spinToNumber()
{
    // At most 40 spins are made. The result is false once the spin button is disabled, for example
    // after a loss has passed the turn.
    for (int spin = 0; spin < 40; ++spin) {
        if (g().panels().Panel3().enabled)
            return true;
        if (!g().form1().t1.enabled)
            return false;
        g().t1Click();
        while (host.running(TimerId::plpyorita))
            host.step();
    }
    return g().panels().Panel3().enabled;
}

QString Play::callLetterOnBoard(bool vowel)
{
    // Scans the board cells in order. The first letter that has a tile on the chosen panel (tileOf
    // ≥ 0), with that tile still visible, is clicked.
    for (int i = 0; i < BoardCells; ++i) {
        const QString c = g().state().Memo1.value(i);
        const int k = LetterPanels::tileOf(vowel, c);
        if (k >= 0 && g().panels().tileVisible(vowel, k)) {
            g().tileClick(vowel, k);
            return c;
        }
    }
    return {};
}

void Play::solve(const QString& text)
{
    g().t3Click();
    g().BitBtn1Click(text);
}

QString bonusRecord(const QStringList& rows, const QString& topic, const QString& given, const QString& answer)
{
    // The board rows come first with an empty answer, then "_" and the topic. Underscores pad this
    // up to BonusLettersStart, followed by the given letters and the answer with its spaces turned
    // into underscores.
    QString line = record(rows, QString()) + u'_' + topic;
    while (line.size() < BonusLettersStart)
        line += u'_';
    return line + given + QString(answer).replace(u' ', u'_');
}

} // namespace kp::test
