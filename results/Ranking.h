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
    // The ranking that ends a game that reached the bonus round, the new row marked. It is a
    // dialog of its own once no other dialog is open; a ranking opened from the menu and still
    // open takes the new rows at once and is the one the players see.
    void showFinalRanking();
    // Every dialog has closed: a final ranking that waited for them opens now.
    void dialogsClosed();
    void SpeedButton1Click(); // "Tyhjennä ennätykset"
    // A bonus round's total, entered where it ranks; `rankmark` is its row or 0.
    void enterRanking(const QString& name, int points);

private:
    void fillRanking();

    GameContext c_;
    bool finalDue_ = false;
};

} // namespace kp
