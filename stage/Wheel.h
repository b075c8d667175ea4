#pragma once
#include "game/Controls.h"
#include "game/Ports.h"
#include "stage/Segments.h"
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

namespace kp {

// The wheel picture `r` and its nine rotated captions `rn1`..`rn9` (index 1..9; `rn9` is under the pointer).
struct WheelModel {
    int frame = 1;   // the wheel frame last drawn, 1..9
    int pointer = 2; // the pointer picture last drawn: 1 = rp1, 2 = rp2
    std::array<QString, 10> rn = startRn();
    quint64 revision = 0;

private:
    static std::array<QString, 10> startRn()
    {
        std::array<QString, 10> rn;
        std::copy(startCaptions().begin(), startCaptions().end(), rn.begin() + 1);
        return rn;
    }
};

// How one kind of spin turns: a human's spin and a computer's differ in these points only.
struct SpinPace {
    int fullSpeedSteps; // steps taken at the starting interval
    int slowDown;       // ms added to the interval at each later step
    bool pointerFirst;  // the pointer picture of phase 1 is rp1 (else rp2)
    int compareWith;    // the caption the entering text must differ from: 1 = rn1, 9 = rn9
};

// The prize wheel: its pictures, its captions and the spin that moves them. The captions are
// never reset; the wheel shows the texts of its last spin across puzzles and games.
class Wheel {
public:
    static constexpr int StartInterval = 100;
    static constexpr int StopAbove = 530;

    const WheelModel& model() const { return r_; }
    const QString& landed() const { return r_.rn[9]; }
    int wheelframe() const { return wheelframe_; }
    int pointerphase() const { return pointerphase_; }
    int spinsteps() const { return spinsteps_; }

    // The first picture at start: r1, the ray strip and rp2.
    void FormCreate();
    // Draws the frame `wheelframe` selects.
    void piirrarulla();
    void beginSpin() { spinsteps_ = 0; }
    // One step of a spin. `pickedtext` receives the entering text. True when the spin has
    // just stopped (the timer is then off).
    bool step(ModelTimer& timer, const SpinPace& pace, const QStringList& segments, Chance& chance, QString& pickedtext);

private:
    friend class GameRig;
    WheelModel r_;
    int wheelframe_ = 0;   // 0 until the first spin step, then 1..9
    int pointerphase_ = 0; // 1 or 2 once the wheel has turned
    int spinsteps_ = 0;
};

} // namespace kp
