#include "game/view/GameWindows.h"
#include "game/view/TForm1.h"
#include "host/GameRig.h"
#include "puzzles/Records.h"
#include "puzzles/TextFile.h"
#include "shell/ComfortSettings.h"
#include "shell/WindowScale.h"
#include "shell/view/DataFolder.h"
#include "shell/view/GameIcon.h"
#include "stage/Wheel.h"
#include "support/FileSizeLimit.h"
#include "support/Fixtures.h"
#include "support/InDataFolder.h"
#include "view/DialogRunner.h"
#include "view/Pictures.h"
#include "view/Placement.h"
#include <QApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QWindow>
#include <QDialog>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QImage>
#include <QPainter>
#include <QFontMetricsF>
#include <QTest>
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

struct Window {
    explicit Window(const QStringList& records = {kissaJaKoira()}) : t(records), form(t.game()) {}
    QWidget* client() { return form.centralWidget(); }
    QImage grab() { return client()->grab().toImage(); }
    template <typename T>
    T* find(const char* name) { return form.findChild<T*>(QString::fromLatin1(name)); }
    TableFixture t;
    TForm1 form;
};
} // namespace

TEST(View, theMainWindowHasItsClientSizeAndEveryControlItsPlace)
{
    Window w;
    EXPECT_EQ(w.client()->size(), QSize(561, 402));
    EXPECT_EQ(w.form.windowTitle(), QStringLiteral("Kiepura 2001"));
    const std::pair<const char*, QRect> places[] = {
        {"teht", {8, 8, 449, 225}},      {"t1", {8, 240, 105, 25}},      {"t2", {8, 272, 105, 25}},
        {"t3", {8, 315, 105, 25}},       {"r", {120, 240, 230, 100}},    {"think", {352, 240, 105, 56}},
        {"Gau", {357, 334, 101, 5}},     {"Panel3", {465, 8, 88, 197}},  {"Panel2", {465, 240, 88, 99}},
        {"Label38", {8, 347, 16, 48}},   {"Label1", {24, 347, 129, 24}}, {"Label33", {24, 371, 129, 24}},
        {"Label39", {160, 347, 16, 48}}, {"Label2", {176, 347, 129, 24}}, {"Label34", {176, 371, 129, 24}},
        {"Label40", {312, 347, 16, 48}}, {"Label3", {328, 347, 129, 24}}, {"Label35", {328, 371, 129, 24}},
        {"Label36", {473, 349, 68, 24}}, {"Label37", {473, 371, 68, 24}}, {"Label31", {56, 168, 20, 20}},
        {"Label11", {32, 72, 20, 20}},
    };
    for (const auto& [name, rect] : places) {
        QWidget* widget = w.find<QWidget>(name);
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->geometry(), rect) << name;
    }
    for (const char* name : {"t1", "t2", "t3", "Panel2", "Panel3"})
        EXPECT_FALSE(w.find<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(w.find<QToolButton>("t1")->toolTip(), QStringLiteral("Pyöräytä (välilyönti tai 1)"));
}

// The whole window, menu bar included, is the size the fitted scale is worked out for.
TEST(View, theMainWindowIsTheSizeItsScaleIsFittedFor)
{
    Window w;
    EXPECT_EQ(w.form.width(), WindowScale::MainWindow.width());
    EXPECT_LE(w.form.height(), WindowScale::MainWindow.height());
}

// During a whole game each score box shows, at its right end and in a smaller face, the player's
// game total, clear of a five-digit round score centred in the box.
TEST(View, theGameTotalStandsBesideTheRoundScoreDuringAWholeGame)
{
    Window w;
    QLabel* total = w.find<QLabel>("Total2");
    ASSERT_NE(total, nullptr);
    w.form.sync();
    EXPECT_FALSE(total->isVisibleTo(&w.form)) << "no game yet";
    w.t.start({false, false, false}, 3);
    GameRig(w.t.game()).state().totalscore[2] = 12350;
    GameRig(w.t.game()).form1().scores[2].caption = QStringLiteral("12300");
    w.form.sync();
    ASSERT_TRUE(total->isVisibleTo(&w.form));
    EXPECT_EQ(total->text(), QStringLiteral("yht.\n12350"));
    const QLabel* score = w.find<QLabel>("Label34");
    EXPECT_TRUE(score->rect().contains(total->geometry()));
    const QFontMetricsF big(score->font()), small(total->font());
    const qreal scoreRight = (score->width() + big.horizontalAdvance(score->text())) / 2;
    EXPECT_LT(scoreRight, total->x() + total->width() - small.horizontalAdvance(QStringLiteral("12350")));
    EXPECT_LE(small.horizontalAdvance(QStringLiteral("12350")), total->width());
    EXPECT_LT(total->font().pixelSize(), score->font().pixelSize());
}

