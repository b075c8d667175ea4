#include "shell/SettingsStore.h"
#include "game/GameState.h"
#include "puzzles/FileSave.h"
#include "game/NewGameForm.h"
#include "puzzles/TextFile.h"
#include "shell/IniFile.h"
#include <QDir>
#include <QFileInfo>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace kp {

namespace {

enum class Kind { Text, Number, Flag, Date };

// Everything the store holds, gathered so that one table can describe each value.
struct Values {
    PerRankingRow<QString> rankname;
    PerRankingRow<int> rankpoints{};
    int days = SettingsStore::CountdownDays;
    QDate lastday;
    StoredSettings settings;
};

struct Key {
    QString name;
    Kind kind;
    bool atClose;     // written back when the game closes ("Days" and "Lastday" only at start)
    QVariant firstRun; // written into a new store
    std::function<QVariant(const Values&)> get;
    std::function<void(Values&, const QVariant&)> put;
    // A value later versions added: a store without it is whole (it reads as `firstRun`), and it
    // is written only once it differs from that or the store already holds it.
    bool optional = false;
};

// A player's name as the store gives it back: a hand-edited or damaged file may hold anything,
// but a name is never longer than the new-game dialog lets one type, nor holds a control character.
QString storedName(const QVariant& value)
{
    QString name = value.toString();
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return name.left(NewGameForm::NameLength);
}

// The table of the store's values. A new stored value is one row here (and a member of
// StoredSettings): reading, the message, the first run and the close all follow from it.
const std::vector<Key>& keys()
{
    static const std::vector<Key> table = [] {
        std::vector<Key> t;
        for (int i = 1; i <= RankingRows; ++i) {
            t.push_back({u"RN%1"_s.arg(i), Kind::Text, true, u"-"_s, [i](const Values& v) { return QVariant(v.rankname[i]); },
                         [i](Values& v, const QVariant& x) { v.rankname[i] = storedName(x); }});
            t.push_back({u"RP%1"_s.arg(i), Kind::Number, true, 0, [i](const Values& v) { return QVariant(v.rankpoints[i]); },
                         [i](Values& v, const QVariant& x) { v.rankpoints[i] = x.toInt(); }});
        }
        t.push_back({u"Days"_s, Kind::Number, false, SettingsStore::CountdownDays,
                     [](const Values& v) { return QVariant(v.days); }, [](Values& v, const QVariant& x) { v.days = x.toInt(); }});
        t.push_back({u"Lastday"_s, Kind::Date, false, QVariant(), [](const Values& v) { return QVariant(v.lastday); },
                     [](Values& v, const QVariant& x) { v.lastday = x.toDate(); }});
        t.push_back({u"Sounds"_s, Kind::Flag, true, true, [](const Values& v) { return QVariant(v.settings.sounds); },
                     [](Values& v, const QVariant& x) { v.settings.sounds = x.toBool(); }});
        t.push_back({u"FastCPU"_s, Kind::Flag, true, false, [](const Values& v) { return QVariant(v.settings.fastCpu); },
                     [](Values& v, const QVariant& x) { v.settings.fastCpu = x.toBool(); }});
        const StoredSettings fresh;
        for (std::size_t p = 0; p < 3; ++p) {
            const QString n = QString::number(p + 1);
            t.push_back({u"Name"_s + n, Kind::Text, true, fresh.names[p], [p](const Values& v) { return QVariant(v.settings.names[p]); },
                         [p](Values& v, const QVariant& x) { v.settings.names[p] = storedName(x); }, true});
            t.push_back({u"Computer"_s + n, Kind::Flag, true, fresh.computer[p],
                         [p](const Values& v) { return QVariant(v.settings.computer[p]); },
                         [p](Values& v, const QVariant& x) { v.settings.computer[p] = x.toBool(); }, true});
            t.push_back({u"Level"_s + n, Kind::Number, true, fresh.level[p], [p](const Values& v) { return QVariant(v.settings.level[p]); },
                         [p](Values& v, const QVariant& x) { v.settings.level[p] = x.toInt(); }, true});
        }
        t.push_back({u"Puzzles"_s, Kind::Number, true, fresh.puzzles, [](const Values& v) { return QVariant(v.settings.puzzles); },
                     [](Values& v, const QVariant& x) { v.settings.puzzles = x.toInt(); }, true});
        t.push_back({u"Size"_s, Kind::Number, true, 0, [](const Values& v) { return QVariant(v.settings.size); },
                     [](Values& v, const QVariant& x) { v.settings.size = x.toInt(); }, true});
        t.push_back({u"Unhurried"_s, Kind::Flag, true, false, [](const Values& v) { return QVariant(v.settings.unhurried); },
                     [](Values& v, const QVariant& x) { v.settings.unhurried = x.toBool(); }, true});
        return t;
    }();
    return table;
}

std::optional<QVariant> parse(const QByteArray& raw, Kind kind)
{
    const std::optional<QString> text = decodeIniText(raw);
    if (!text)
        return std::nullopt;
    bool ok = false;
    switch (kind) {
    case Kind::Text:
        return QVariant(*text);
    case Kind::Number:
        if (const int n = text->trimmed().toInt(&ok); ok)
            return QVariant(n);
        return std::nullopt;
    case Kind::Flag:
        if (text->compare(u"true"_s, Qt::CaseInsensitive) == 0 || text->compare(u"false"_s, Qt::CaseInsensitive) == 0)
            return QVariant(text->compare(u"true"_s, Qt::CaseInsensitive) == 0);
        if (const int n = text->trimmed().toInt(&ok); ok)
            return QVariant(n != 0);
        return std::nullopt;
    case Kind::Date:
        if (const QDate d = QDate::fromString(text->trimmed(), Qt::ISODate); d.isValid())
            return QVariant(d);
        return std::nullopt;
    }
    return std::nullopt;
}

QByteArray format(const QVariant& value, Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return encodeIniText(value.toString());
    case Kind::Number:
        return QByteArray::number(value.toInt());
    case Kind::Flag:
        return value.toBool() ? "1" : "0";
    case Kind::Date:
        return value.toDate().toString(Qt::ISODate).toUtf8();
    }
    return {};
}

