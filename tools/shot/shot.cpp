// Screenshots of the game in a few states, for looking at what it draws:
//   kiepura-shot [--screen] <out.png> start|newgame|topics|layout|spin|walk|move|expiry|walkexpiry|result|result4|bonuswon|bonuslost|rules|editor [topic]
// "newgame" shows the new-game dialog, with a topic "1 Tehtävä" and that topic chosen; "topics"
// shows it with "1 Tehtävä" chosen and the topic list open. "layout", "spin", "walk" and "move" start a game of three human players through the
// real new-game dialog: a whole game, or with a topic a single puzzle of that topic. "walk" then
// spins until the wheel stops on a number and calls a consonant of the answer, "move" waits until
// the walk has ended and the move timer runs, "walkexpiry" until the move timer has run out after
// the walk and the turn has passed. "result" has the first player solve at once, typing
// the answer into the solve dialog, and shows the main window with the result dialog where it was
// placed; "result4" does the same on the first puzzle whose tiles fill all four rows of the board,
// starting again until one comes (a topic rich in long answers, such as "Sananlaskut", finds one
// soon). "bonuswon" and "bonuslost" play a whole game of one puzzle that the first player solves
// at once and then the bonus round: the first consonant and vowel left on their panels, then the
// answer typed, or "Luovuta" and the answer told; the main window is shown with the final result
// dialog. "rules" chooses "Säännöt..." and shows the rules window of the game where the desktop
// cannot open the rules itself; "editor" chooses "Lisää tehtävä..." and shows the puzzle editor. The picture is written where the path says, relative to the
// folder the tool was started in; a picture that cannot be written ends the tool with status 1.
// With "--screen" (the first argument) the game takes the scale it takes when started ("Koko", by
// default fitted to the screen) and every picture is the whole screen, with the window manager's
// frames and each window where it stands.
#include "game/view/GameWindows.h"
#include "puzzles/Records.h"
#include "shell/ComfortSettings.h"
#include "shell/view/DataFolder.h"
#include "shell/view/LateIcons.h"
#include "shell/view/StartScale.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "view/DialogRunner.h"
#include "ToolHelp.h"
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <string_view>