namespace {
// The threads of this process, by the system's numbers for them.
QSet<QString> threadsNow()
{
    const QStringList ids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return QSet<QString>(ids.begin(), ids.end());
}
} // namespace

// Qt hands a conversion or a clipped blend of a large picture to a pool of threads and waits for
// them; started before the first frame, they cost more than the drawing. Once its pictures are
// kept (as from the second run on), no picture of the main window may take that path at any
// ratio. The pool is emptied first, so no thread of an earlier window can stand in for a new one.
TEST(Paint, theFirstPaintOfTheMainWindowStartsNoThreadOnceItsPicturesAreKept)
{
    const test::InDataFolder data;
    const QTemporaryDir kept;
    Pictures::instance().setDiskCache(kept.path(), QStringLiteral("test"));
    auto showOne = [] {
        Window w;
        w.form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w.form));
        QCoreApplication::processEvents();
    };
    showOne(); // draws and keeps the pictures
    QThreadPool::globalInstance()->waitForDone();
    const QSet<QString> before = threadsNow();
    showOne();
    const QSet<QString> started = threadsNow() - before;
    EXPECT_TRUE(started.isEmpty()) << started.size() << " threads at ratio " << qApp->devicePixelRatio();
    Pictures::instance().setDiskCache(QString(), QString());
}

TEST(View, aGrabShowsTheWindowColoursAtKnownPoints)
{
    Window w;
    w.form.show();
    const QImage image = w.grab();
    EXPECT_EQ(at(image, 470, 222), QColor(0x008000)) << "window green";
    EXPECT_EQ(at(image, 26, 349), QColor(0x000080)) << "navy name box";
    EXPECT_EQ(at(image, 26, 393), QColor(0x000080)) << "navy score box";
    EXPECT_EQ(at(image, 465 + 9, 8 + 25), QColor(0x0000FF)) << "blue consonant tile";
    EXPECT_EQ(at(image, 465 + 9, 240 + 25), QColor(0x0000FF)) << "blue vowel tile";
    EXPECT_EQ(at(image, 10, 360), QColor(0x808000)) << "player 1 marker idle";
    EXPECT_EQ(at(image, 162, 360), QColor(0x000055));
    EXPECT_EQ(at(image, 314, 360), QColor(0x800000));

    w.t.start();
    w.form.sync();
    const QImage playing = w.grab();
    EXPECT_EQ(at(playing, 10, 360), QColor(0xFFFF00)) << "player 1 lit";
    // An empty cell of the laid-out board is blue, a hidden letter light grey.
    EXPECT_EQ(at(playing, 8 + 46 + 2, 8 + 3 + 2), QColor(0x0000FF));
    EXPECT_EQ(at(playing, 8 + 46 + 28 * 3 + 2, 8 + 3 + 33 + 2), QColor(0xF2F2F2));
}

TEST(View, aClickOnAnActiveTileReachesTheGame)
{
    Window w;
    w.t.start();
    Game& g = w.t.game();
    GameRig(g).openConsonants(true);
    GameRig(g).landWheelOn(QStringLiteral("500"));
    w.form.sync();
    w.form.show();
    QTest::mouseClick(w.find<QWidget>("Label16"), Qt::LeftButton); // K
    EXPECT_EQ(g.form1().Label36, QStringLiteral("K 2"));
    EXPECT_EQ(g.state().roundscore[1], 1000);
    EXPECT_FALSE(w.find<QWidget>("Label16")->isVisible());
    EXPECT_EQ(w.find<QLabel>("Label36")->text(), QStringLiteral("K 2"));
    const QImage image = w.grab();
    EXPECT_EQ(at(image, 8 + 46 + 28 * 3 + 2, 8 + 3 + 33 + 2), QColor(0xFFFFFF)) << "the found K is lit white";
}

// The wheel draws its captions; the text of one that sticks out of the wheel (ROSVO at the left
// end, turned almost upside down) is drawn whole beside it, and taken away when the text moves on.
TEST(View, aWheelCaptionIsDrawnWholeWhereItSticksOutOfTheWheel)
{
    Window w;
    w.t.start();
    w.form.show();
    Game& g = w.t.game();
    GameRig rig(g);
    auto spinStep = [&] {
        rig.state().iscpu = {false, false, false, false};
        rig.setMoveButtons(true);
        g.t1Click();
        g.onTimer(TimerId::plpyorita);
        w.form.sync();
    };
    // The strip left of the wheel, beside the first caption.
    const QRect beside(116, 300, 4, 40);
    auto inkBeside = [&] {
        const QImage image = w.grab();
        const QColor ground = at(image, 116, 250);
        int dark = 0;
        for (int y = beside.top(); y <= beside.bottom(); ++y)
            for (int x = beside.left(); x <= beside.right(); ++x)
                dark += at(image, x, y) != ground;
        return dark;
    };
    const QString& first = g.wheel().model().rn[1];
    int steps = 0;
    for (; first != RosvoLabel && steps < 2000; ++steps)
        spinStep();
    ASSERT_EQ(first, RosvoLabel);
    EXPECT_GT(inkBeside(), 0) << "ROSVO's first letter beside the wheel";
    EXPECT_TRUE(w.find<QWidget>("rn1")->isVisible());
    while (first == RosvoLabel)
        spinStep();
    EXPECT_EQ(inkBeside(), 0) << qPrintable(first) << " stays inside the wheel";
    EXPECT_FALSE(w.find<QWidget>("rn1")->isVisible());
}

