#pragma once

namespace kp {

struct GameState;
struct MainWindowModel;
struct SolveForm;
struct ResultForm;
struct RankingForm;
struct Ports;
class RequestStack;
class TimerSet;
class HandlerDepth;
class Wheel;
class RevealWalk;
class LetterPanels;
class MoveTimer;
class GameOps;

// What every part of the game shares: the state, the window models, the timers, the outside
// world, the requests, the subsystems, and the game's own operations.
struct GameContext {
    GameState& s;
    MainWindowModel& form1;
    SolveForm& form2;
    ResultForm& form7;
    RankingForm& form6;
    Ports& ports;
    RequestStack& requests;
    TimerSet& timers;
    HandlerDepth& depth;
    Wheel& wheel;
    RevealWalk& walk;
    LetterPanels& panels;
    MoveTimer& moveTimer;
    GameOps& ops;
};

} // namespace kp