namespace {

bool wholeScreen = false; // "--screen": every picture is the whole screen

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(const QPixmap& shot, const QString& file)
{
    if (shot.save(file))
        return true;
    std::fprintf(stderr, "Kuvaa \"%s\" ei voi kirjoittaa.\n", qPrintable(file));
    return false;
}

// The window on the screen with this name, if any.
QWidget* shownWindow(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

// A window with a popup of its own drawn where it stands on the screen.
QPixmap withPopup(QWidget* window, QWidget* popup)
{
    const QRect client(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QRect area = client.united(popup->geometry());
    QPixmap shot(area.size() * window->devicePixelRatioF());
    shot.setDevicePixelRatio(window->devicePixelRatioF());
    shot.fill(Qt::darkGray);
    QPainter p(&shot);
    p.drawPixmap(client.topLeft() - area.topLeft(), window->grab());
    p.drawPixmap(popup->geometry().topLeft() - area.topLeft(), popup->grab());
    return shot;
}

// A window, with a window of its own where it stands when one is given, or the whole screen.
QPixmap picture(QWidget* window, QWidget* other = nullptr)
{
    if (wholeScreen)
        return window->screen()->grabWindow(0);
    return other ? withPopup(window, other) : window->grab();
}

// Chooses "1 Tehtävä" and, when one is given, the topic in the open new-game dialog.
QComboBox* chooseTopic(QDialog* dialog, const QString& topic)
{
    dialog->findChild<QGroupBox*>(QStringLiteral("RadioGroup4"))->findChildren<QRadioButton*>().at(1)->click();
    auto* box = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    if (!topic.isEmpty() && box->findText(topic) < 0)
        std::fprintf(stderr, "Aihetta \"%s\" ei ole aiheiden luettelossa.\n", qPrintable(topic));
    else if (!topic.isEmpty())
        box->setCurrentIndex(box->findText(topic));
    return box;
}

// Starts a game of three humans, accepting the new-game dialog as soon as it shows: a whole
// game, or a single puzzle of the topic.
void startGame(kp::GameWindows& w, const QString& topic)
{
    kp::NewGameForm& f = w.game().newGameInput();
    for (int p = 0; p < 3; ++p)
        f.players[p].computer = false;
    f.players[0].name = QStringLiteral("Aino");
    f.players[1].name = QStringLiteral("Eero");
    f.players[2].name = QStringLiteral("Helmi");
    QTimer::singleShot(300, [topic] {
        if (auto* d = qobject_cast<QDialog*>(shownWindow("Form3"))) {
            if (!topic.isEmpty())
                chooseTopic(d, topic);
            d->accept();
        }
    });
    w.game().Uusi1Click();
    wait(500); // the dialog opens after the handler and is accepted meanwhile
    w.form1().sync();
}

// The new-game dialog, with its topic list open when asked, saved and then cancelled.
bool shootNewGame(kp::GameWindows& w, const QString& out, bool listOpen, const QString& topic)
{
    bool saved = false;
    QTimer::singleShot(400, [&] {
        auto* d = qobject_cast<QDialog*>(shownWindow("Form3"));
        if (!d) {
            saved = save(picture(&w.form1()), out);
            return;
        }
        QComboBox* box = listOpen || !topic.isEmpty() ? chooseTopic(d, topic) : nullptr;
        if (listOpen) {
            box->showPopup();
            wait(300);
            saved = save(wholeScreen ? picture(d) : withPopup(d, box->view()->window()), out);
            box->hidePopup();
        } else {
            saved = save(picture(d), out);
        }
        d->reject();
    });
    w.game().Uusi1Click();
    wait(700); // the dialog opens once the handler has returned; the shot is taken meanwhile
    return saved;
}

// Spins until the wheel stops on a number, as a player would.
void spinToNumber(kp::GameWindows& w)
{
    kp::Game& g = w.game();
    for (int spin = 0; spin < 20 && !g.panels().Panel3().enabled; ++spin) {
        g.t1Click();
        w.form1().sync();
        while (g.timer(kp::TimerId::plpyorita).enabled())
            wait(50);
        while (g.timer(kp::TimerId::notice).enabled()) // an "OHI" or "ROSVO" is read first
            wait(50);
    }
}

// Spins until the wheel stops on a number, then clicks the tile of the first consonant on the
// board, as a player would.
void callConsonant(kp::GameWindows& w)
{
    kp::Game& g = w.game();
    spinToNumber(w);
    for (int i = 0; i < kp::BoardCells; ++i) {
        const int k = kp::LetterPanels::tileOf(false, g.state().Memo1.value(i));
        if (k >= 0 && g.panels().consonantVisible(k)) {
            g.tileClick(false, k);
            return;
        }
    }
}

bool shootRules(kp::GameWindows& w, const QString& out)
{
    w.game().Snnt1Click();
    wait(400);
    QWidget* rules = shownWindow("Rules");
    return save(picture(rules ? rules : &w.form1()), out);
}

// "Lisää tehtävä..." opens the puzzle editor beside the game.
bool shootEditor(kp::GameWindows& w, const QString& out)
{
    w.form1().findChild<QAction*>(QStringLiteral("Listehtv1"))->trigger();
    wait(600);
    QWidget* editor = shownWindow("Form4");
    return save(picture(editor ? editor : &w.form1()), out);
}

// Whether the puzzle's tiles stand in all four rows of the board.
bool fillsFourRows(kp::Game& g)
{
    const QStringList& cells = g.state().Memo1;
    for (int row = 0; row < kp::BoardRows; ++row) {
        bool tile = false;
        for (int c = row * kp::BoardColumns; c < (row + 1) * kp::BoardColumns && c < cells.size(); ++c)
            tile = tile || cells[c] != u"_";
        if (!tile)
            return false;
    }
    return true;
}

// Types the answer's letters into the open solve dialog key by key and clicks OK, as a player
// would; then the result dialog opens and is placed.
bool typeAnswer(kp::GameWindows& w)
{
    QWidget* solve = shownWindow("Form2");
    if (!solve) {
        std::fprintf(stderr, "Ratkaisuikkuna ei avautunut.\n");
        return false;
    }
    auto* field = solve->findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
    for (QChar c : w.game().state().answer) {
        if (!kp::isGameLetter(c))
            continue; // spaces and signs stand in the field already
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, c.unicode(), Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &key);
        }
        wait(30);
    }
    solve->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    wait(1200);
    return true;
}

// Clicks "Ratkaise" and types the answer.
bool solveAtOnce(kp::GameWindows& w)
{
    w.form1().findChild<QToolButton*>(QStringLiteral("t3"))->click();
    wait(400);
    return typeAnswer(w);
}

// Closes the dialog or message box on top, as its default button would.
void closeTop(kp::GameWindows& w)
{
    if (QDialog* top = w.form1().dialogRunner().top())
        top->accept();
    wait(400);
}

// Clicks the first tile of the kind still on its panel and lets the hostess turn what it found.
void pickLetter(kp::GameWindows& w, bool vowel)
{
    kp::Game& g = w.game();
    for (int k = 0; k < int(vowel ? kp::VowelTiles.size() : kp::ConsonantTiles.size()); ++k)
        if (g.panels().tileVisible(vowel, k)) {
            g.tileClick(vowel, k);
            break;
        }
    w.form1().sync();
    while (g.timer(kp::TimerId::Timer2).enabled())
        wait(50);
    wait(300);
}

bool shootBonus(kp::GameWindows& w, const QString& out, bool won)
{
    w.game().newGameInput().SpinEdit1 = QStringLiteral("1");
    startGame(w, QString());
    if (!solveAtOnce(w))
        return save(picture(&w.form1()), out);
    closeTop(w); // the result, which names the bonus player
    closeTop(w); // "Valitse yksi konsonantti ja yksi vokaali."
    pickLetter(w, false);
    pickLetter(w, true);
    if (won) {
        typeAnswer(w);
    } else if (QWidget* solve = shownWindow("Form2")) {
        solve->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click(); // "Luovuta"
        wait(1500);
        closeTop(w); // "Se olisi ollut ..."
    }
    wait(800);
    return save(picture(&w.form1(), shownWindow("Form7")), out);
}

bool shootResult(kp::GameWindows& w, const QString& out, bool fourRows, const QString& topic)
{
    startGame(w, topic);
    for (int again = 0; fourRows && again < 40 && !fillsFourRows(w.game()); ++again)
        startGame(w, topic);
    if (fourRows && !fillsFourRows(w.game()))
        std::fprintf(stderr, "Yhtäkään neljän rivin tehtävää ei tullut.\n");
    if (!solveAtOnce(w))
        return save(picture(&w.form1()), out);
    return save(picture(&w.form1(), shownWindow("Form7")), out);
}

bool shootGame(kp::GameWindows& w, const QString& out, const QString& scene, const QString& topic)
{
    if (scene != u"start")
        startGame(w, topic);
    kp::Game& g = w.game();
    if (scene == u"spin") {
        g.t1Click();
        w.form1().sync();
        wait(1200);
    } else if (scene == u"expiry") { // the move timer runs out: the stage says so
        spinToNumber(w);
        wait(5600);
    } else if (scene == u"walkexpiry") { // the walk ends, no next move is made: the stage says so
        callConsonant(w);
        w.form1().sync();
        while (g.timer(kp::TimerId::Timer2).enabled())
            wait(50);
        const int mover = g.state().player;
        for (int k = 0; k < 200 && g.state().player == mover; ++k)
            wait(50);
        wait(300);
    } else if (scene == u"walk" || scene == u"move") {
        callConsonant(w);
        w.form1().sync();
        wait(scene == u"walk" ? 1400 : 4200);
    }
    return save(picture(&w.form1()), out);
}

} // namespace