// The menu asks the game each time it opens: "&Uusi..." follows the game's rule in the real menu.
TEST(View, openingPeliOffersUusiOnlyWhenANewGameMayStart)
{
    Window w;
    w.form.show();
    auto* peli = w.form.menuBar()->findChild<QMenu*>(QStringLiteral("Peli1"));
    QAction* uusi = peli->findChild<QAction*>(QStringLiteral("Uusi1"));
    ASSERT_NE(uusi, nullptr);
    const auto open = [&] {
        Q_EMIT peli->aboutToShow();
        return uusi->isEnabled();
    };
    EXPECT_TRUE(open()) << "at start-up";
    w.t.start();
    Game& g = w.t.game();
    GameRig(g).setTimer(TimerId::plpyorita, true);
    EXPECT_FALSE(open()) << "during a spin";
    GameRig(g).state().shown = g.state().lettercount;
    EXPECT_TRUE(open()) << "the whole answer is shown";
    GameRig(g).state().shown = 0;
    GameRig(g).setTimer(TimerId::plpyorita, false);
    GameRig(g).state().iscpu[g.state().player] = true;
    EXPECT_FALSE(open()) << "a computer's turn";
}

TEST(View, theMenuHasEveryItemInOrder)
{
    Window w;
    QStringList captions;
    for (QAction* top : w.form.menuBar()->actions()) {
        captions << top->text();
        for (QAction* a : top->menu()->actions()) {
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->menu())
                for (QAction* sub : a->menu()->actions()) {
                    captions << QStringLiteral(">") + sub->text() + (sub->isChecked() ? QStringLiteral("*") : QString());
                    if (sub->menu())
                        for (QAction* size : sub->menu()->actions())
                            captions << QStringLiteral(">>") + size->text() + (size->isChecked() ? QStringLiteral("*") : QString());
                }
        }
    }
    // The offscreen screen is 800 x 600: "Koko" offers 100 % and 125 %, the largest that fits it.
    EXPECT_EQ(captions.join(u'|'), QStringLiteral("&Peli|&Uusi...|&Ranking lista...|&Asetukset|>&Nopeat tietokoneet|>&Äänet*|"
                                                  ">&Kiireetön peli|>K&oko|>>&Sovita näyttöön*|>>100 % (561 × 421)|"
                                                  ">>125 % (702 × 527) – suurin, joka mahtuu|"
                                                  "&Lisää tehtävä...|-|L&opeta|&Ohje|&Säännöt...|-|&Kuurasoft internet...|-|&Tietoja..."));
}

// The rules tell of every setting the "Asetukset" menu offers, under its caption in quotes.
TEST(View, theRulesNameEverySettingOfTheMenu)
{
    Window w;
    const TextRead rules = readTextLines(QStringLiteral(KIEPURA_SOURCE_DATA "/säännöt.txt"));
    ASSERT_TRUE(rules.ok) << rules.error.toStdString();
    const QString text = rules.lines.join(u' ');
    auto* settings = w.form.menuBar()->findChild<QMenu*>(QStringLiteral("Asetukset1"));
    ASSERT_NE(settings, nullptr);
    QStringList captions;
    for (QAction* a : settings->actions()) {
        captions << a->text();
        if (a->menu() && !a->menu()->actions().isEmpty())
            captions << a->menu()->actions().first()->text(); // "Sovita näyttöön", the one not a number
    }
    EXPECT_TRUE(captions.contains(QStringLiteral("&Kiireetön peli")));
    for (QString caption : captions) {
        caption.remove(u'&');
        EXPECT_TRUE(text.contains(u'"' + caption + u'"')) << caption.toStdString();
    }
}

