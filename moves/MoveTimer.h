#pragma once
#include "game/Controls.h"

namespace kp {

// What a running move timer waits for, and so what its expiry undoes; `movephase` counts them
// as the rules do.
enum class MovePhase { None = 0, Consonant = 1, Vowel = 2, Move = 3 }; // a move: spin, buy or solve

// The time limit of a human's move: the gauge `Gau` under "Aikaa jäljellä:" runs down in ten
// half-second steps, and `movephase` remembers what the move was waiting for.
// In the unhurried pace ("Kiireetön peli") a begun move has no limit: the gauge is shown full
// and stands still, and its timer stays off.
class MoveTimer {
public:
    static constexpr int GaugeFull = 10;
    static constexpr int TickMs = 500; // one step of the gauge

    int Gau() const { return Gau_; }
    const LabelModel& Label42() const { return Label42_; }
    MovePhase movephase() const { return movephase_; }

    void start(ModelTimer& gautim, MovePhase phase, bool unhurried);
    void stop(ModelTimer& gautim);
    // One tick of `gautim`: true when the move has just run out (the timer is then off).
    // Once the whole answer is shown (`frozen`) the gauge stands still.
    bool tick(ModelTimer& gautim, bool frozen, bool unhurried);
    // The pace changed: a begun move gets a full gauge and no limit, or from then on the usual one.
    void setPace(ModelTimer& gautim, bool unhurried);

private:
    friend class GameRig;
    bool begun() const { return Label42_.visible; }
    int Gau_ = 0; // 0..10
    LabelModel Label42_{QStringLiteral("Aikaa jäljellä:"), false};
    MovePhase movephase_ = MovePhase::None;
};

} // namespace kp
