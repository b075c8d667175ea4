#include "game/view/GameWindows.h"
#include "puzzles/PuzzleEditor.h"
#include "shell/ComfortSettings.h"
#include "shell/Links.h"
#include "shell/view/PageOpener.h"
#include "view/DialogRunner.h"
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>
#include <utility>

namespace kp {

namespace {
const QString Title = QStringLiteral("Kiepura 2001");
}

GameWindows::GameWindows(std::function<quint64()> seeds)
    : chance_(seeds ? std::move(seeds) : [] { return quint64(QDateTime::currentMSecsSinceEpoch()); }),
      game_(Ports{*this, sound_, chance_, *this, *this})
{
    form1_ = std::make_unique<TForm1>(game_);
    rules_ = std::make_unique<RulesViewer>(form1_.get());
    form1_->onAbout = [this] { dialogs(); form5_->show(); };
    form1_->onClose = [this] { return closing(); };
    form1_->afterSync = [this] {
        if (game_.form2().visible || game_.form4().visible())
            dialogs();
        if (form2_)
            form2_->sync();
        if (form4_)
            form4_->sync();
        if (form6_ && form6_->isVisible())
            form6_->sync();
        openRequests();
    };
    // The six dialogs follow the main window in their fixed order as soon as it is on the
    // screen, so the players see the game at once; then the sound output opens, and whatever
    // the game has asked for meanwhile (a message about the settings) is shown above it.
    form1_->onFirstPaint = [this] {
        dialogs();
        sound_.open();
        ready_ = true;
        openRequests();
        if (afterFirstPaint)
            std::exchange(afterFirstPaint, {})();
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

void GameWindows::requested()
{
    if (game_.inHandler())
        ++requestsInsideHandlers_;
    openRequests();
}

// The top request opens once the main window is on the screen and no handler of the game
// runs; the ones under it are already open below it.
void GameWindows::openRequests()
{
    if (!ready_ || opening_ || !form1_ || game_.inHandler() || form1_->dialogRunner().closing())
        return;
    const Request* top = game_.requests().top();
    if (!top || open_.contains(top->id))
        return;
    opening_ = true;
    form1_->sync(); // the screen shows the game as it is when the dialog comes up
    dialogs();
    openRequest(*top);
    opening_ = false;
}

void GameWindows::openRequest(const Request& r)
{
    const int id = r.id;
    open_.append(id);
    DialogRunner& runner = form1_->dialogRunner();
    const auto done = [this, id](bool yes) { answered(id, yes); };
    switch (r.kind) {
    case RequestKind::NewGame:
        form3_->open(runner, done);
        break;
    case RequestKind::Result:
        form7_->fill(game_.form7());
        runner.open(*form7_, [done](int) { done(true); });
        break;
    case RequestKind::Ranking:
        form6_->sync();
        runner.open(*form6_, [done](int) { done(true); });
        break;
    case RequestKind::Message:
    case RequestKind::Question: {
        const bool question = r.kind == RequestKind::Question;
        QMessageBox* box = runner.messageBox(Title, r.text, question);
        runner.open(*box, [done, question](int result) { done(!question || result == QMessageBox::Yes); });
        break;
    }
    }
}

void GameWindows::answered(int id, bool yes)
{
    open_.removeOne(id);
    game_.answer(id, yes);
    form1_->sync();
}

// The main window is closing: the game has closed its requests and saved. A save that failed is
// told in a box above the window, which goes once the box is answered (or the window is closed
// again); it is written to the terminal as well. When the player logs out, the terminal alone
// is told: a box waiting for an answer would hold up the logout.
bool GameWindows::closing()
{
    open_.clear();
    QStringList told;
    for (const Request& r : game_.requests().all()) {
        told.append(r.text);
        std::fprintf(stderr, "%s\n", r.text.toLocal8Bit().constData());
    }
    if (told.isEmpty() || !form1_->isVisible() || qApp->isSavingSession())
        return true;
    form1_->dialogRunner().lastWords(Title, told.join(QStringLiteral("\n\n")), [this] { form1_->close(); });
    return false;
}

// The settings and the ranking live in the user's configuration folder.
QString GameWindows::settingsFile()
{
    return settingsFilePath();
}

QDate GameWindows::today()
{
    return QDate::currentDate();
}

// The rules go to the desktop's text viewer (or the game's own window); pages to its browser.
void GameWindows::open(const QString& target)
{
    const QString error = target == rulesFile() ? rules_->open(target)
                                                : openPage(target, [](const QUrl& url) { return QDesktopServices::openUrl(url); });
    if (!error.isEmpty())
        game_.messages().message(error);
}

} // namespace kp
