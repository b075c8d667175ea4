/*
 * Picks the bonus round's result line and prize text: the winner with the prize, no prize with the
 * answer shown, or, for an empty answer, that the round could not be played.
 */
#include "results/BonusResult.h"

namespace kp {

BonusResult bonusResult(bool won, const QString& name, const QString& prize, const QString& answer)
{
    if (won)
        return {QStringLiteral("%1 ratkaisi bonustehtävän.").arg(name), prize};
    if (answer.isEmpty())
        return {QStringLiteral("Bonustehtävää ei voitu pelata."), QStringLiteral("Ei palkintoa.")};
    return {QStringLiteral("Bonustehtävä jäi ratkaisematta."), QStringLiteral("Ei palkintoa. Oikea vastaus: ") + answer};
}

} // namespace kp
