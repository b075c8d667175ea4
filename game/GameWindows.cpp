#include "game/GameWindows.h"
#include "shell/ComfortSettings.h"
#include "shell/Links.h"
#include "shell/PageOpener.h"
#include "view/DialogRunner.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QThread>

namespace kp {

GameWindows::GameWindows()
    : chance_([] { return quint64(QDateTime::currentMSecsSinceEpoch()); }),
      game_(Ports{*this, sound_, chance_, *this, *this})
{
    form1_ = std::make_unique<TForm1>(game_);
    rules_ = std::make_unique<RulesViewer>(form1_.get());
    form1_->onAbout = [this] { dialogs(); form5_->show(); };
    form1_->afterSync = [this] {
        if (game_.form2().visible || game_.form4().visible())
            dialogs();
        if (form2_)
            form2_->sync();
        if (form4_)
            form4_->sync();
    };
    // The six dialogs follow the main window in their fixed order as soon as it is on the
    // screen, so the players see the game at once; then the sound output opens.
    form1_->onFirstPaint = [this] {
        dialogs();
        sound_.open();
        for (const QString& text : std::exchange(early_, {}))
            message(text);
    };
}

void GameWindows::dialogs()
{
    if (form7_)
        return;
    form2_ = new TForm2(game_, form1_.get());
    form2_->onChange = [this] { form1_->sync(); };
    form3_ = new TForm3(game_, form1_.get());
    form4_ = new TForm4(game_.editor(), form1_.get());
    form4_->onChange = [this] { form1_->sync(); };
    form5_ = new TForm5(form1_.get(), [this](const QString& page) { open(page); });
    form6_ = new TForm6(game_, form1_.get());
    form7_ = new TForm7(form1_.get(), [this] { game_.resultDialogCreated(); });
    // The result and the ranking open beside the solved board, not over it.
    form6_->keepVisible = form7_->keepVisible = [this] { return form1_->readableBoard(); };
}

GameWindows::~GameWindows() = default;

// The screen shows the game as it is before anything blocks.
bool GameWindows::execNewGame()
{
    form1_->sync();
    dialogs();
    return form3_->run(form1_->dialogRunner());
}

void GameWindows::execResult()
{
    form1_->sync();
    dialogs();
    form7_->fill(game_.form7());
    form1_->dialogRunner().run(*form7_);
}

void GameWindows::execRanking()
{
    form1_->sync();
    dialogs();
    form6_->sync();
    form1_->dialogRunner().run(*form6_);
}

bool GameWindows::askYesNo(const QString& question)
{
    form1_->sync();
    return form1_->dialogRunner().ask(QStringLiteral("Kiepura 2001"), question);
}

// The settings and the ranking live in the user's configuration folder.
QString GameWindows::settingsFile()
{
    return settingsFilePath();
}

void GameWindows::message(const QString& text)
{
    if (!form1_) { // found while the main window is being made (the settings): told once it is shown
        early_.append(text);
        return;
    }
    form1_->sync();
    form1_->dialogRunner().message(QStringLiteral("Kiepura 2001"), text);
}

QDate GameWindows::today()
{
    return QDate::currentDate();
}

void GameWindows::repaintNow()
{
    form1_->sync();
    form1_->repaint();
}

void GameWindows::sleep(int ms)
{
    form1_->sync();
    QThread::msleep(static_cast<unsigned long>(ms));
}

// The rules go to the desktop's text viewer (or the game's own window); pages to its browser.
void GameWindows::open(const QString& target)
{
    const QString error = target == rulesFile() ? rules_->open(target)
                                                : openPage(target, [](const QUrl& url) { return QDesktopServices::openUrl(url); });
    if (!error.isEmpty())
        message(error);
}

} // namespace kp
