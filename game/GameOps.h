#pragma once
#include "game/Ports.h"
#include <QString>

namespace kp {

struct ButtonModel;

// The operations of the game itself that its parts (the computer, the human moves, the end of a
// puzzle) call: the turn, the sound, the scoreboard, the board and its walk, the
// human's spin and the wheel's landing.
class GameOps {
public:
    virtual void next() = 0;
    virtual void playCue(Cue cue) = 0;
    virtual void showRoundScores() = 0;
    virtual void showNotice(const QString& text) = 0;
    virtual bool moveButtonsOpen(const ButtonModel& button) const = 0;
    virtual void t1Click() = 0;
    virtual bool spinLost() = 0;
    virtual void tyhj() = 0;
    virtual void startWalk(int interval) = 0;
    virtual void naytakaikki() = 0;
    virtual void paivital() = 0;
    virtual void paivital2() = 0;
    virtual bool newr() = 0;
    virtual void paintBlankBoard() = 0;
    virtual void buildAnswerAndTemplate(int from) = 0;
    virtual void stopMoveTimer() = 0;

protected:
    ~GameOps() = default;
};

} // namespace kp
