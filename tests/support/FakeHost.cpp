#include "support/FakeHost.h"
#include "puzzles/TextFile.h"
#include <QFile>

namespace kp::test {

FakeHost::FakeHost(quint64 s)
    : seed(s), chance_([this] { return seed; }),
      game_(std::make_unique<Game>(Ports{*this, *this, chance_, *this, *this}))
{
    for (TimerId id : {TimerId::plpyorita, TimerId::Timer2, TimerId::compyorita, TimerId::gautim})
        watch(id);
    game_->FormCreate();
}

void FakeHost::watch(TimerId id)
{
    ModelTimer& t = game_->timer(id);
    t.onChange = [this, id, &t] {
        if (t.enabled())
            due_[id] = now + t.interval();
        else
            due_.erase(id);
    };
}

bool FakeHost::execNewGame()
{
    ++newGameShown;
    if (onNewGame)
        onNewGame(game_->form3);
    return newGameOk;
}

std::vector<Cue> FakeHost::played() const
{
    std::vector<Cue> out;
    for (const SoundCall& c : sounds)
        if (c.op == 'p')
            out.push_back(c.cue);
    return out;
}

bool FakeHost::step()
{
    if (due_.empty())
        return false;
    auto first = due_.begin();
    for (auto it = due_.begin(); it != due_.end(); ++it)
        if (it->second < first->second)
            first = it;
    const TimerId id = first->first;
    now = first->second;
    ModelTimer& t = game_->timer(id);
    first->second = now + t.interval();
    tickIntervals[id].push_back(t.interval());
    game_->onTimer(id);
    return true;
}

DataDir::DataDir() : previous_(QDir::currentPath())
{
    QDir(dir_.path()).mkpath(QStringLiteral("Tehtavat"));
    QDir::setCurrent(dir_.path());
}

DataDir::~DataDir()
{
    QDir::setCurrent(previous_);
}

void DataDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(dir_.filePath(name));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void DataDir::writeLines(const QString& name, const QStringList& lines) const
{
    QString error;
    writeTextLines(dir_.filePath(name), lines, &error);
}

QString record(const QStringList& rows, const QString& answer)
{
    QString board;
    for (int r = 0; r < BoardRows; ++r)
        board += rows.value(r).isEmpty() ? QString(BoardColumns, u'_') : rows.value(r);
    return board + QString(answer).replace(u' ', u'_');
}

} // namespace kp::test
