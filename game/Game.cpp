/*
 * Builds every part of the game and routes the windows' handlers and timer ticks to the part that
 * owns them. All parts share one GameContext of references to the state, forms, timers and
 * subsystems, so they act on the same data. When the outermost Entry of a handler returns, the
 * depth callback runs settle, which asks the host to open any dialog requested meanwhile; its
 * answer returns through answer.
 */
#include "game/Game.h"
#include "cpu/Computer.h"
#include "moves/Keys.h"
#include "moves/MoveTimer.h"
#include "moves/Moves.h"
#include "moves/Solving.h"
#include "puzzles/PuzzleEditor.h"
#include "results/Ranking.h"
#include "results/Results.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "stage/Wheel.h"

namespace kp {

// Members are built in declaration order, so wheel_, walk_, panels_ and moveTimer_ exist before
// context_ dereferences them, and ranking_ exists before results_ takes it; reordering the members
// in Game.h would dereference empty pointers.
Game::Game(Ports p)
    : ports(p), form4_(std::make_unique<PuzzleEditor>(requests_)), wheel_(std::make_unique<Wheel>()),
      walk_(std::make_unique<RevealWalk>()), panels_(std::make_unique<LetterPanels>()),
      moveTimer_(std::make_unique<MoveTimer>()),
      context_{s, form1_, form2_, form7_, form6_, ports, requests_, timers_, depth_, *wheel_, *walk_, *panels_, *moveTimer_, *this},
      ranking_(std::make_unique<Ranking>(context_)), results_(std::make_unique<Results>(context_, *ranking_)),
      solving_(std::make_unique<Solving>(context_, *results_)), moves_(std::make_unique<Moves>(context_, *solving_)),
      keys_(std::make_unique<Keys>(context_, *moves_, *solving_)),
      computer_(std::make_unique<Computer>(context_, *moves_, *results_))
{
    form4_->savedRegular = [this](const QString& topic, const QString& record) { offerToPlay(topic, record); };
    // A request made outside any handler of the game (the editor's messages) is announced at once.
    requests_.onRequest = [this] {
        // Inside a handler the request waits until depth_ returns to zero, whose callback then
        // calls settle.
        if (!depth_.inHandler())
            settle();
    };
}

Game::~Game() = default;

void Game::settle()
{
    if (!requests_.empty())
        ports.dialogs.requested();
}

void Game::answer(int id, bool yes)
{
    const Entry entry(depth_);
    Request r;
    // take finds nothing for an id that is not the top request, so a late answer runs no
    // continuation.
    if (requests_.take(id, r) && r.then)
        r.then(yes);
    // Tested after the continuation, which may push a new request; the ranking hears only of a
    // fully empty stack.
    if (requests_.empty())
        ranking_->dialogsClosed();
}

void Game::watchTimers(const std::function<void(TimerId)>& onChange)
{
    // Each callback captures its own timer's id, so one host callback can tell which timer
    // changed.
    for (const TimerSpec& t : Timers)
        modelTimer(t.id).onChange = [onChange, id = t.id] { onChange(id); };
}

void Game::onTimer(TimerId id)
{
    const Entry entry(depth_);
    // A tick that was already queued when its timer was switched off does nothing.
    if (!timer(id).enabled())
        return;
    switch (id) {
    case TimerId::plpyorita:
        plpyoritaTimer();
        break;
    case TimerId::Timer2:
        Timer2Timer();
        break;
    case TimerId::compyorita:
        computer_->compyoritaTimer();
        break;
    case TimerId::gautim:
        moves_->gautimTimer();
        break;
    case TimerId::aika:
        solving_->aikaTimer();
        break;
    case TimerId::comthink:
        computer_->comthinkTimer();
        break;
    case TimerId::notice:
        noticeTimer();
        break;
    }
}

void Game::showRoundScores()
{
    form1_.showScores(s.roundscore);
}

// The handlers the windows call that belong to a part of the game go to it.
void Game::tileClick(bool vowel, int index) { moves_->tileClick(vowel, index); }
void Game::t2Click() { moves_->t2Click(); }
void Game::FormKeyPress(const QString& key) { keys_->FormKeyPress(key); }
void Game::rClick() { moves_->rClick(); }
void Game::stopMoveTimer() { moves_->stopMoveTimer(); }
void Game::t3Click() { solving_->t3Click(); }
void Game::BitBtn1Click(const QString& typed) { solving_->BitBtn1Click(typed); }
void Game::BitBtn2Click() { solving_->BitBtn2Click(); }
void Game::rankingDialogCreated() { ranking_->rankingDialogCreated(); }
void Game::Enntykset1Click() { ranking_->Enntykset1Click(); }
void Game::SpeedButton1Click() { ranking_->SpeedButton1Click(); }

} // namespace kp
