// The settings store. Properties: load, save and load again keep every value the first load
// read (and the start value of every value it could not); the lines of a file make it again.
#include "Fuzz.h"
#include "game/GameState.h"
#include "shell/IniFile.h"
#include "shell/SettingsStore.h"
#include <QFile>

using namespace kp;

namespace {

QString storeFile()
{
    static const QString file = fuzz::scratchFolder("settings") + QStringLiteral("/Kiepura 2001.ini");
    return file;
}

struct Read {
    GameState s;
    StoredSettings settings;
};

Read load(const QDate& today)
{
    Read r;
    SettingsStore(storeFile()).load(r.s, r.settings, today);
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    FUZZ_CHECK(IniFile(bytes).bytes() == bytes, "the lines of a file make it again");
    {
        QFile f(storeFile());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return 0;
    }
    const QDate today(2026, 12, 15);
    const Read first = load(today);
    FUZZ_CHECK(SettingsStore(storeFile()).save(first.s, first.settings, nullptr), "the store can be saved");
    const Read second = load(today);
    FUZZ_CHECK(second.s.rankname == first.s.rankname, "ranking names kept");
    FUZZ_CHECK(second.s.rankpoints == first.s.rankpoints, "ranking points kept");
    FUZZ_CHECK(second.s.daysleft == first.s.daysleft, "the countdown kept");
    FUZZ_CHECK(second.settings.sounds == first.settings.sounds && second.settings.fastCpu == first.settings.fastCpu,
               "the settings kept");
    FUZZ_CHECK(!second.s.finalday, "the final day comes once a day");
    return 0;
}
