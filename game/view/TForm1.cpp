/*
 * Builds the main window's widgets from the game's models and keeps them in step with the game.
 * Each user action (a move button, the wheel, a letter tile, a menu command, a typed key or a
 * timer tick) goes through forward, which runs the game's handler and then sync, so the screen is
 * redrawn from the game's state after every event. sync reads the models of the window, wheel,
 * letter panels and move timer, writes them onto the widgets, and ends with afterSync so other
 * windows can follow. The QTimers live here, but the game starts and stops them through
 * watchTimers unless timerDriver takes over.
 */
#include "game/view/TForm1.h"
#include "game/Game.h"
#include "moves/MoveTimer.h"
#include "moves/view/GaugeView.h"
#include "shell/WindowScale.h"
#include "shell/view/StartScale.h"
#include "stage/LetterPanels.h"
#include "stage/RevealWalk.h"
#include "stage/Wheel.h"
#include "stage/view/BoardView.h"
#include "stage/view/LetterTile.h"
#include "stage/view/RotatedLabel.h"
#include "stage/view/WheelView.h"
#include "view/DialogRunner.h"
#include "view/PictureIcon.h"
#include "view/Pictures.h"
#include "view/Placement.h"
#include "view/TextFit.h"
#include "view/Widgets.h"
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QShowEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QActionGroup>
#include <QMenuBar>
#include <QToolButton>
#include <cmath>
#include <vector>

namespace kp {

namespace {
constexpr QSize ClientSize{561, 402};

// Each move button's object name, its y position in the client area, its tooltip and its picture
// name; all three share x 8 and the size 105 x 25.
struct ButtonSpec {
    const char* name;
    int top;
    const char16_t* hint;
    const char* picture;
};
// The tooltips name the keys that press the buttons too.
constexpr ButtonSpec Buttons[3] = {{"t1", 240, u"Pyöräytä (välilyönti tai 1)", "t1"},
                                   {"t2", 272, u"Osta vokaali (2)", "t2"},
                                   {"t3", 315, u"Ratkaise tehtävä (3)", "t3"}};

struct ScoreSpec {
    const char* marker;
    const char* name;
    const char* score;
    int left;
};
// Indexed by player number from 1, so entry 0 stays empty. `left` is the marker's x; the name and
// score labels start 16 px to its right, e.g. player 2's marker at 160 and its name at 176.
constexpr ScoreSpec Score[4] = {{}, {"Label38", "Label1", "Label33", 8}, {"Label39", "Label2", "Label34", 160},
                                {"Label40", "Label3", "Label35", 312}};

// A button picture with its greyed twin for the disabled state, drawn when first shown.
QIcon buttonIcon(const char* picture)
{
    // The 105 x 25 picture size matches the geometry and icon size given to each button.
    return QIcon(new PictureIcon(QString::fromLatin1(picture), QSize(105, 25)));
}
} // namespace

// All widgets are made before the game's FormCreate and the first sync, because sync writes to
// every one of them. The fixed size is taken from the size hint only after the client area and
// menu bar exist.
TForm1::TForm1(Game& game) : game_(game)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kiepura 2001"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ClientSize);
    paint(client, colour::Green, colour::Red);
    client->setFont(courier(11));
    setCentralWidget(client);
    // The filter lets eventFilter see the client area's first paint, which triggers onFirstPaint.
    client->installEventFilter(this);

    buildBoardAndButtons(client);
    buildWheel(client);
    buildPanels(client);
    buildScoreboard(client);
    buildMenu();
    buildTimers();
    game_.FormCreate();
    sync();
    setFixedSize(sizeHint());
    runner_ = new DialogRunner(this);
    centreOnScreen(this);
}

// Once the window manager has given the window its frame, it is centred by the frame: the frame
// may come after the next turn of the event loop, and then the first move that shows it centres
// the window again (only that one, so the player's own moves stay).
void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Shows that come from the window system, such as a restore from minimised, do not centre the
    // window again.
    if (event->spontaneous())
        return;
    centreOnFrame_ = true;
    // A queued centring runs after the event loop has turned, when the frame may already be known.
    QTimer::singleShot(0, this, [this] { centreOnScreen(this); });
}

void TForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Geometry and frame geometry differ only once the frame has arrived; the flag is cleared so
    // that this re-centring happens once.
    if (centreOnFrame_ && frameGeometry() != geometry()) {
        centreOnFrame_ = false;
        centreOnScreen(this);
    }
}

