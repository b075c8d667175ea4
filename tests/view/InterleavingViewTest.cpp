// The real windows where two events meet: a message before the main window is painted, a
// close while a message is up, a new game while the bonus round's letters turn, Enter.
#include "game/view/GameWindows.h"
#include "host/GameRig.h"
#include "host/ScriptedHost.h"
#include "shell/ComfortSettings.h"
#include "support/Play.h"
#include "view/DialogRunner.h"
#include <QApplication>
#include <QDialog>
#include <QAbstractButton>
#include <QWindow>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
QString storePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Routala/Kuurasoft/Kiepura 2001.ini");
}

// The store in the test's own configuration folder, as `content` leaves it (none: a first run).
struct Store {
    explicit Store(const QByteArray& content, bool folder = false)
    {
        // The run's own configuration folder (see main), not one that runs side by side share.
        QStandardPaths::setTestModeEnabled(false);
        QDir().mkpath(QFileInfo(storePath()).path());
        clear();
        if (folder) {
            QDir().mkpath(storePath());
            return;
        }
        if (content.isEmpty())
            return;
        QFile f(storePath());
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
    }
    ~Store() { clear(); }
    static void clear()
    {
        QDir(storePath()).removeRecursively();
        QFile::remove(storePath());
    }
};

QList<QMessageBox*> shownMessages()
{
    QList<QMessageBox*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            out << box;
    return out;
}

QDialog* shown(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->objectName() == QLatin1StringView(name))
            return d;
    return nullptr;
}

void settle()
{
    for (int k = 0; k < 5; ++k)
        QCoreApplication::processEvents();
}

// The windows over a one-topic data folder and a bonus file, painted, their timers fired only
// by the test.
struct Windows {
    Windows()
    {
        data.writeLines(QStringLiteral("Aiheet.txt"), {QStringLiteral("Eläimet")});
        data.writeLines(QStringLiteral("Tehtavat/Eläimet.txt"), {kissaJaKoira()});
        data.writeLines(QStringLiteral("Tehtavat/bonus.txt"),
                        {bonusRecord({QString(), QStringLiteral("____KISSA____")}, QStringLiteral("ELÄIN"),
                                     QStringLiteral("KSA"), QStringLiteral("KISSA"))});
        windows = std::make_unique<GameWindows>();
        windows->form1().timerDriver = [](TimerId) {};
        windows->form1().show();
        for (int k = 0; k < 50 && !windows->form1().findChild<QDialog*>(QStringLiteral("Form7")); ++k)
            QCoreApplication::processEvents();
    }
    Game& g() { return windows->game(); }
    void fire(TimerId id)
    {
        windows->form1().fire(id);
        settle();
    }
    // A one-puzzle game of three humans, then its bonus round for player 2 with the vowels open.
    void bonusRound()
    {
        g().Uusi1Click();
        settle();
        if (QDialog* d = shown("Form3"))
            d->accept();
        settle();
        GameRig rig(g());
        rig.state().totalscore = {0, 100, 4321, 200};
        rig.state().bonusround = true;
        rig.state().player = 2;
        rig.newb();
        g().FormKeyPress(QStringLiteral("t"));
        windows->form1().sync();
    }
    DataDir data;
    std::unique_ptr<GameWindows> windows;
};
} // namespace

// A store the game cannot read is told once, in a message above the painted main window, and
// the game plays on: the message used to be shown while the window was still being built.
TEST(StartUpWindows, aStoreThatCannotBeReadIsToldOnceAndTheGamePlays)
{
    QByteArray noise(300, '\0');
    for (int k = 0; k < noise.size(); ++k)
        noise[k] = char((k * 73 + 11) % 256);
    const struct {
        QByteArray content;
        bool folder;
    } stores[] = {
        {"[General]\r\nRN1=A\r\nRP1=abc\r\n", false},
        {"[General]\r\nLastday=garbage\r\n", false},
        {"[General]\r\nRN1=A\r\nRP1=5\r\n", false}, // no Days
        {noise, false},
        {QByteArray(), true},
    };
    for (const auto& s : stores) {
        Store store(s.content, s.folder);
        Windows w;
        settle();
        const QList<QMessageBox*> boxes = shownMessages();
        ASSERT_LE(boxes.size(), 1) << s.content.constData();
        if (!boxes.isEmpty()) {
            EXPECT_FALSE(boxes[0]->text().isEmpty());
            boxes[0]->accept();
            settle();
        }
        EXPECT_TRUE(shownMessages().isEmpty()) << "told once";
        w.g().Uusi1Click();
        settle();
        ASSERT_NE(shown("Form3"), nullptr);
        shown("Form3")->accept();
        settle();
        EXPECT_EQ(w.g().state().player, 1) << "the game plays";
        w.windows->form1().close();
    }
}

