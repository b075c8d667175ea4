/*
 * Plays a chaos sitting by calling the game's handlers directly on a ScriptedHost. Every start
 * builds a fresh host on the same store with the next seed and turns off automatic answers, so
 * dialogs stay open until the agent answers them. perform maps each action to its handler, menu
 * choices go through the drop-down first, and the editor is filled by a second agent of its own.
 */
#include "chaos/ScriptedChaos.h"
#include "chaos/ChaosSitting.h"
#include "host/ScriptedHost.h"
#include "puzzles/PuzzleEditor.h"
#include <memory>

namespace kp::chaos {

namespace {
using Kind = Action::Kind;

void applySetup(NewGameForm& f, const Setup& s)
{
    f.RadioGroup4 = s.single ? 1 : 0;
    f.SpinEdit1 = s.count;
    // The topic is clamped to the last row of this dialog's list.
    f.ComboBox1Index = std::min(s.topic, int(f.ComboBox1.size()) - 1);
    for (std::size_t p = 0; p < 3; ++p) {
        f.players[p].name = s.names[p];
        f.players[p].computer = s.computer[p];
        f.players[p].level = s.level[p];
    }
}

class ScriptedSitting final : public Sitting {
public:
    explicit ScriptedSitting(quint64 seed) : seed_(seed) {}

protected:
    Game& game() override { return host_->game(); }
    void start(const QString& store) override
    {
        // seed_++ gives each restart its own host seed, while the store carries the settings
        // across restarts.
        host_ = std::make_unique<ScriptedHost>(seed_++, store);
        host_->autoAnswer = false;
    }
    void close() override { host_->game().FormClose(); }
    bool wait() override { return host_->step(); }
    void perform(const Action& a) override;

private:
    void menu(MenuItem item);
    void edit(const Action& a);
    quint64 seed_;
    std::unique_ptr<ScriptedHost> host_;
    // A fixed-seed agent of its own, so filling the editor takes no draws from the sitting's
    // agent.
    Agent editorChance_{0x5eed};
};

void ScriptedSitting::perform(const Action& a)
{
    Game& g = host_->game();
    switch (a.kind) {
    case Kind::Answer:
        // Both the new-game dialog's OK and the general yes follow the drawn answer.
        host_->newGameOk = host_->yes = a.yes;
        // The setup is copied into the callback, which fills the dialog when the host answers it.
        host_->onNewGame = [setup = a.setup](NewGameForm& f) { applySetup(f, setup); };
        host_->answerTop();
        break;
    case Kind::ClearRanking:
        g.SpeedButton1Click();
        break;
    case Kind::Tile:
        g.tileClick(a.vowel, a.index);
        break;
    case Kind::Button:
        a.index == 0 ? g.t1Click() : a.index == 1 ? g.t2Click() : g.t3Click();
        break;
    case Kind::Wheel:
        g.rClick();
        break;
    case Kind::Key:
        g.FormKeyPress(a.text);
        break;
    case Kind::Menu:
        menu(a.menu);
        break;
    case Kind::EditorSave:
    case Kind::EditorCancel:
        if (!g.modal()) // like every window of the game, the editor takes nothing while a dialog runs
            edit(a);
        break;
    case Kind::SolveOk:
        g.BitBtn1Click(a.text);
        break;
    case Kind::GiveUp:
        g.BitBtn2Click();
        break;
    // Sitting::step handles Wait through wait() and Close through close() itself, so nothing is
    // left to do here.
    case Kind::Wait:
    case Kind::Close:
        break;
    }
}

// The real menu asks the game whether "Uusi..." is open each time it drops down.
void ScriptedSitting::menu(MenuItem item)
{
    Game& g = host_->game();
    // The drop-down is opened first, so the game can update which items are enabled.
    g.Peli1Click();
    switch (item) {
    case MenuItem::Uusi:
        // Uusi acts only when both the menu item and the main window take input.
        if (g.form1().Uusi1.enabled && g.form1().enabled)
            g.Uusi1Click();
        break;
    case MenuItem::Ranking:
        g.Enntykset1Click();
        break;
    case MenuItem::Sounds:
        g.net1Click();
        break;
    case MenuItem::Fast:
        g.Nopeattietokoneet1Click();
        break;
    case MenuItem::Rules:
        g.Snnt1Click();
        break;
    case MenuItem::Maker:
        g.Kuurasoft1Click();
        break;
    case MenuItem::Editor:
        g.Listehtv1Click();
        break;
    // About opens nothing here.
    case MenuItem::About:
        break;
    }
}

void ScriptedSitting::edit(const Action& a)
{
    PuzzleEditor& e = host_->game().editor();
    // An action for an editor that is not open does nothing.
    if (!e.visible())
        return;
    if (a.kind == Kind::EditorCancel) {
        e.BitBtn2Click();
        return;
    }
    Agent& r = editorChance_;
    e.RadioGroup1Click(r.pick(2));
    // Six text fields, each given random text up to that field's limit.
    for (int k = 1; k <= 6; ++k)
        e.setEdit(k, r.randomText(PuzzleEditor::maxLength(k)));
    // pick(size + 1) - 1 ranges from -1 to the last index, so no selection is tried too: 4 items
    // give -1 to 3.
    e.setComboIndex(1, r.pick(int(e.ComboBox1().size()) + 1) - 1);
    for (int k = 2; k <= 4; ++k)
        e.setComboIndex(k, r.pick(int(PuzzleEditor::comboItems(k).size()) + 1) - 1);
    e.BitBtn1Click();
}
} // namespace

ChaosRecord playScripted(quint64 seed, const ChaosOptions& options)
{
    // The same seed starts the first host and the sitting's agent.
    ScriptedSitting sitting(seed);
    return sitting.run(seed, options);
}

} // namespace kp::chaos
