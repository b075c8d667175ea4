#include "shell/SettingsStore.h"
#include "game/GameState.h"
#include <QFileInfo>
#include <QMap>
#include <QSettings>

namespace kp {

namespace {
// The store's keys by their lower-case names, so that any spelling of a name finds its value.
class Keys {
public:
    explicit Keys(QSettings& ini)
    {
        for (const QString& k : ini.allKeys())
            byLower_.insert(k.toLower(), k);
    }
    QString find(const QString& name) const { return byLower_.value(name.toLower()); }
    bool any() const { return !byLower_.isEmpty(); }

private:
    QMap<QString, QString> byLower_;
};

struct Reader {
    QSettings& ini;
    const Keys& keys;
    const QString& file;
    QStringList problems;

    QString text(const QString& name) const
    {
        const QString key = keys.find(name);
        return key.isEmpty() ? QString() : ini.value(key).toString();
    }
    bool number(const QString& name, int& out)
    {
        const QString key = keys.find(name);
        bool ok = false;
        const int v = key.isEmpty() ? 0 : ini.value(key).toString().trimmed().toInt(&ok);
        if (!ok) {
            problems << QStringLiteral("Asetustiedoston \"%1\" arvo \"%2\" %3, joten loput asetuksista jäävät lukematta.")
                            .arg(file, name, key.isEmpty() ? QStringLiteral("puuttuu") : QStringLiteral("ei ole kokonaisluku"));
            return false;
        }
        out = v;
        return true;
    }
    bool flag(const QString& name, bool& out)
    {
        int v = 0;
        if (!number(name, v))
            return false;
        out = v != 0;
        return true;
    }
};

void writeDefaults(QSettings& ini, const QDate& today)
{
    ini.setValue(QStringLiteral("Sounds"), 1);
    ini.setValue(QStringLiteral("FastCPU"), 0);
    for (int i = 1; i <= PlayerCount; ++i) {
        ini.setValue(QStringLiteral("RN%1").arg(i), QStringLiteral("-"));
        ini.setValue(QStringLiteral("RP%1").arg(i), 0);
    }
    ini.setValue(QStringLiteral("Days"), SettingsStore::CountdownDays);
    ini.setValue(QStringLiteral("Lastday"), today.toString(Qt::ISODate));
}

// Writes a value under the spelling the file already uses for it, or under `name`.
void put(QSettings& ini, const Keys& keys, const QString& name, const QVariant& value)
{
    const QString key = keys.find(name);
    ini.setValue(key.isEmpty() ? name : key, value);
}
} // namespace

QStringList SettingsStore::load(GameState& s, StoredSettings& settings, const QDate& today) const
{
    QSettings ini(file_, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return {QStringLiteral("Asetustiedostoa \"%1\" ei voi lukea, joten peli alkaa oletusasetuksin.").arg(file_)};
    const Keys keys(ini);
    if (!keys.any()) { // the first run
        writeDefaults(ini, today);
        s.daysleft = CountdownDays;
        return {};
    }
    Reader r{ini, keys, file_, {}};
    for (int i = 1; i <= PlayerCount; ++i)
        s.rankname[i] = r.text(QStringLiteral("RN%1").arg(i));
    for (int i = 1; i <= PlayerCount; ++i)
        if (!r.number(QStringLiteral("RP%1").arg(i), s.rankpoints[i]))
            return r.problems;
    if (!r.number(QStringLiteral("Days"), s.daysleft) || !r.flag(QStringLiteral("Sounds"), settings.sounds) ||
        !r.flag(QStringLiteral("FastCPU"), settings.fastCpu))
        return r.problems;
    // A count outside 1..30 could never reach the final day again: it starts afresh.
    if (s.daysleft < 1 || s.daysleft > CountdownDays)
        s.daysleft = CountdownDays;
    const QDate last = QDate::fromString(r.text(QStringLiteral("LastDay")), Qt::ISODate);
    if (!last.isValid())
        return {QStringLiteral("Asetustiedoston \"%1\" päivämäärää \"LastDay\" ei voi lukea, joten päivää ei laskettu.").arg(file_)};
    if (today > last) {
        put(ini, keys, QStringLiteral("Lastday"), today.toString(Qt::ISODate));
        s.daysleft -= 1;
        s.finalday = s.daysleft == 0;
        if (s.finalday)
            s.daysleft = CountdownDays;
        put(ini, keys, QStringLiteral("Days"), s.daysleft);
    }
    return {};
}

bool SettingsStore::save(const GameState& s, const StoredSettings& settings, QString* error) const
{
    QSettings ini(file_, QSettings::IniFormat);
    const Keys keys(ini);
    for (int i = 1; i <= PlayerCount; ++i) {
        put(ini, keys, QStringLiteral("RN%1").arg(i), s.rankname[i]);
        put(ini, keys, QStringLiteral("RP%1").arg(i), s.rankpoints[i]);
    }
    put(ini, keys, QStringLiteral("FastCPU"), settings.fastCpu ? 1 : 0);
    put(ini, keys, QStringLiteral("Sounds"), settings.sounds ? 1 : 0);
    ini.sync();
    if (ini.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("Asetuksia ja ranking listaa ei voitu tallentaa tiedostoon \"%1\".").arg(file_);
    return false;
}

} // namespace kp