// Closing the window while "Se olisi ollut ..." is shown keeps the ranking row just earned.
TEST(ClosingWindows, aCloseWhileTheBonusAnswerIsShownKeepsTheRankingRow)
{
    const Store store{QByteArray()};
    Windows w;
    w.bonusRound();
    w.g().FormKeyPress(QStringLiteral("u"));
    w.windows->form1().sync();
    ASSERT_NE(shown("Form2"), nullptr);
    while (w.g().timer(TimerId::aika).enabled())
        w.fire(TimerId::aika);
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_TRUE(shownMessages()[0]->text().startsWith(QStringLiteral("Se olisi ollut")));
    const QString name = w.g().form1().names[2].caption;
    w.windows->form1().close();
    const GameState stored = ScriptedHost(1, storePath()).game().state();
    EXPECT_EQ(stored.rankname[1], name);
    EXPECT_EQ(stored.rankpoints[1], 4321);
}

// "Uusi..." while the bonus letters turn: the timed answer that the walk opens under the
// new-game dialog closes with the old game.
TEST(NewGameWindows, aNewGameDuringTheBonusRevealLeavesNothingOfTheOldOne)
{
    const Store store{QByteArray()};
    Windows w;
    w.bonusRound();
    w.g().FormKeyPress(QStringLiteral("i"));
    ASSERT_TRUE(w.g().timer(TimerId::Timer2).enabled());
    auto* peli = w.windows->form1().findChild<QMenu*>(QStringLiteral("Peli1"));
    Q_EMIT peli->aboutToShow();
    auto* uusi = w.windows->form1().findChild<QAction*>(QStringLiteral("Uusi1"));
    ASSERT_TRUE(uusi->isEnabled());
    uusi->trigger();
    settle();
    QDialog* newGame = shown("Form3");
    ASSERT_NE(newGame, nullptr);
    while (w.g().timer(TimerId::Timer2).enabled())
        w.fire(TimerId::Timer2);
    ASSERT_NE(shown("Form2"), nullptr) << "the walk's end opened the timed answer";
    QTest::mouseClick(newGame->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    settle();
    EXPECT_EQ(shown("Form2"), nullptr);
    EXPECT_FALSE(w.g().timer(TimerId::aika).enabled());
    EXPECT_TRUE(w.windows->form1().centralWidget()->isEnabled());
    EXPECT_TRUE(w.windows->form1().menuBar()->isEnabled());
    EXPECT_EQ(w.g().state().player, 1);
}

// Enter on the main window opens nothing; "3" opens "Arvaa tehtävä".
TEST(KeysWindows, enterOnTheMainWindowOpensNothing)
{
    const Store store{QByteArray()};
    Windows w;
    w.g().Uusi1Click();
    settle();
    shown("Form3")->accept();
    settle();
    ASSERT_TRUE(w.g().form1().t3.enabled);
    QTest::keyClick(&w.windows->form1(), Qt::Key_Return);
    settle();
    EXPECT_EQ(shown("Form2"), nullptr);
    QTest::keyClick(&w.windows->form1(), Qt::Key_3);
    settle();
    EXPECT_NE(shown("Form2"), nullptr);
}

// A whole game of three computers through the real windows: no dialog is ever asked for while
// a handler of the game is still running, and every one opens only after it has returned.
TEST(ClosingWindows, noDialogIsAskedForWhileAHandlerRuns)
{
    const Store store{QByteArray()};
    Windows w;
    w.g().Uusi1Click();
    settle();
    QDialog* d = shown("Form3");
    ASSERT_NE(d, nullptr);
    for (int p = 1; p <= 3; ++p)
        QTest::mouseClick(d->findChild<QWidget*>(QStringLiteral("RadioButton%1").arg(2 * p)), Qt::LeftButton);
    d->accept();
    settle();
    int results = 0;
    for (int k = 0; k < 20000 && w.g().state().player != 0; ++k) {
        bool fired = false;
        for (const TimerSpec& t : Timers)
            if (!fired && w.g().timer(t.id).enabled()) {
                w.fire(t.id);
                fired = true;
            }
        if (QDialog* open = shown("Form7")) {
            ++results;
            open->accept();
            settle();
        }
        for (QMessageBox* box : shownMessages())
            box->accept();
        settle();
        if (!fired && !w.g().modal())
            break;
    }
    EXPECT_GE(results, 1);
    EXPECT_EQ(w.windows->requestsInsideHandlers(), 0);
}

// A message stands above every window of the game, the about window too, and Esc closes it.
TEST(MessagesWindows, aMessageStandsAboveTheAboutWindowAndEscClosesIt)
{
    const Store store{QByteArray()};
    Windows w;
    w.windows->form1().findChild<QAction*>(QStringLiteral("Tietoja1"))->trigger();
    settle();
    w.windows->form1().findChild<QAction*>(QStringLiteral("Nopeattietokoneet1"))->trigger();
    settle();
    const QList<QMessageBox*> boxes = shownMessages();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.windows->form1().dialogRunner().top(), boxes[0]);
    QTest::keyClick(boxes[0], Qt::Key_Escape);
    settle();
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_FALSE(w.g().modal()) << "the answer reached the game";
}