// What a dialog over the game leaves readable, on the screen, the most worth keeping first:
// the whole board; the answer's tiles with the topic banner; the answer's tiles alone.
QList<QRect> TForm1::readableBoard() const
{
    // The union of the rectangles of every cell not filled blue; if all cells are blue it stays
    // empty and only the whole board is returned.
    QRect tiles;
    const Board& board = game_.walk().board();
    for (int i = 0; i < BoardCells; ++i)
        if (board.cell(i).fill != colour::Blue)
            tiles |= cellRect(i);
    // The rectangles are local to the board view; its top-left in screen coordinates moves them
    // onto the screen.
    const QPoint origin = teht_->mapToGlobal(QPoint(0, 0));
    QList<QRect> keep{QRect(origin, BoardSize)};
    if (!tiles.isEmpty())
        keep << (tiles | BannerRect).translated(origin) << tiles.translated(origin);
    return keep;
}

// Every handler is followed by a full sync, so no widget shows state older than the last event.
void TForm1::forward(const std::function<void()>& handler)
{
    handler();
    sync();
}

void TForm1::buildBoardAndButtons(QWidget* client)
{
    teht_ = new BoardView(game_.walk().board(), client);
    teht_->move(8, 8);
    // The models, the click handlers and the Buttons table share the index k, which ties each
    // picture to its model and its handler.
    const ButtonModel* models[3] = {&game_.form1().t1, &game_.form1().t2, &game_.form1().t3};
    std::function<void()> clicks[3] = {[this] { game_.t1Click(); }, [this] { game_.t2Click(); },
                                       [this] { game_.t3Click(); }};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QToolButton(client);
        b->setObjectName(QString::fromLatin1(Buttons[k].name));
        b->setGeometry(8, Buttons[k].top, 105, 25);
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus); // the window itself takes the keys
        b->setToolTip(QString::fromUtf16(Buttons[k].hint));
        b->setIcon(buttonIcon(Buttons[k].picture));
        b->setIconSize(QSize(105, 25));
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
        // Only the initial state; sync sets the enabled state again after every event.
        b->setEnabled(models[k]->enabled);
        // The handler is copied into the connection, since the clicks array is local to this
        // function.
        connect(b, &QToolButton::clicked, this, [this, click = clicks[k]] { forward(click); });
        buttons_[k] = b;
    }
}

void TForm1::buildWheel(QWidget* client)
{
    r_ = new WheelView(game_.wheel().model(), client);
    r_->move(120, 240);
    connect(r_, &WheelView::clicked, this, [this] { forward([this] { game_.rClick(); }); });
    // rn_ has ten slots with index 0 unused, so labels 1 to 9 line up with wheel.rn[k] in sync.
    for (int k = 1; k <= 9; ++k)
        rn_[k] = new RotatedLabel(k, *r_, client);

    think_ = new QLabel(client);
    think_->setObjectName(QStringLiteral("think"));
    think_->setGeometry(352, 240, 105, 56);
    // Hidden until the model asks for it; its picture is loaded in sync the first time it is
    // needed.
    think_->hide();

    // Why the turn passed, over the wheel that has stopped.
    notice_ = makeLabel(client, "notice", QRect(150, 270, 170, 40), arial(24, true));
    paint(notice_, colour::Maroon, colour::White);
    notice_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // sync shows the notice whenever its text is not empty.
    notice_->hide();

    Label42_ = makeLabel(client, "Label42", QRect(357, 313, 100, 11), courier(8), Qt::AlignLeft | Qt::AlignVCenter);
    Label42_->setText(game_.moveTimer().Label42().caption);
    paintText(Label42_, colour::White);
    Gau_ = new GaugeView(client);
}

QFrame* TForm1::buildPanel(QWidget* client, const char* name, QRect geometry, const char* titleName, const QString& title)
{
    auto* panel = new QFrame(client);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    paint(panel, colour::Green, colour::White);
    QLabel* heading = makeLabel(panel, titleName, QRect(6, 5, 80, 14), courier(11), Qt::AlignLeft | Qt::AlignVCenter);
    heading->setText(title);
    paintText(heading, colour::White);
    return panel;
}