constexpr char Usage[] = "Käyttö: kiepura-shot [--screen] <kuva.png> "
                        "start|newgame|topics|layout|spin|walk|move|expiry|walkexpiry|result|result4|bonuswon|bonuslost|rules|editor [aihe]\n";

int main(int argc, char* argv[])
{
    if (kp::tools::askedForHelp(argc, argv))
        return kp::tools::printHelp(Usage);
    wholeScreen = argc > 1 && argv[1] == std::string_view("--screen");
    if (argc < 3 + int(wholeScreen)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    if (wholeScreen)
        kp::setScaleBeforeStart(argc, argv, kp::settingsFilePath());
    QApplication app(argc, argv);
    kp::forgetScaleAfterStart();
    QApplication::setApplicationName(QStringLiteral("Kiepura 2001"));
    kp::useStyleWithLateIcons(); // the style the game itself starts with
    // The picture's path is taken from where the tool was started, before the game moves into
    // its data folder.
    const QStringList args = QApplication::arguments().mid(wholeScreen ? 2 : 1); // without Qt's own options
    const QString out = QFileInfo(args.value(0)).absoluteFilePath();
    const QString scene = args.value(1);
    const QString topic = args.value(2);
    kp::enterDataFolder();
    kp::GameWindows w;
    w.form1().show();
    wait(300);
    bool saved = false;
    if (scene == u"newgame" || scene == u"topics")
        saved = shootNewGame(w, out, scene == u"topics", topic);
    else if (scene == u"result" || scene == u"result4")
        saved = shootResult(w, out, scene == u"result4", topic);
    else if (scene == u"bonuswon" || scene == u"bonuslost")
        saved = shootBonus(w, out, scene == u"bonuswon");
    else if (scene == u"rules")
        saved = shootRules(w, out);
    else if (scene == u"editor")
        saved = shootEditor(w, out);
    else
        saved = shootGame(w, out, scene, topic);
    return saved ? 0 : 1;
}