TEST(View, theSixDialogsFollowTheMainWindowWithTheirCaptionsAndSizes)
{
    GameWindows windows;
    windows.dialogs();
    const std::tuple<const char*, QString, QSize> dialogs[] = {
        {"Form2", QStringLiteral("Arvaa tehtävä"), {383, 72}},      {"Form3", QStringLiteral("Uusi peli"), {440, 370}},
        {"Form4", QStringLiteral("Lisää tehtävä"), {573, 340}},     {"Form5", QStringLiteral("Tietoja Kiepurasta"), {338, 265}},
        {"Form6", QStringLiteral("Ranking lista"), {320, 213}},     {"Form7", QStringLiteral("Kiepura 2001"), {267, 295}},
    };
    QStringList order;
    for (QObject* child : windows.form1().children())
        if (auto* d = qobject_cast<QDialog*>(child))
            order << d->objectName();
    EXPECT_EQ(order, (QStringList{QStringLiteral("Form2"), QStringLiteral("Form3"), QStringLiteral("Form4"),
                                  QStringLiteral("Form5"), QStringLiteral("Form6"), QStringLiteral("Form7")}));
    for (const auto& [name, caption, size] : dialogs) {
        auto* d = windows.form1().findChild<QDialog*>(QString::fromLatin1(name));
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->windowTitle(), caption) << name;
        EXPECT_EQ(d->size(), size) << name;
        EXPECT_FALSE(d->isVisible()) << name;
    }
}

namespace {
// Shows the main window and lets it paint, after which the game's dialogs may open.
void showPainted(GameWindows& windows)
{
    windows.form1().show();
    for (int k = 0; k < 50 && !windows.form1().findChild<QDialog*>(QStringLiteral("Form7")); ++k)
        QCoreApplication::processEvents();
}

QDialog* shownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Types each character as a key press carrying its text, as a keyboard does (Ä and Ö too).
void typeInto(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

// The real windows over a data folder with one topic.
struct RealGame {
    RealGame()
    {
        data.writeLines(QStringLiteral("Aiheet.txt"), {QStringLiteral("Eläimet")});
        data.writeLines(QStringLiteral("Tehtavat/Eläimet.txt"), {kissaJaKoira()});
        showPainted(windows);
    }
    // Runs `inside` once the next dialog is on the screen: the game opens it after the handler
    // that asked for it has returned, and `settle` lets the windows take it from there.
    void whenDialogShows(std::function<void(QDialog*)> inside)
    {
        QTimer::singleShot(0, [inside] { inside(shownDialog()); });
    }
    static void settle()
    {
        for (int k = 0; k < 5; ++k)
            QCoreApplication::processEvents();
    }
    DataDir data;
    GameWindows windows;
};

// Presses Enter in the answer field and accepts the dialog that then opens; returns its name
// ("Form7", the result window, after a right answer).
QString dialogAfterEnter(RealGame& r, QWidget* field)
{
    QString name;
    r.whenDialogShows([&](QDialog* d) {
        name = d->objectName();
        d->accept();
    });
    QTest::keyClick(field, Qt::Key_Return);
    r.settle();
    return name;
}
} // namespace

// Work the first frame does not need (the stale saves of an earlier run) waits for it, and runs once.
TEST(Start, whatWaitsForTheFirstPaintRunsOnceAfterIt)
{
    DataDir data;
    GameWindows windows;
    int runs = 0;
    bool dialogsMade = false;
    windows.afterFirstPaint = [&] {
        ++runs;
        dialogsMade = windows.form1().findChild<QDialog*>(QStringLiteral("Form7")) != nullptr;
    };
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "before the window is shown";
    showPainted(windows);
    windows.form1().repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialogsMade) << "the dialogs come first";
}

namespace {
// Writes `bytes` to `file` (its folder made), dated an hour back: a file of an earlier run.
void writeEarlier(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush();
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

// A save of `file` cut short for real: a process saving it is killed by the system as the save
// passes `limit` bytes. What it left beside the file, dated an hour back.
QStringList cutShortSave(const QString& file, int limit)
{
    const QStringList before = QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden);
    QProcess child;
    child.start(QStringLiteral(KIEPURA_SAVE_CHILD), {file, QString::number(limit)});
    EXPECT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "killed in the middle of its save";
    QStringList left;
    for (const QString& name : QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden))
        if (!before.contains(name)) {
            left.append(QFileInfo(file).dir().filePath(name));
            QFile f(left.back());
            EXPECT_TRUE(f.open(QIODevice::Append));
            EXPECT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
    return left;
}
} // namespace