void TForm1::buildPanels(QWidget* client)
{
    Panel3_ = buildPanel(client, "Panel3", QRect(465, 8, 88, 197), "Label68", QStringLiteral("Konsonantit"));
    Panel2_ = buildPanel(client, "Panel2", QRect(465, 240, 88, 99), "Label69", QStringLiteral("Vokaalit"));
    // Each tile is placed by its index within its panel, and a click hands the game the panel
    // (vowel or not) and that index.
    auto addTiles = [this](QFrame* panel, const auto& tiles, auto& labels, bool vowel) {
        for (int k = 0; k < int(tiles.size()); ++k) {
            auto* tile = new LetterTile(tileLetter(tiles[k]), panel);
            tile->setObjectName(QString::fromLatin1(tiles[k].name));
            tile->setGeometry(tileX(k), tileY(k), 20, 20);
            connect(tile, &LetterTile::clicked, this, [this, vowel, k] { forward([=, this] { game_.tileClick(vowel, k); }); });
            labels[k] = tile;
        }
    };
    addTiles(Panel3_, ConsonantTiles, consonants_, false);
    addTiles(Panel2_, VowelTiles, vowels_, true);
}

void TForm1::buildScoreboard(QWidget* client)
{
    // Players count from 1, and the Score table has entries up to 3, one for each scoreboard slot.
    for (int p = 1; p <= PlayerCount; ++p) {
        const ScoreSpec& s = Score[p];
        markers_[p] = makeLabel(client, s.marker, QRect(s.left, 347, 16, 48), courier(11));
        names_[p] = makeLabel(client, s.name, QRect(s.left + 16, 347, 129, 24), courier(20, true));
        scores_[p] = makeLabel(client, s.score, QRect(s.left + 16, 371, 129, 24), courier(20, true));
        paint(names_[p], colour::Navy, colour::White);
        paint(scores_[p], colour::Navy, colour::White);
        // The game total sits at the right end of the score box, in two small lines, clear of a
        // round score of up to five digits centred in the box.
        totals_[p] = makeLabel(scores_[p], "", QRect(129 - 33, 0, 31, 24), courier(9, true), Qt::AlignRight | Qt::AlignVCenter);
        totals_[p]->setObjectName(QStringLiteral("Total%1").arg(p));
        paintText(totals_[p], colour::White);
    }
    Label36_ = makeLabel(client, "Label36", QRect(473, 349, 68, 24), courier(20, true));
    Label37_ = makeLabel(client, "Label37", QRect(473, 371, 68, 24), courier(20, true));
    for (QLabel* l : {Label36_, Label37_})
        paint(l, colour::Green, colour::White);
}

void TForm1::buildMenu()
{
    QMenu* peli = menuBar()->addMenu(QStringLiteral("&Peli"));
    peli->setObjectName(QStringLiteral("Peli1"));
    // The game's handler and the sync run before the menu opens, so its items show enabled and
    // checked states that are current.
    connect(peli, &QMenu::aboutToShow, this, [this] { forward([this] { game_.Peli1Click(); }); });
    // Every action's handler goes through forward, so each menu command is followed by a sync.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, std::function<void()> handler) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { forward(handler); });
        return a;
    };
    Uusi1_ = item(peli, "Uusi1", QStringLiteral("&Uusi..."), [this] { game_.Uusi1Click(); });
    item(peli, "Enntykset1", QStringLiteral("&Ranking lista..."), [this] { game_.Enntykset1Click(); });
    QMenu* settings = peli->addMenu(QStringLiteral("&Asetukset"));
    settings->setObjectName(QStringLiteral("Asetukset1"));
    Nopeattietokoneet1_ = item(settings, "Nopeattietokoneet1", QStringLiteral("&Nopeat tietokoneet"),
                               [this] { game_.Nopeattietokoneet1Click(); });
    net1_ = item(settings, "net1", QStringLiteral("&Äänet"), [this] { game_.net1Click(); });
    Kiireeton1_ = item(settings, "Kiireeton1", QStringLiteral("&Kiireetön peli"), [this] { game_.Kiireeton1Click(); });
    // The check Qt toggles on a click is overwritten by sync from the model, so only the game
    // decides what stays checked.
    for (QAction* a : {Nopeattietokoneet1_, net1_, Kiireeton1_})
        a->setCheckable(true);
    buildSizeMenu(settings->addMenu(QStringLiteral("K&oko")));
    item(peli, "Listehtv1", QStringLiteral("&Lisää tehtävä..."), [this] { game_.Listehtv1Click(); });
    peli->addSeparator()->setObjectName(QStringLiteral("N1"));
    item(peli, "Lopeta1", QStringLiteral("L&opeta"), [this] { game_.Lopeta1Click(); });

    QMenu* ohje = menuBar()->addMenu(QStringLiteral("&Ohje"));
    ohje->setObjectName(QStringLiteral("Ohje1"));
    item(ohje, "Snnt1", QStringLiteral("&Säännöt..."), [this] { game_.Snnt1Click(); });
    ohje->addSeparator()->setObjectName(QStringLiteral("N2"));
    item(ohje, "Kuurasoft1", QStringLiteral("&Kuurasoft internet..."), [this] { game_.Kuurasoft1Click(); });
    ohje->addSeparator()->setObjectName(QStringLiteral("N3"));
    item(ohje, "Tietoja1", QStringLiteral("&Tietoja..."), [this] {
        if (onAbout)
            onAbout();
    });
}