// "Luovuta", clicked or pressed as Esc, at the first second of the bonus countdown or at its last:
// the count on the screen goes down to 0 and never below, and the answer is told.
TEST(BonusWindows, aGiveUpShowsTheCountAtZeroAndNeverBelow)
{
    const struct {
        int ticksBefore; // seconds counted before giving up
        bool escape;
    } cases[] = {{0, false}, {29, true}, {29, false}};
    for (const auto& c : cases) {
        const Store store{QByteArray()};
        Windows w;
        w.bonusRound();
        w.g().FormKeyPress(QStringLiteral("u"));
        w.windows->form1().sync();
        QDialog* solve = shown("Form2");
        ASSERT_NE(solve, nullptr);
        const QLabel* count = solve->findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_NE(count, nullptr);
        QStringList seen{count->text()};
        for (int k = 0; k < c.ticksBefore; ++k) {
            w.fire(TimerId::aika);
            seen << count->text();
        }
        if (c.escape)
            QTest::keyClick(solve, Qt::Key_Escape);
        else
            QTest::mouseClick(solve->findChild<QPushButton*>(QStringLiteral("BitBtn2")), Qt::LeftButton);
        settle();
        for (int k = 0; k < 5 && w.g().timer(TimerId::aika).enabled(); ++k) {
            w.fire(TimerId::aika);
            seen << count->text();
        }
        EXPECT_FALSE(w.g().timer(TimerId::aika).enabled()) << "the round ended at the next tick";
        EXPECT_EQ(seen.first(), QStringLiteral("30"));
        EXPECT_EQ(seen.last(), QStringLiteral("0")) << seen.join(u' ').toStdString();
        for (const QString& shownCount : seen) {
            bool number = false;
            EXPECT_GE(shownCount.toInt(&number), 0) << seen.join(u' ').toStdString();
            EXPECT_TRUE(number) << shownCount.toStdString();
        }
        ASSERT_EQ(shownMessages().size(), 1);
        EXPECT_EQ(shownMessages()[0]->text(), QStringLiteral("Se olisi ollut KISSA"));
        shownMessages()[0]->accept();
        settle();
        w.windows->form1().close();
    }
}

