// Screenshots of the game in a few states, for looking at what it draws:
//   kiepura-shot <out.png> start|newgame|layout|spin|walk|move
// All but "start" and "newgame" start a game of three human players through the real new-game
// dialog; "walk" then calls a consonant of the answer, "move" waits until the walk has ended
// and the move timer runs.
#include "game/GameWindows.h"
#include "puzzles/Records.h"
#include "shell/DataFolder.h"
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void save(QWidget* window, const QString& file)
{
    const QPixmap shot = window->grab();
    if (!shot.save(file))
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(file));
}

// Starts a game, accepting the new-game dialog as soon as it shows.
void startGame(kp::GameWindows& w)
{
    kp::NewGameForm& f = w.game().form3;
    for (int p = 0; p < 3; ++p)
        f.players[p].computer = false;
    f.players[0].name = QStringLiteral("Aino");
    f.players[1].name = QStringLiteral("Eero");
    f.players[2].name = QStringLiteral("Helmi");
    QTimer::singleShot(300, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->accept();
    });
    w.game().Uusi1Click();
    w.form1().sync();
}

// Calls the first consonant of the answer that is on the board, as if the wheel had stopped on
// 500 and the player had clicked its tile.
void callConsonant(kp::Game& g)
{
    g.form1.r.rn[9] = QStringLiteral("500");
    g.form1.setMoveButtons(false);
    g.form1.Panel3.setActive(true);
    for (int i = 0; i < kp::BoardCells; ++i) {
        const QString c = g.s.Memo1.value(i);
        for (int k = 0; k < int(kp::ConsonantTiles.size()); ++k) {
            if (kp::tileLetter(kp::ConsonantTiles[k]) == c) {
                g.tileClick(false, k);
                return;
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: kiepura-shot <out.png> start|newgame|layout|spin|walk|move\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kiepura 2001"));
    kp::enterDataFolder();
    kp::GameWindows w;
    w.form1().show();
    wait(300);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString scene = QString::fromLocal8Bit(argv[2]);
    if (scene == u"newgame") {
        QTimer::singleShot(400, [&] {
            QWidget* d = QApplication::activeModalWidget();
            save(d ? d : &w.form1(), out);
            if (auto* dialog = qobject_cast<QDialog*>(d))
                dialog->reject();
        });
        w.game().Uusi1Click();
        return 0;
    }
    if (scene != u"start")
        startGame(w);
    kp::Game& g = w.game();
    if (scene == u"spin") {
        g.t1Click();
        w.form1().sync();
        wait(1200);
    } else if (scene == u"walk" || scene == u"move") {
        callConsonant(g);
        w.form1().sync();
        wait(scene == u"walk" ? 1400 : 4200);
    }
    save(&w.form1(), out);
    return 0;
}