QString kindProblem(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return u"ei ole tekstiä"_s;
    case Kind::Number:
        return u"ei ole kokonaisluku"_s;
    case Kind::Flag:
        return u"ei ole 0 tai 1"_s;
    case Kind::Date:
        return u"ei ole päivämäärä muotoa vvvv-kk-pp"_s;
    }
    return {};
}

// At most 20 characters of a bad value, anything unprintable as "?".
QString shown(const QByteArray& raw)
{
    QString text = QString::fromUtf8(raw);
    for (QChar& c : text)
        if (!c.isPrint())
            c = u'?';
    return text.size() > 20 ? text.first(20) + u'…' : text;
}

const QString NothingKept = u"Peli alkaa alkuasetuksin eikä voi tallentaa asetuksia eikä ranking listaa."_s;

Values valuesOf(const GameState& s, const StoredSettings& settings)
{
    Values v;
    v.rankname = s.rankname;
    v.rankpoints = s.rankpoints;
    v.settings = settings;
    return v;
}

class Loader {
public:
    Loader(const QString& file, const QDate& today) : file_(file), today_(today) {}
    bool finalday() const { return finalday_; }

    // The values read; `message` gets the one message of the reading, if any.
    Values run(Values v, QString& message)
    {
        const QFileInfo info(file_);
        if (info.exists() && !info.isFile()) {
            message = u"Asetustiedosto \"%1\" %2. "_s.arg(
                          file_, info.isDir() ? u"on kansio"_s : u"ei ole tavallinen tiedosto"_s) + NothingKept;
            return v;
        }
        if (!info.exists()) {
            firstRun({}, message);
            return v;
        }
        const ByteRead read = readFileBytes(file_);
        if (!read.ok) {
            message = unreadableMessage(file_, read.reason) + u' ' + NothingKept;
            return v;
        }
        ini_ = IniFile(read.bytes);
        if (!holdsAnyKey()) {
            firstRun(read.bytes, message);
            return v;
        }
        for (const Key& k : keys())
            readValue(k, v);
        countDay(v, read.bytes);
        QStringList told;
        if (!problems_.isEmpty())
            told.append(u"Asetustiedostossa \"%1\" on vikaa:\n- %2\nNiiden tilalla peli käyttää alkuarvoja; muut arvot luettiin."_s.arg(
                file_, problems_.join(u"\n- "_s)));
        if (!dayNotSaved_.isEmpty())
            told.append(dayNotSaved_);
        message = told.join(u"\n\n"_s);
        return v;
    }

private:
    bool holdsAnyKey() const
    {
        for (const Key& k : keys())
            if (ini_.raw(k.name))
                return true;
        return false;
    }

    // A complete store of first-run values, after whatever bytes the file held (a file with no
    // value of the game in it: kept, in case it matters to someone).
    void firstRun(const QByteArray& before, QString& message)
    {
        ini_ = IniFile(before);
        for (const Key& k : keys())
            if (!k.optional)
                ini_.set(k.name, format(k.kind == Kind::Date ? QVariant(today_) : k.firstRun, k.kind));
        QString error;
        if (!QDir().mkpath(QFileInfo(file_).absolutePath()) || !writeFileBytes(file_, ini_.bytes(), &error))
            message = (error.isEmpty() ? u"Asetustiedostoa \"%1\" ei voi tehdä, koska sen kansiota ei voi tehdä."_s.arg(file_) : error) +
                      u' ' + NothingKept;
        else if (!before.trimmed().isEmpty())
            message = u"Asetustiedostossa \"%1\" ei ollut pelin asetuksia, joten peli alkaa alkuasetuksin."_s.arg(file_);
    }