// The ranking that ends a game is shown, its new row marked, whatever was open as the bonus
// result closed: the ranking opened from the menu during the bonus walk shows the new rows, and
// after an editor's message held open through the countdown the ranking opens as it closes.
TEST(BonusWindows, theFinalRankingIsShownWhateverWasOpen)
{
    for (const bool fromMenu : {true, false}) {
        const Store store{QByteArray()};
        Windows w;
        w.bonusRound();
        if (fromMenu) {
            w.g().FormKeyPress(QStringLiteral("i")); // in KISSA: the hostess walks
            ASSERT_TRUE(w.g().timer(TimerId::Timer2).enabled());
            Q_EMIT w.windows->form1().findChild<QMenu*>(QStringLiteral("Peli1"))->aboutToShow();
            w.windows->form1().findChild<QAction*>(QStringLiteral("Enntykset1"))->trigger();
            settle();
            ASSERT_NE(shown("Form6"), nullptr);
            while (w.g().timer(TimerId::Timer2).enabled())
                w.fire(TimerId::Timer2);
        } else {
            w.g().FormKeyPress(QStringLiteral("u")); // not in KISSA: the timed answer at once
            w.windows->form1().sync();
            w.windows->form1().findChild<QAction*>(QStringLiteral("Listehtv1"))->trigger();
            settle();
            QDialog* editor = shown("Form4");
            ASSERT_NE(editor, nullptr);
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
            settle();
            ASSERT_EQ(shownMessages().size(), 1) << "nothing typed: the editor says so";
        }
        ASSERT_NE(shown("Form2"), nullptr) << fromMenu;
        while (w.g().timer(TimerId::aika).enabled())
            w.fire(TimerId::aika);
        auto* told = qobject_cast<QMessageBox*>(w.windows->form1().dialogRunner().top());
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(told->text(), QStringLiteral("Se olisi ollut KISSA"));
        told->accept();
        settle();
        ASSERT_NE(shown("Form7"), nullptr) << fromMenu;
        // The bonus result says the round was lost, and the answer.
        EXPECT_EQ(shown("Form7")->findChild<QLabel*>(QStringLiteral("Label9"))->text(),
                  QStringLiteral("Bonustehtävä jäi ratkaisematta."));
        EXPECT_EQ(shown("Form7")->findChild<QLabel*>(QStringLiteral("Label8"))->text(),
                  QStringLiteral("Ei palkintoa. Oikea vastaus: KISSA"));
        shown("Form7")->accept();
        settle();
        if (!fromMenu) {
            EXPECT_EQ(shown("Form6"), nullptr) << "not over the editor's message";
            ASSERT_EQ(shownMessages().size(), 1);
            shownMessages()[0]->accept();
            settle();
        }
        QDialog* ranking = shown("Form6");
        ASSERT_NE(ranking, nullptr) << fromMenu;
        EXPECT_EQ(ranking->findChild<QLabel*>(QStringLiteral("Label1"))->text(), w.g().form1().names[2].caption);
        EXPECT_EQ(ranking->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("4321"));
        const QWidget* mark = ranking->findChild<QWidget*>(QStringLiteral("Shape1"));
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->y(), 6);
        ranking->accept();
        settle();
        EXPECT_EQ(shown("Form6"), nullptr) << "shown once";
        EXPECT_FALSE(w.g().modal());
        EXPECT_EQ(w.g().state().player, 0);
        w.windows->form1().close();
    }
}

// "Lopeta" during a game asks "Peli on kesken. Lopetetaanko?" with "Kyllä" and "Ei": "Ei" keeps
// the game, "Kyllä" ends it. The close box ends a game at once, with no question, and keeps the
// settings as every close does.
TEST(QuitWindows, lopetaAsksKyllaOrEiAndTheCloseBoxEndsAtOnce)
{
    for (const bool closeBox : {false, true}) {
        const Store store{QByteArray()};
        Windows w;
        w.g().Uusi1Click();
        settle();
        ASSERT_NE(shown("Form3"), nullptr);
        shown("Form3")->accept();
        settle();
        ASSERT_EQ(w.g().state().player, 1);
        w.windows->form1().findChild<QAction*>(QStringLiteral("Kiireeton1"))->trigger();
        settle();
        if (closeBox) {
            w.windows->form1().windowHandle()->close();
            settle();
            EXPECT_TRUE(shownMessages().isEmpty());
            EXPECT_FALSE(w.windows->form1().isVisible());
            EXPECT_TRUE(readComfort(storePath()).unhurried) << "the settings were kept";
            continue;
        }
        for (const bool yes : {false, true}) {
            w.windows->form1().findChild<QAction*>(QStringLiteral("Lopeta1"))->trigger();
            settle();
            ASSERT_EQ(shownMessages().size(), 1);
            QMessageBox* box = shownMessages()[0];
            EXPECT_EQ(box->text(), QStringLiteral("Peli on kesken. Lopetetaanko?"));
            QStringList captions;
            for (const QAbstractButton* b : box->buttons())
                captions << b->text();
            captions.sort();
            EXPECT_EQ(captions, (QStringList{QStringLiteral("Ei"), QStringLiteral("Kyllä")}));
            QTest::mouseClick(box->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
            settle();
            EXPECT_EQ(w.windows->form1().isVisible(), !yes);
        }
        EXPECT_TRUE(readComfort(storePath()).unhurried) << "the settings were kept";
    }
}

namespace {
// "Uusi peli" as the player fills it in: the first name, the count, then OK or a way to cancel
// ("Peruuta" or Esc).
enum class Close { Ok, Peruuta, Esc };
void newGameDialog(Windows& w, const QString& name, const QString& count, Close close)
{
    w.g().Uusi1Click();
    settle();
    QDialog* d = shown("Form3");
    ASSERT_NE(d, nullptr);
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* spin = d->findChild<QWidget*>(QStringLiteral("SpinEdit1"));
    ASSERT_TRUE(edit && spin);
    edit->selectAll();
    QTest::keyClicks(edit, name);
    QTest::keyClick(spin, Qt::Key_End);
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, count);
    if (close == Close::Ok)
        d->accept();
    else if (close == Close::Esc)
        QTest::keyClick(edit, Qt::Key_Escape);
    else
        QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("BitBtn2")), Qt::LeftButton);
    settle();
    EXPECT_EQ(shown("Form3"), nullptr);
}
} // namespace

