#pragma once
#include "game/Game.h"
#include "game/SeededChance.h"
#include "game/view/TForm1.h"
#include "game/view/TForm3.h"
#include "moves/view/TForm2.h"
#include "puzzles/view/TForm4.h"
#include "results/view/TForm6.h"
#include "results/view/TForm7.h"
#include "shell/view/RulesViewer.h"
#include "shell/view/SoundPlayer.h"
#include "shell/view/TForm5.h"
#include <QList>
#include <functional>
#include <memory>

namespace kp {

// The real game: the rules, the seven windows made in their fixed order, and the ports through
// which the rules reach the screen, the speakers, the clock and the desktop.
class GameWindows final : public Dialogs, public Clock, public Shell {
public:
    // The random source reseeds from `seeds` at every puzzle layout: from the clock unless given.
    explicit GameWindows(std::function<quint64()> seeds = {});
    ~GameWindows() override;

    Game& game() { return game_; }
    TForm1& form1() { return *form1_; }
    // Makes the six dialogs, once, in their order.
    void dialogs();
    // Work the first frame does not show waits for it: this runs once the main window has first
    // been painted, after the dialogs are made and the sound output is open.
    std::function<void()> afterFirstPaint;

    void requested() override;
    QString settingsFile() override;
    QDate today() override;
    void open(const QString& target) override;

    // How often the game announced a request while one of its handlers was still running: the
    // game's own bookkeeping keeps this at 0, and the tests check that it does.
    int requestsInsideHandlers() const { return requestsInsideHandlers_; }

private:
    void openRequests();
    void openRequest(const Request& r);
    void answered(int id, bool yes);
    bool closing();

    bool ready_ = false;   // the main window has been painted: dialogs may open
    bool opening_ = false; // a dialog is being opened
    QList<int> open_;      // the requests whose dialogs are on the screen
    int requestsInsideHandlers_ = 0;
    SoundPlayer sound_;
    SeededChance chance_;
    Game game_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<RulesViewer> rules_;
    TForm2* form2_ = nullptr;
    TForm3* form3_ = nullptr;
    TForm4* form4_ = nullptr;
    TForm5* form5_ = nullptr;
    TForm6* form6_ = nullptr;
    TForm7* form7_ = nullptr;
};

} // namespace kp