// "Koko": "Sovita näyttöön" and the steps that fit this screen, each with the window's size in
// pixels, checked like radio buttons; the choice counts from the next start.
void TForm1::buildSizeMenu(QMenu* koko)
{
    koko->setObjectName(QStringLiteral("Koko1"));
    auto* group = new QActionGroup(koko);
    const QSize available = unscaledAvailableArea(*screen());
    // The fitted scale as a whole percentage, e.g. 1.25 gives 125; the offered size that equals it
    // gets the fitted caption.
    const int fitted = int(std::lround(WindowScale::fitted(available) * 100));
    // The entry with data 0 is the fit-to-screen choice; sync checks the action whose data equals
    // the model's Koko1.
    std::vector<std::pair<int, QString>> sizes{{0, QStringLiteral("&Sovita näyttöön")}};
    for (const int percent : WindowScale::offered(available, game_.form1().Koko1))
        sizes.emplace_back(percent, WindowScale::caption(percent, percent == fitted));
    for (const auto& [size, caption] : sizes) {
        QAction* a = koko->addAction(caption);
        a->setObjectName(QStringLiteral("Koko%1").arg(size));
        a->setCheckable(true);
        a->setData(size);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, size] { forward([this, size] { game_.KokoClick(size); }); });
        sizes_.push_back(a);
    }
}

void TForm1::buildTimers()
{
    // One QTimer per row of Timers, found through timerIndex in an array of TimerCount timers.
    for (const TimerSpec& row : Timers) {
        QTimer& qt = timers_[std::size_t(timerIndex(row.id))];
        qt.setTimerType(Qt::PreciseTimer);
        connect(&qt, &QTimer::timeout, this, [this, id = row.id] { fire(id); });
    }
    // The game calls this whenever it switches a timer; with a timerDriver set, the QTimers are
    // never started.
    game_.watchTimers([this](TimerId id) {
        if (timerDriver) {
            timerDriver(id);
            return;
        }
        const ModelTimer& model = game_.timer(id);
        QTimer& qt = timers_[std::size_t(timerIndex(id))];
        // start restarts a running timer with the model's interval.
        if (model.enabled())
            qt.start(model.interval());
        else
            qt.stop();
    });
}

void TForm1::fire(TimerId id)
{
    forward([this, id] { game_.onTimer(id); });
}

