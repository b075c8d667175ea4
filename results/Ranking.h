#pragma once
#include "game/GameContext.h"
#include <QString>

namespace kp {

// The ranking list: the top three of every bonus round, its dialog and its clearing.
class Ranking {
public:
    explicit Ranking(const GameContext& context) : c_(context) {}

    // The ranking dialog's creation.
    void rankingDialogCreated();
    void Enntykset1Click();
    void SpeedButton1Click(); // "Tyhjennä ennätykset"
    // A bonus round's total, entered where it ranks; `rankmark` is its row or 0.
    void enterRanking(const QString& name, int points);

private:
    void fillRanking();

    GameContext c_;
};

} // namespace kp
