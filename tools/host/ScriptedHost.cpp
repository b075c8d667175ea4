#include "host/ScriptedHost.h"

namespace kp {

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
    const bool was = due_.count(id) > 0;
    if (t.enabled())
        due_[id] = now + t.interval();
    else
        due_.erase(id);
    if (onTimerSwitch && was != t.enabled())
        onTimerSwitch(id, t.enabled());
}

bool ScriptedHost::execNewGame()
{
    ++newGameShown;
    if (onNewGame)
        onNewGame(game_->newGameInput());
    return newGameOk;
}

void ScriptedHost::execResult()
{
    results.push_back(game_->form7());
    if (onResult)
        onResult();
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
    if (due_.empty())
        return false;
    auto first = due_.begin();
    for (auto it = due_.begin(); it != due_.end(); ++it)
        if (it->second < first->second)
            first = it;
    const TimerId id = first->first;
    now = first->second;
    const ModelTimer& t = game_->timer(id);
    first->second = now + t.interval();
    tickIntervals[id].push_back(t.interval());
    game_->onTimer(id);
    return true;
}

} // namespace kp
