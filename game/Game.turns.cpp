#include "cpu/Computer.h"
#include "game/Game.h"
#include "stage/LetterPanels.h"

namespace kp {

namespace {
struct MarkerColours {
    quint32 idle, active;
};
constexpr MarkerColours Markers[PlayerCount + 1] = {
    {0, 0}, {colour::Olive, colour::Yellow}, {colour::DarkBlue, colour::BrightBlue}, {colour::Maroon, colour::Red}};
} // namespace

// Hands the turn to the following player. Everything is in place before a computer's turn
// starts, because that turn may call next again before this call returns.
void Game::next()
{
    const Entry entry(depth_);
    s.player = s.player % PlayerCount + 1;
    for (int p = 1; p <= PlayerCount; ++p)
        form1_.markers[p] = p == s.player ? Markers[p].active : Markers[p].idle;
    s.playername = form1_.names[s.player].caption;
    s.vowelbought = false;
    showRoundScores();
    if (s.isCpu(s.player)) {
        form1_.setMoveButtons(false);
        computer_->comp();
    } else {
        openMoveButtons();
    }
}

// Why the turn passed, on the stage for as long as a person needs to read it; whatever comes
// next goes on meanwhile, and only a newer notice or the end of its time takes it away.
void Game::showNotice(const QString& text)
{
    form1_.notice = text;
    ModelTimer& t = modelTimer(TimerId::notice);
    t.setEnabled(false);
    t.setInterval(NoticeMs);
    t.setEnabled(true);
}

void Game::noticeTimer()
{
    modelTimer(TimerId::notice).setEnabled(false);
    form1_.notice.clear();
}

// A human's move: the solve button always, a spin only while a consonant is left to call and a
// vowel purchase only while a vowel is left to buy, so no move opens an empty panel.
void Game::openMoveButtons()
{
    form1_.t1.enabled = panels_->anyLeft(false);
    form1_.t2.enabled = panels_->anyLeft(true);
    form1_.t3.enabled = true;
}

} // namespace kp