    void readValue(const Key& k, Values& v)
    {
        const std::optional<QByteArray> raw = ini_.raw(k.name);
        if (!raw && k.optional)
            return;
        if (!raw) {
            missing_.append(k.name);
            if (k.kind != Kind::Text) // a missing text reads as empty
                problems_.append(u"arvo \"%1\" puuttuu"_s.arg(k.name));
            return;
        }
        if (const std::optional<QVariant> value = parse(*raw, k.kind)) {
            k.put(v, *value);
            return;
        }
        unreadable_.append(k.name);
        problems_.append(u"arvo \"%1\" %2 (\"%3\")"_s.arg(k.name, kindProblem(k.kind), shown(*raw)));
    }

    // Each start on a later calendar day counts one day. A countdown of which a part is missing
    // (a store left partial) starts again at 30 from today; one of which a part cannot be read is
    // not counted and not written, so its bytes stay for someone to mend.
    void countDay(Values& v, const QByteArray& before)
    {
        const bool damaged = unreadable_.contains(u"Days"_s) || unreadable_.contains(u"Lastday"_s);
        const bool partial = missing_.contains(u"Days"_s) || missing_.contains(u"Lastday"_s);
        // A count outside 1..30 could never reach the final day again: it starts afresh.
        if (v.days < 1 || v.days > SettingsStore::CountdownDays)
            v.days = SettingsStore::CountdownDays;
        if (damaged) {
            problems_.append(u"päivää ei laskettu"_s);
            return;
        }
        if (partial) {
            v.days = SettingsStore::CountdownDays;
            v.lastday = today_;
        } else if (today_ > v.lastday) {
            v.lastday = today_;
            v.days -= 1;
            finalday_ = v.days == 0;
            if (finalday_)
                v.days = SettingsStore::CountdownDays;
        } else {
            return;
        }
        ini_.set(u"Lastday"_s, format(v.lastday, Kind::Date));
        ini_.set(u"Days"_s, format(v.days, Kind::Number));
        const QByteArray bytes = ini_.bytes();
        if (bytes == before)
            return;
        // Nothing was replaced: every value was read, and the file keeps the day as it was.
        if (const FileSaved saved = saveFile(file_, {QByteArrayView(bytes)}); !saved.ok)
            dayNotSaved_ = u"Tämän päivän laskua ei voitu tallentaa tiedostoon \"%1\": %2. Tiedosto säilyi ennallaan, joten "
                           u"päivä lasketaan uudelleen, kun peli seuraavan kerran käynnistyy. Muut asetukset luettiin."_s.arg(
                               file_, saved.reason);
    }

    const QString& file_;
    const QDate& today_;
    IniFile ini_;
    QStringList problems_, missing_, unreadable_;
    QString dayNotSaved_; // the day was counted, but the count could not be saved
    bool finalday_ = false;
};

} // namespace

QStringList SettingsStore::load(GameState& s, StoredSettings& settings, const QDate& today) const
{
    Values start = valuesOf(s, settings);
    start.days = CountdownDays;
    QString message;
    Loader loader(file_, today);
    const Values v = loader.run(start, message);
    // On a first run the ranking is not loaded from the first-run values: names stay empty.
    s.rankname = v.rankname;
    s.rankpoints = v.rankpoints;
    s.daysleft = v.days;
    s.finalday = loader.finalday();
    settings = v.settings;
    return message.isEmpty() ? QStringList() : QStringList{message};
}

bool SettingsStore::save(const GameState& s, const StoredSettings& settings, QString* error) const
{
    if (!QFileInfo(file_).isFile())
        return true;
    const ByteRead read = readFileBytes(file_);
    IniFile ini(read.bytes);
    const Values now = valuesOf(s, settings), start;
    for (const Key& k : keys()) {
        if (!k.atClose)
            continue;
        const std::optional<QByteArray> raw = ini.raw(k.name);
        if (raw && !parse(*raw, k.kind) && k.get(now) == k.get(start))
            continue;
        if (!raw && k.optional && k.get(now) == k.firstRun)
            continue;
        ini.set(k.name, format(k.get(now), k.kind));
    }
    if (read.ok && ini.bytes() == read.bytes)
        return true;
    const QByteArray bytes = ini.bytes();
    const FileSaved saved = read.ok ? saveFile(file_, {QByteArrayView(bytes)}) : FileSaved{false, read.reason};
    if (saved.ok)
        return true;
    if (error)
        *error = u"Asetuksia ja ranking listaa ei voitu tallentaa tiedostoon \"%1\": %2. Tiedosto säilyi ennallaan."_s.arg(
            file_, saved.reason);
    return false;
}

} // namespace kp