// Only a game that was started is remembered from one run to the next, with its players and its
// count; names typed into a dialog that was then cancelled are not.
TEST(NewGameWindows, onlyAStartedGameIsRememberedWithItsCount)
{
    for (const Close cancel : {Close::Peruuta, Close::Esc}) {
        const Store store{QByteArray()};
        {
            Windows w;
            newGameDialog(w, QStringLiteral("Peruttu"), QStringLiteral("2"), cancel);
            EXPECT_EQ(w.g().state().player, 0) << "no game was started";
            w.windows->form1().close();
        }
        {
            Windows w;
            EXPECT_EQ(w.g().form3().players[0].name, QStringLiteral("Pelaaja")) << "the cancelled name is not offered";
            EXPECT_EQ(w.g().form3().SpinEdit1, QStringLiteral("4"));
            newGameDialog(w, QStringLiteral("Aino"), QStringLiteral("2"), Close::Ok);
            ASSERT_EQ(w.g().state().player, 1);
            newGameDialog(w, QStringLiteral("Peruttu"), QStringLiteral("5"), cancel);
            EXPECT_EQ(w.g().state().puzzlecount, 2) << "the game goes on";
            w.windows->form1().close();
        }
        Windows w;
        EXPECT_EQ(w.g().form3().players[0].name, QStringLiteral("Aino"));
        EXPECT_EQ(w.g().form3().SpinEdit1, QStringLiteral("2"));
        w.g().Uusi1Click();
        settle();
        ASSERT_NE(shown("Form3"), nullptr);
        EXPECT_EQ(shown("Form3")->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("Aino"));
        shown("Form3")->reject();
        settle();
        w.windows->form1().close();
    }
}

// A new game whose topic file is missing cannot be played, and the game before it cannot go on
// either: "Lopeta" then ends at once, without asking.
TEST(QuitWindows, lopetaAsksNothingAfterANewGameCouldNotBeSetUp)
{
    const Store store{QByteArray()};
    Windows w;
    newGameDialog(w, QStringLiteral("Aino"), QStringLiteral("4"), Close::Ok);
    ASSERT_EQ(w.g().state().player, 1) << "a game is under way";
    QFile::remove(w.data.path() + QStringLiteral("/Tehtavat/Eläimet.txt"));
    newGameDialog(w, QStringLiteral("Aino"), QStringLiteral("4"), Close::Ok);
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_TRUE(shownMessages()[0]->text().contains(QStringLiteral("Tehtavat/Eläimet.txt")));
    shownMessages()[0]->accept();
    settle();
    w.windows->form1().findChild<QAction*>(QStringLiteral("Lopeta1"))->trigger();
    settle();
    EXPECT_TRUE(shownMessages().isEmpty()) << "no \"Peli on kesken\"";
    EXPECT_FALSE(w.windows->form1().isVisible());
}
