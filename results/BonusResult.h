#pragma once
#include <QString>

namespace kp {

// What the result dialog says of a bonus round: its top line and the text of its prize box.
struct BonusResult {
    QString line;
    QString prize;
};

// Won: who solved it and the travel prize. Lost: that it stayed unsolved, no prize, and the
// answer. With no answer (the bonus file held no puzzle to play): that it could not be played.
BonusResult bonusResult(bool won, const QString& name, const QString& prize, const QString& answer);

} // namespace kp