// The start removes, after its first paint, only what the game knows it made: the temporary
// file of one of its own saves cut short (here a real one, in the data folder and beside the
// settings). A player's file that merely looks like one stays, in any folder, however old.
TEST(Start, theCleanupAfterTheFirstPaintRemovesOnlyLeftoversOfTheGamesOwnSaves)
{
    const QTemporaryDir data;
    const QString settings = settingsFilePath();
    const QDir folder(data.path()), settingsFolder(QFileInfo(settings).path());
    const QStringList lookAlikes = {folder.filePath(QStringLiteral("Tehtavat/Kaupunki.txt.backup")),
                                    folder.filePath(QStringLiteral("Aiheet.txt.vanha1")),
                                    folder.filePath(QStringLiteral("Tehtavat/Eläimet.txt.241218")),
                                    folder.filePath(QStringLiteral("Tehtavat/omat.txt.v2copy")),
                                    folder.filePath(QStringLiteral("sivut/index.html.backup")),
                                    settingsFolder.filePath(QStringLiteral("Kiepura 2001.ini.backup"))};
    for (const QString& file : lookAlikes)
        writeEarlier(file, "pelaajan oma tiedosto\r\n");
    const QString puzzles = folder.filePath(QStringLiteral("Tehtavat/Eläimet.txt"));
    writeEarlier(puzzles, QByteArray(3000, 'A') + "\r\n");
    QDir().mkpath(settingsFolder.path());
    if (!QFileInfo::exists(settings))
        writeEarlier(settings, "[General]\nDays=30\n");
    QFile store(settings);
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray storeBefore = store.readAll();
    store.close();

    const QStringList leftovers = cutShortSave(puzzles, 2000) + cutShortSave(settings, int(storeBefore.size()) / 2);

    removeEarlierSaves(DataFolder{data.path(), {}, QDateTime::currentDateTime()});
    for (const QString& file : lookAlikes)
        EXPECT_TRUE(QFileInfo::exists(file)) << "a player's file was removed: " << file.toStdString();
    EXPECT_EQ(leftovers.size(), 2) << "each save cut short left its temporary file";
    for (const QString& file : leftovers)
        EXPECT_FALSE(QFileInfo::exists(file)) << "a leftover of the game's own save stayed: " << file.toStdString();
    EXPECT_EQ(QFileInfo(puzzles).size(), 3002);
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_EQ(store.readAll(), storeBefore);
    for (const QString& file : lookAlikes)
        QFile::remove(file);
}

