#include "game/Game.h"

namespace kp {

Game::Game(Ports p) : ports(p), form4_(requests_)
{
    form4_.savedRegular = [this](const QString& topic, const QString& record) { offerToPlay(topic, record); };
    // A request made outside any handler of the game (the editor's messages) is announced at once.
    requests_.onRequest = [this] {
        if (!depth_.inHandler())
            settle();
    };
}

void Game::settle()
{
    if (!requests_.empty())
        ports.dialogs.requested();
}

void Game::answer(int id, bool yes)
{
    const Entry entry(depth_);
    Request r;
    if (requests_.take(id, r) && r.then)
        r.then(yes);
}

void Game::watchTimers(const std::function<void(TimerId)>& onChange)
{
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
        computer_.compyoritaTimer();
        break;
    case TimerId::gautim:
        moves_.gautimTimer();
        break;
    case TimerId::aika:
        solving_.aikaTimer();
        break;
    case TimerId::comthink:
        computer_.comthinkTimer();
        break;
    case TimerId::notice:
        noticeTimer();
        break;
    }
}

void Game::showRoundScores()
{
    for (int p = 1; p <= PlayerCount; ++p)
        form1_.scores[p].caption = QString::number(s.roundscore[p]);
}

} // namespace kp
