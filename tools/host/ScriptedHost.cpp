/*
 * Builds a Game whose dialogs, sound, clock and shell ports are this object and whose chance is a
 * SeededChance reading seed. Every timer switch reported by the game goes through changed into
 * VirtualTimers; step moves virtual time to the earliest due timer and fires it. Requests are
 * answered through answer, which records the dialog, runs its hook and then reports the outcome to
 * the game.
 */
#include "host/ScriptedHost.h"

namespace kp {

// The chance lambda captures this, not the value of seed. FormCreate runs in the body, after
// clock_ (declared after game_) exists, so timer switches made while the game sets itself up are
// recorded.
ScriptedHost::ScriptedHost(quint64 s, const QString& settingsFile)
    : settings(settingsFile), seed(s), chance_([this] { return seed; }),
      game_(std::make_unique<Game>(Ports{*this, *this, chance_, *this, *this}))
{
    game_->watchTimers([this](TimerId id) { changed(id); });
    game_->FormCreate();
}

void ScriptedHost::changed(TimerId id)
{
    const ModelTimer& t = game_->timer(id);
    // The new due time counts from the current virtual time: now 1000 and interval 250 give 1250.
    clock_.now = now;
    const bool switched = clock_.changed(id, t);
    // Only a switch on of comthink counts as a thinking pause; a new interval while it runs leaves
    // switched false.
    if (id == TimerId::comthink && switched && t.enabled()) {
        thinks.push_back(t.interval());
        if (onThink)
            onThink();
    }
    if (onTimerSwitch && switched)
        onTimerSwitch(id, t.enabled());
}

void ScriptedHost::requested()
{
    if (!autoAnswer || settling_)
        return;
    // Answering can make the game announce further requests and call back here; the flag lets the
    // outer loop take them instead of nesting.
    settling_ = true;
    while (answerTop()) {
    }
    settling_ = false;
}

bool ScriptedHost::answerTop()
{
    // game_ is still null while the Game is being constructed, so a request announced then is left
    // open.
    const Request* top = game_ ? game_->requests().top() : nullptr;
    return top && answer(*top);
}

// What a person would do with the dialog, as scripted; the hooks run while it is open.
bool ScriptedHost::answer(const Request& request)
{
    const Request r{request.id, request.kind, request.text, {}}; // the stack may grow meanwhile
    const int id = r.id;
    bool ok = true;
    switch (r.kind) {
    case RequestKind::NewGame:
        ++newGameShown;
        if (onNewGame)
            onNewGame(game_->newGameInput());
        ok = newGameOk;
        break;
    case RequestKind::Result:
        results.push_back(game_->form7());
        if (onResult)
            onResult();
        break;
    case RequestKind::Ranking:
        ++rankingShown;
        if (onRanking)
            onRanking();
        break;
    case RequestKind::Message:
        messages.append(r.text);
        break;
    case RequestKind::Question:
        questions.append(r.text);
        ok = yes;
        break;
    }
    // A question the dialog asked of its own opened above it and is answered first.
    while (game_->requests().top() && game_->requests().top()->id != id && answerTop()) {
    }
    game_->answer(id, ok);
    return true;
}

bool ScriptedHost::thinkOut()
{
    bool any = false;
    // At most 1000 ticks, so a timer that keeps itself running cannot loop forever.
    for (int k = 0; k < 1000 && running(TimerId::comthink); ++k)
        any = step() || any;
    return any;
}

std::vector<Cue> ScriptedHost::played() const
{
    std::vector<Cue> out;
    for (const SoundCall& c : sounds)
        if (c.op == 'p')
            out.push_back(c.cue);
    return out;
}

bool ScriptedHost::step()
{
    TimerId id{};
    clock_.now = now;
    if (!clock_.next(id, [this](TimerId t) { return game_->timer(t).interval(); }))
        return false;
    now = clock_.now;
    // Recorded before onTimer runs, so it is the interval the tick was due under.
    tickIntervals[id].push_back(game_->timer(id).interval());
    game_->onTimer(id);
    return true;
}

} // namespace kp
