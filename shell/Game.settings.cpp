#include "game/Game.h"
#include "shell/ComfortSettings.h"
#include "shell/SettingsStore.h"
#include "stage/RevealWalk.h"
#include "stage/Wheel.h"

namespace kp {

namespace {
// What the store keeps of the menus and of the new-game dialog: the players and the count of the
// last game that was started, not what a cancelled dialog held.
StoredSettings storedFrom(const MainWindowModel& form1, const NewGameForm& form3)
{
    StoredSettings stored{form1.net1.checked, form1.Nopeattietokoneet1.checked, form1.Koko1, form1.Kiireeton1.checked};
    for (std::size_t p = 0; p < 3; ++p) {
        stored.names[p] = form3.startedPlayers[p].name;
        stored.computer[p] = form3.startedPlayers[p].computer;
        stored.level[p] = form3.startedPlayers[p].level;
    }
    stored.puzzles = form3.startedCount.toInt();
    return stored;
}

// A hand-edited store may hold anything: a size the menu does not offer fits the screen, a
// name is cut to its field, a level out of range is "Hyvä".
void apply(const StoredSettings& stored, MainWindowModel& form1, NewGameForm& form3)
{
    form1.net1.checked = stored.sounds;
    form1.Nopeattietokoneet1.checked = stored.fastCpu;
    form1.Koko1 = ComfortSettings::validSize(stored.size) ? stored.size : 0;
    form1.Kiireeton1.checked = stored.unhurried;
    for (std::size_t p = 0; p < 3; ++p) {
        NewGameForm::PlayerPanel& panel = form3.players[p];
        panel.name = stored.names[p].left(NewGameForm::NameLength);
        panel.computer = stored.computer[p];
        panel.levelEnabled = panel.computer;
        panel.level = stored.level[p] >= 0 && stored.level[p] <= 2 ? stored.level[p] : 1;
    }
    form3.SpinEdit1 = QString::number(std::clamp(stored.puzzles, 1, MaxPuzzles));
    form3.startedPlayers = form3.players;
    form3.startedCount = form3.SpinEdit1;
}

void loadSettings(GameState& s, MainWindowModel& form1, NewGameForm& form3, Ports& ports, Messages& messages)
{
    const QString file = ports.shell.settingsFile();
    if (file.isEmpty())
        return;
    StoredSettings stored = storedFrom(form1, form3);
    const QStringList problems = SettingsStore(file).load(s, stored, ports.clock.today());
    if (!problems.isEmpty())
        messages.message(problems.join(u'\n'));
    apply(stored, form1, form3);
}
} // namespace

// The creation of the main window: the wheel's first picture, the hostess at rest, then the
// settings, the ranking and the day countdown from the store.
void Game::FormCreate()
{
    const Entry entry(depth_);
    wheel_->FormCreate();
    walk_->rest();
    loadSettings(s, form1_, form3_, ports, requests_);
}

// Closing the main window keeps the ranking and the settings for the next run.
void Game::FormClose()
{
    const Entry entry(depth_);
    // Whatever dialog was open closes unanswered; what it would have led to does not happen.
    requests_.clear();
    stopOldGame();
    const QString file = ports.shell.settingsFile();
    if (file.isEmpty())
        return;
    QString error;
    const StoredSettings stored = storedFrom(form1_, form3_);
    if (!SettingsStore(file).save(s, stored, &error))
        requests_.message(error); // the host tells it as the program ends
}

} // namespace kp
