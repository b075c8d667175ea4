#pragma once
#include "game/Game.h"
#include "game/SeededChance.h"
#include "game/TForm1.h"
#include "game/TForm3.h"
#include "moves/TForm2.h"
#include "puzzles/TForm4.h"
#include "results/TForm6.h"
#include "results/TForm7.h"
#include "shell/RulesViewer.h"
#include "shell/SoundPlayer.h"
#include "shell/TForm5.h"
#include <memory>

namespace kp {

// The real game: the rules, the seven windows made in their fixed order, and the ports through
// which the rules reach the screen, the speakers, the clock and the desktop.
class GameWindows final : public Dialogs, public Clock, public Shell {
public:
    GameWindows();
    ~GameWindows() override;

    Game& game() { return game_; }
    TForm1& form1() { return *form1_; }
    // Makes the six dialogs, once, in their order.
    void dialogs();

    bool execNewGame() override;
    void execResult() override;
    void execRanking() override;
    void message(const QString& text) override;
    bool askYesNo(const QString& question) override;
    QString settingsFile() override;
    QDate today() override;
    void repaintNow() override;
    void sleep(int ms) override;
    void open(const QString& target) override;

private:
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
    QStringList early_; // messages from before the main window was made
};

} // namespace kp
