#include "game/Game.h"
#include "shell/ComfortSettings.h"
#include "shell/SettingsStore.h"

namespace kp {

namespace {
void loadSettings(GameState& s, MainWindowModel& form1, Ports& ports, Messages& messages)
{
    const QString file = ports.shell.settingsFile();
    if (file.isEmpty())
        return;
    StoredSettings stored{form1.net1.checked, form1.Nopeattietokoneet1.checked, form1.Koko1, form1.Kiireeton1.checked};
    const QStringList problems = SettingsStore(file).load(s, stored, ports.clock.today());
    if (!problems.isEmpty())
        messages.message(problems.join(u'\n'));
    form1.net1.checked = stored.sounds;
    form1.Nopeattietokoneet1.checked = stored.fastCpu;
    form1.Koko1 = ComfortSettings::validSize(stored.size) ? stored.size : 0;
    form1.Kiireeton1.checked = stored.unhurried;
}
} // namespace

// The creation of the main window: the wheel's first picture, the hostess at rest, then the
// settings, the ranking and the day countdown from the store.
void Game::FormCreate()
{
    const Entry entry(*this);
    wheel_.FormCreate();
    walk_.rest();
    loadSettings(s, form1_, ports, requests_);
}

// Closing the main window keeps the ranking and the settings for the next run.
void Game::FormClose()
{
    const Entry entry(*this);
    // Whatever dialog was open closes unanswered; what it would have led to does not happen.
    requests_.clear();
    stopOldGame();
    const QString file = ports.shell.settingsFile();
    if (file.isEmpty())
        return;
    QString error;
    const StoredSettings stored{form1_.net1.checked, form1_.Nopeattietokoneet1.checked, form1_.Koko1,
                                form1_.Kiireeton1.checked};
    if (!SettingsStore(file).save(s, stored, &error))
        requests_.message(error); // the host tells it as the program ends
}

} // namespace kp