// The kept pictures are one set per build of the game, each of every scale the build drew. After
// the first paint only the set of the running build stays: another build's pictures are removed,
// as are those kept loose by earlier versions, and a file of someone else's in the folder stays.
TEST(Start, theKeptPicturesOfOtherBuildsAreRemovedAfterTheFirstPaint)
{
    const QTemporaryDir data, cache;
    const QString kuvat = cache.filePath(QStringLiteral("kuvat"));
    const auto keptPictures = [&kuvat] {
        int n = 0;
        for (QDirIterator it(kuvat, {QStringLiteral("*.kpx")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++n;
        return n;
    };
    Pictures& pictures = Pictures::instance();
    bool drawn = false;
    const auto square = [&drawn](QPainter& p) {
        drawn = true;
        p.fillRect(0, 0, 4, 4, Qt::red);
    };
    for (const QString& build : {QStringLiteral("rakennus 1"), QStringLiteral("rakennus 2")}) {
        pictures.setDiskCache(kuvat, build);
        for (const qreal ratio : {1.0, 1.5, 2.0})
            pictures.image(QStringLiteral("neliö ") + build, QSize(4, 4), ratio, square);
    }
    QFile loose(kuvat + QStringLiteral("/0123456789abcdef0123456789abcdef01234567.kpx")); // kept loose by an earlier version
    ASSERT_TRUE(loose.open(QIODevice::WriteOnly));
    loose.close();
    QFile other(kuvat + QStringLiteral("/lue minut.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    ASSERT_EQ(keptPictures(), 7);

    removeEarlierSaves(DataFolder{data.path(), {}, QDateTime::currentDateTime()});
    EXPECT_EQ(keptPictures(), 3) << "the running build's set, of every scale";
    EXPECT_TRUE(other.exists());
    EXPECT_EQ(QDir(kuvat).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1) << "the other build's folder went with it";
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        drawn = false;
        pictures.image(QStringLiteral("neliö rakennus 2"), QSize(4, 4), ratio, square);
        EXPECT_FALSE(drawn) << "read back from the running build's set at " << ratio;
    }
    pictures.setDiskCache(QString(), QString());
}

// The count box hands over what was typed; the game makes 9 into 5. One Enter confirms the
// dialog, because OK is its default button.
TEST(NewGameDialog, nineTypedInTheCountBoxAndOneEnterGiveFivePuzzles)
{
    RealGame r;
    bool shown = false;
    r.whenDialogShows([&](QDialog* d) {
        ASSERT_NE(d, nullptr);
        shown = d->objectName() == u"Form3";
        QWidget* box = d->findChild<QWidget*>(QStringLiteral("SpinEdit1"));
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QStringLiteral("9"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    r.windows.game().Uusi1Click();
    r.settle();
    EXPECT_TRUE(shown);
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(r.windows.game().state().puzzlecount, 5);
    EXPECT_EQ(r.windows.game().state().player, 1) << "the game started";
}

TEST(NewGameDialog, enterInANameFieldConfirmsTheDialog)
{
    RealGame r;
    r.whenDialogShows([&](QDialog* d) {
        ASSERT_NE(d, nullptr);
        QWidget* name = d->findChild<QWidget*>(QStringLiteral("Edit2"));
        QTest::keyClicks(name, QStringLiteral("X"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    r.windows.game().Uusi1Click();
    r.settle();
    EXPECT_EQ(r.windows.game().state().puzzlecount, 4);
    EXPECT_EQ(r.windows.game().form1().names[2].caption, QStringLiteral("CPU 1X"));
}

// The topic list shows the chosen entry whole when closed, however long, and the longest entry
// whole when open: its row reads as it does in a list far wider than it needs.
TEST(NewGameDialog, theTopicListShowsEveryEntryWholeClosedAndOpen)
{
    RealGame r;
    const QStringList topics{QStringLiteral("Eläimet"), QStringLiteral("Sää ja vuodenajat"),
                             QStringLiteral("WWWWWWWWWWWWWWWWW")};
    r.data.writeLines(QStringLiteral("Aiheet.txt"), topics);
    r.whenDialogShows([&](QDialog* d) {
        ASSERT_NE(d, nullptr);
        d->findChild<QGroupBox*>(QStringLiteral("RadioGroup4"))->findChildren<QRadioButton*>().at(1)->click();
        auto* box = d->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        ASSERT_TRUE(box->isVisible());
        EXPECT_EQ(box->geometry(), QRect(9, 34, 121, 23));
        QStyleOptionComboBox option;
        option.initFrom(box);
        const int room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2;
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->currentText()), room) << qPrintable(box->currentText());
        }
        box->setCurrentIndex(int(topics.size())); // the W's, the widest entry
        const auto row = [box] {
            box->showPopup();
            const QModelIndex index = box->view()->model()->index(box->currentIndex(), 0);
            QWidget* viewport = box->view()->viewport();
            const QImage image = viewport->grab(box->view()->visualRect(index) & viewport->rect()).toImage();
            box->hidePopup();
            return image;
        };
        const QImage open = row();
        box->view()->setMinimumWidth(box->view()->width() + 200);
        const QImage wide = row();
        const QRect text(0, 0, open.width() - 8 * int(open.devicePixelRatio()), open.height());
        EXPECT_EQ(open.copy(text), wide.copy(text));
        d->reject();
    });
    r.windows.game().Uusi1Click();
    r.settle();
}

// A window that Qt counts as blocked by a modal dialog never gets the window manager's close;
// the game's dialogs block no window, and closing the main window ends every wait at once.
TEST(Closing, theMainWindowClosesWhileADialogOrAMessageBoxIsOpen)
{
    const std::function<void(Game&)> opening[] = {
        [](Game& g) { g.Uusi1Click(); }, // the new-game dialog
        [](Game& g) { GameRig(g).setMoveButtons(true); g.t2Click(); }, // "Sinulla ei ole tarpeeksi pisteitä."
    };
    for (const auto& open : opening) {
        RealGame r;
        bool seen = false, blocked = true;
        r.whenDialogShows([&](QDialog* d) {
            seen = d != nullptr;
            blocked = QGuiApplication::modalWindow() != nullptr;
            r.windows.form1().windowHandle()->close();
        });
        open(r.windows.game());
        r.settle();
        EXPECT_TRUE(seen);
        EXPECT_FALSE(blocked);
        EXPECT_FALSE(r.windows.form1().isVisible());
        EXPECT_EQ(shownDialog(), nullptr);
        EXPECT_TRUE(r.windows.form1().dialogRunner().closing());
        EXPECT_EQ(r.windows.game().state().player, 0) << "nothing of a new game was started";
        GameRig(r.windows.game()).setMoveButtons(true);
        r.windows.game().t2Click(); // no dialog opens any more
        r.settle();
        EXPECT_EQ(shownDialog(), nullptr);
    }
}

TEST(Closing, theMainWindowClosesWhileTheSolveDialogIsOpen)
{
    RealGame r;
    Game& g = r.windows.game();
    GameRig(g).setMoveButtons(true);
    g.t3Click();
    r.windows.form1().sync();
    QWidget* solve = r.windows.form1().findChild<QDialog*>(QStringLiteral("Form2"));
    ASSERT_TRUE(solve && solve->isVisible());
    EXPECT_FALSE(r.windows.form1().centralWidget()->isEnabled());
    r.windows.form1().windowHandle()->close();
    EXPECT_FALSE(r.windows.form1().isVisible());
    EXPECT_FALSE(solve->isVisible());
}

// The answer field typed key by key: small letters become capitals, Ä stays Ä, the space, the
// digits and the punctuation are fixed and skipped, and Enter presses OK.
TEST(SolveDialog, anAnswerTypedKeyByKeyIsComparedWholeAndEnterPressesOk)
{
    RealGame r;
    r.data.writeLines(QStringLiteral("Tehtavat/Eläimet.txt"),
                      {record({QString(), QStringLiteral("__ÄÄNI_1999,_"), QStringLiteral("_____OK!_____")},
                              QStringLiteral("ÄÄNI 1999, OK!"))});
    r.whenDialogShows([](QDialog* d) { d->accept(); });
    Game& g = r.windows.game();
    g.Uusi1Click();
    r.settle();
    r.windows.form1().sync();
    ASSERT_EQ(g.state().answer, QStringLiteral("ÄÄNI 1999, OK!"));
    auto* t3 = r.windows.form1().findChild<QToolButton*>(QStringLiteral("t3"));
    QTest::mouseClick(t3, Qt::LeftButton);
    auto* solve = r.windows.form1().findChild<QDialog*>(QStringLiteral("Form2"));
    ASSERT_TRUE(solve && solve->isVisible());
    QWidget* field = solve->findChild<QWidget*>(QStringLiteral("MaskEdit1"));
    typeInto(field, QStringLiteral("ääni 9")); // the space and "1999, " are skipped; 9 fills the next open place
    EXPECT_EQ(static_cast<QLineEdit*>(field)->text(), QStringLiteral("ÄÄNI 1999, 9_!"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("ok"));
    EXPECT_EQ(static_cast<QLineEdit*>(field)->text(), QStringLiteral("ÄÄNI 1999, OK!"));
    EXPECT_EQ(dialogAfterEnter(r, field), QStringLiteral("Form7")) << "the right answer ended the puzzle";
    EXPECT_FALSE(solve->isVisible());
    EXPECT_TRUE(r.windows.form1().centralWidget()->isEnabled());
    EXPECT_EQ(g.state().puzzleno, 2) << "the next puzzle of the game is on the board";
}

// The disk is full as the game closes: the ranking cannot be kept. The player is told in a box,
// naming the file, while the window is still there; the answer ends the game, and the store keeps
// every byte it had.
TEST(Closing, aSaveThatFailsAtCloseIsToldInABoxBeforeTheWindowGoes)
{
    RealGame r;
    r.settle();
    const QString file = settingsFilePath();
    QFile store(file);
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray before = store.readAll();
    store.close();
    GameRig(r.windows.game()).state().rankpoints[3] = 4321;
    {
        const FileSizeLimit full(8);
        r.windows.form1().windowHandle()->close();
    }
    r.settle();
    auto* box = qobject_cast<QMessageBox*>(shownDialog());
    ASSERT_NE(box, nullptr) << "told on the terminal only";
    EXPECT_TRUE(r.windows.form1().isVisible()) << "the box comes before the window goes";
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Asetuksia ja ranking listaa ei voitu tallentaa tiedostoon \"%1\"").arg(file)))
        << box->text().toStdString();
    QTest::keyClick(box, Qt::Key_Return);
    r.settle();
    EXPECT_FALSE(r.windows.form1().isVisible()) << "the answer ends the game";
    EXPECT_EQ(shownDialog(), nullptr);
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    EXPECT_EQ(store.readAll(), before);
}

namespace {
// A one-puzzle game of `answer` (its rows as the editor centres them) with the solve dialog
// opened by a click on `t3`; returns the answer field.
QLineEdit* solveFieldFor(RealGame& r, const QStringList& rows, const QString& answer)
{
    QStringList centred;
    for (const QString& row : rows)
        centred << centreRow(row);
    r.data.writeLines(QStringLiteral("Tehtavat/Eläimet.txt"), {record(centred, answer)});
    r.whenDialogShows([](QDialog* d) { d->accept(); });
    r.windows.game().Uusi1Click();
    r.settle();
    r.windows.form1().sync();
    QTest::mouseClick(r.windows.form1().findChild<QToolButton*>(QStringLiteral("t3")), Qt::LeftButton);
    auto* solve = r.windows.form1().findChild<QDialog*>(QStringLiteral("Form2"));
    return solve && solve->isVisible() ? solve->findChild<QLineEdit*>(QStringLiteral("MaskEdit1")) : nullptr;
}
} // namespace

// An answer with a shown digit or foreign letter is typed whole, as it reads, and is right.
TEST(SolveDialog, anAnswerWithShownDigitsOrForeignLettersTypedAsItReadsIsRight)
{
    const struct {
        QStringList rows;
        QString answer;
    } cases[] = {
        {{QString(), QStringLiteral("MÜNCHEN")}, QStringLiteral("MÜNCHEN")},
        {{QStringLiteral("KOLMION"), QStringLiteral("KULMIEN SUMMA"), QStringLiteral("ON 180"), QStringLiteral("ASTETTA")},
         QStringLiteral("KOLMION KULMIEN SUMMA ON 180 ASTETTA")},
    };
    for (const auto& c : cases) {
        RealGame r;
        QLineEdit* field = solveFieldFor(r, c.rows, c.answer);
        ASSERT_NE(field, nullptr);
        typeInto(field, c.answer.toLower());
        EXPECT_EQ(field->text(), c.answer);
        EXPECT_EQ(dialogAfterEnter(r, field), QStringLiteral("Form7")) << "judged right: " << c.answer.toStdString();
    }
}

// A settings file with a value the game cannot read starts the game all the same, and the
// problem is told in a message once the main window is on the screen.
TEST(Closing, aBrokenSettingsFileIsToldOnceTheWindowIsShown)
{
    const QString file = settingsFilePath();
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nRP1=abc\n");
    f.close();
    QString told;
    {
        GameWindows windows; // reading the settings, before there is a window to show a message in
        windows.form1().show();
        QCoreApplication::processEvents(); // the first paint
        QTimer::singleShot(0, [&] {  // after what the first paint brings: the message's wait
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    told = box->text();
                    box->accept();
                }
        });
        QCoreApplication::processEvents();
    }
    QFile::remove(file);
    EXPECT_TRUE(told.contains(QStringLiteral("RP1"))) << told.toStdString();
}

TEST(Placement, aWindowIsCentredAndNeverPushedOffTheTopOrLeft)
{
    const QRect screen(0, 0, 1024, 740);
    EXPECT_EQ(centredWithin(screen, QSize(600, 440)), QPoint(212, 150));
    EXPECT_EQ(centredWithin(screen, QSize(1130, 880)), QPoint(0, 0)) << "larger than the screen";
    EXPECT_EQ(centredWithin(QRect(0, 30, 1024, 738), QSize(1130, 500)), QPoint(0, 149));
}

TEST(View, theMainWindowAndEveryDialogCarryTheGamesIcon)
{
    QApplication::setWindowIcon(gameIcon());
    const QImage icon = gameIcon().pixmap(32, 32).toImage();
    // The drawing itself: clear corners, the yellow segment right of the tile, the cream tile.
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(28, 17).name(), QStringLiteral("#ffd600"));
    EXPECT_EQ(icon.pixelColor(21, 13).name(), QStringLiteral("#fff4cc"));

    GameWindows windows;
    windows.dialogs();
    QMessageBox box(&windows.form1()); // as the game's messages are shown
    QList<QWidget*> all{&windows.form1()};
    for (QObject* child : windows.form1().children())
        if (auto* d = qobject_cast<QDialog*>(child))
            all.append(d);
    EXPECT_EQ(all.size(), 8);
    for (QWidget* w : all)
        EXPECT_EQ(w->windowIcon().pixmap(32, 32).toImage(), icon) << w->objectName().toStdString();
}

// A picture drawn at a pixel ratio above 1 is copied in the screen's own pixels; it must leave
// the pixels Qt's own scaled drawing leaves, at every ratio a fitted window may take, where its
// corner falls on a whole pixel or between two, opaque or see-through, inside each rectangle of
// the region only. (The picture is a whole number of pixels at each ratio: of one that is not,
// Qt's scaling drops or repeats a line at the top or left edge at some places, the copy never.)
TEST(Pictures, aPictureDrawnInScreenPixelsLeavesThePixelsOfQtsOwnDrawing)
{
    const QSize logical(56, 32);
    const QRegion region = QRegion(QRect(0, 0, 40, 20)) + QRegion(QRect(150, 70, 60, 40)) + QRegion(QRect(10, 85, 5, 3));
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const bool opaque : {true, false}) {
            QImage picture(logical * ratio, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixelColor(x, y, QColor((x * 7) % 256, (y * 11) % 256, (x * y) % 256, opaque ? 255 : (x * 5 + y) % 256));
            picture.setDevicePixelRatio(ratio);
            for (const QPointF corner : {QPointF(0, 0), QPointF(131, 77), QPointF(7, 3), QPointF(153, 71)}) {
                auto canvas = [&] {
                    QImage c(QSize(240, 130) * ratio, QImage::Format_ARGB32_Premultiplied);
                    c.setDevicePixelRatio(ratio);
                    c.fill(QColor(0, 128, 0));
                    return c;
                };
                QImage ours = canvas();
                QImage qts = canvas();
                {
                    QPainter p(&ours);
                    drawPicture(p, region, corner, picture);
                    drawPicture(p, region, corner + QPointF(20, 5), QPixmap::fromImage(picture));
                }
                {
                    QPainter p(&qts);
                    for (const QRect& r : region) {
                        p.setClipRect(r);
                        p.drawImage(corner, picture);
                        p.drawPixmap(corner + QPointF(20, 5), QPixmap::fromImage(picture));
                    }
                }
                EXPECT_TRUE(ours == qts) << "ratio " << ratio << (opaque ? " opaque" : " see-through") << " at "
                                         << corner.x() << "," << corner.y();
            }
        }
    }
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The real windows keep their settings in a folder of this run's own, never the user's, and
    // test runs side by side do not share one.
    const QTemporaryDir config, cache;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
