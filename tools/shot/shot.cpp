// Screenshots of the game in a few states, for looking at what it draws:
//   kiepura-shot <out.png> start|newgame|layout|spin|walk|move
// All but "start" and "newgame" start a game of three human players through the real new-game
// dialog; "walk" then spins until the wheel stops on a number and calls a consonant of the
// answer, "move" waits until the walk has ended and the move timer runs. The picture is written
// where the path says, relative to the folder the tool was started in; a picture that cannot be
// written ends the tool with status 1.
#include "game/GameWindows.h"
#include "puzzles/Records.h"
#include "shell/DataFolder.h"
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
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

bool save(QWidget* window, const QString& file)
{
    const QPixmap shot = window->grab();
    if (shot.save(file))
        return true;
    std::fprintf(stderr, "%s: kuvaa ei voi kirjoittaa\n", qPrintable(file));
    return false;
}

// The dialog on the screen, if any.
QDialog* shownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Starts a game, accepting the new-game dialog as soon as it shows.
void startGame(kp::GameWindows& w)
{
    kp::NewGameForm& f = w.game().newGameInput();
    for (int p = 0; p < 3; ++p)
        f.players[p].computer = false;
    f.players[0].name = QStringLiteral("Aino");
    f.players[1].name = QStringLiteral("Eero");
    f.players[2].name = QStringLiteral("Helmi");
    QTimer::singleShot(300, [] {
        if (QDialog* d = shownDialog())
            d->accept();
    });
    w.game().Uusi1Click();
    w.form1().sync();
}

// Spins until the wheel stops on a number, then clicks the tile of the first consonant on the
// board, as a player would.
void callConsonant(kp::GameWindows& w)
{
    kp::Game& g = w.game();
    for (int spin = 0; spin < 20 && !g.panels().Panel3().enabled; ++spin) {
        g.t1Click();
        w.form1().sync();
        while (g.timer(kp::TimerId::plpyorita).enabled())
            wait(50);
    }
    for (int i = 0; i < kp::BoardCells; ++i) {
        const int k = kp::LetterPanels::tileOf(false, g.state().Memo1.value(i));
        if (k >= 0 && g.panels().consonantVisible(k)) {
            g.tileClick(false, k);
            return;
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
    // The picture's path is taken from where the tool was started, before the game moves into
    // its data folder.
    const QString out = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    kp::enterDataFolder();
    kp::GameWindows w;
    w.form1().show();
    wait(300);
    const QString scene = QString::fromLocal8Bit(argv[2]);
    if (scene == u"newgame") {
        bool saved = false;
        QTimer::singleShot(400, [&] {
            QDialog* d = shownDialog();
            saved = save(d ? static_cast<QWidget*>(d) : &w.form1(), out);
            if (d)
                d->reject();
        });
        w.game().Uusi1Click();
        return saved ? 0 : 1;
    }
    if (scene != u"start")
        startGame(w);
    kp::Game& g = w.game();
    if (scene == u"spin") {
        g.t1Click();
        w.form1().sync();
        wait(1200);
    } else if (scene == u"walk" || scene == u"move") {
        callConsonant(w);
        w.form1().sync();
        wait(scene == u"walk" ? 1400 : 4200);
    }
    return save(&w.form1(), out) ? 0 : 1;
}