void TForm1::sync()
{
    const MainWindowModel& m = game_.form1();
    // Closed to input while the solve dialog is open; the dialog itself, a child window, stays usable.
    centralWidget()->setEnabled(m.enabled);
    menuBar()->setEnabled(m.enabled);
    teht_->sync();
    const ButtonModel* models[3] = {&m.t1, &m.t2, &m.t3};
    for (int k = 0; k < 3; ++k)
        buttons_[k]->setEnabled(models[k]->enabled);
    const WheelModel& wheel = game_.wheel().model();
    r_->sync();
    for (int k = 1; k <= 9; ++k)
        rn_[k]->setCaption(wheel.rn[k]);
    // The picture is loaded once, at the screen's pixel ratio, the first time it must be shown.
    if (m.thinkVisible && think_->pixmap().isNull())
        think_->setPixmap(Pictures::instance().svg(QStringLiteral("think"), QSize(105, 56), devicePixelRatioF()));
    think_->setVisible(m.thinkVisible);
    notice_->setText(m.notice);
    notice_->setVisible(!m.notice.isEmpty());
    // Keeps the notice above the wheel and its labels.
    notice_->raise();
    // quitRequested may stay set across many syncs; the flag queues the close only once, and the
    // queued call runs close outside the running handler.
    if (m.quitRequested && !std::exchange(quitting_, true))
        QTimer::singleShot(0, this, [this] { close(); });
    Label42_->setVisible(game_.moveTimer().Label42().visible);
    Gau_->setValue(game_.moveTimer().Gau());
    const LetterPanels& panels = game_.panels();
    auto syncPanel = [&panels](QFrame* panel, const PanelModel& model, const auto& tiles, bool vowel) {
        panel->setEnabled(model.enabled);
        // The palette is set again only when the model's colour has changed.
        if (panel->palette().color(QPalette::Window) != QColor::fromRgb(model.colour))
            paint(panel, model.colour, colour::White);
        for (std::size_t k = 0; k < tiles.size(); ++k)
            tiles[k]->setVisible(panels.tileVisible(vowel, int(k)));
    };
    syncPanel(Panel3_, panels.Panel3(), consonants_, false);
    syncPanel(Panel2_, panels.Panel2(), vowels_, true);
    for (int p = 1; p <= PlayerCount; ++p) {
        names_[p]->setText(m.names[p].caption);
        scores_[p]->setText(m.scores[p].caption);
        const QString total = game_.gameTotalCaption(p);
        // A space becomes a line break, so "yht. 3550" shows as "yht." over "3550"; an empty total
        // hides the box.
        totals_[p]->setText(QString(total).replace(u' ', u'\n'));
        totals_[p]->setVisible(!total.isEmpty());
        // Background and text share the model's colour, so the marker shows as a solid block.
        if (markers_[p]->palette().color(QPalette::Window) != QColor::fromRgb(m.markers[p]))
            paint(markers_[p], m.markers[p], m.markers[p]);
    }
    // The corner's note is shown whole: "loppui" is narrowed into its box.
    for (const auto& [label, text] : {std::pair{Label36_, &m.Label36}, std::pair{Label37_, &m.Label37}}) {
        // Unchanged text is skipped, so fitLabel runs only when the note changes.
        if (label->text() == *text)
            continue;
        label->setText(*text);
        fitLabel(*label, courier(20, true));
    }
    Uusi1_->setEnabled(m.Uusi1.enabled);
    Nopeattietokoneet1_->setChecked(m.Nopeattietokoneet1.checked);
    net1_->setChecked(m.net1.checked);
    Kiireeton1_->setChecked(m.Kiireeton1.checked);
    for (QAction* a : sizes_)
        a->setChecked(a->data().toInt() == m.Koko1);
    // Runs last, so the windows that follow see the state this sync has just drawn.
    if (afterSync)
        afterSync();
}

// Every typed character goes to the game: letters for the open panel, the code word, the keys
// of the move buttons. Enter counts as the character it types.
void TForm1::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = enter ? QStringLiteral("\r") : event->text();
    // Keys that type nothing and Ctrl or Alt combinations go to the base class instead of the
    // game.
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    forward([this, text] {
        // Each character is handed over on its own, and one sync follows them all.
        for (QChar c : text)
            game_.FormKeyPress(QString(c));
    });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && onFirstPaint) {
        // std::exchange empties onFirstPaint so it can run only once; the call is queued so that
        // it runs after the paint is done.
        QTimer::singleShot(0, this, std::exchange(onFirstPaint, {}));
    }
    return QMainWindow::eventFilter(watched, event);
}

// Closing the main window ends the program at any moment, whatever is running: its timers
// stop, open dialogs close unanswered and no dialog opens any more, and the game saves what it
// holds at this moment. A save that failed keeps the window until the player has been told
// (onClose); the close after that ends the program.
void TForm1::closeEvent(QCloseEvent* event)
{
    // The teardown runs on the first close only; a second close, after onClose has kept the
    // window, skips straight to accepting and quitting.
    if (!std::exchange(closed_, true)) {
        for (QTimer& t : timers_)
            t.stop();
        runner_->closeAll();
        game_.FormClose();
        // Ignoring the event keeps the window open while the player is told what onClose reports.
        if (onClose && !onClose()) {
            event->ignore();
            return;
        }
    }
    event->accept();
    QCoreApplication::quit();
}

} // namespace kp
