// The game as it starts on a screen of a given size: the scale it takes, the main window within
// the screen at that scale, every dialog drawn at it, the result dialog clear of the answer and
// the puzzle editor whole on the screen.
// Each case makes its own application object on an offscreen screen of that size, as the game
// does at start-up.
#include "game/view/GameWindows.h"
#include "shell/ComfortSettings.h"
#include "shell/WindowScale.h"
#include "shell/view/StartScale.h"
#include "support/Fixtures.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>
#include <cmath>

using namespace kp;
using namespace kp::test;

namespace {
QWidget* shownWindow(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1StringView(name))
            return w;
    return nullptr;
}

void settle(const std::function<bool()>& done = [] { return false; })
{
    for (int k = 0; k < 100 && !done(); ++k)
        QCoreApplication::processEvents();
}

// An offscreen screen of `size` pixels, described in the file the platform reads.
QByteArray offscreenPlatform(const QTemporaryDir& dir, QSize size)
{
    const QString file = dir.filePath(QStringLiteral("screen-%1x%2.json").arg(size.width()).arg(size.height()));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2,)"
                               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(size.width())
                    .arg(size.height())
                    .toUtf8());
    return "offscreen:configfile=" + file.toLocal8Bit();
}

// A one-puzzle game of three humans on "KISSA JA KOIRA", solved at once by its first player.
void solveAtOnce(GameWindows& w)
{
    NewGameForm& f = w.game().newGameInput();
    for (auto& p : f.players)
        p.computer = false;
    w.game().Uusi1Click();
    settle([] { return shownWindow("Form3") != nullptr; });
    if (auto* d = qobject_cast<QDialog*>(shownWindow("Form3")))
        d->accept();
    settle();
    w.game().t3Click();
    w.form1().sync();
    w.game().BitBtn1Click(w.game().state().answer);
    w.form1().sync();
    settle([] { return shownWindow("Form7") != nullptr; });
    settle(); // the dialog is placed again once it has been framed
}
} // namespace

// On the screens people have, "Sovita näyttöön" takes the largest scale at which the whole window
// fits; a chosen size is taken as it is; a QT_SCALE_FACTOR from the environment wins over both.
// Every window is drawn at that scale; the result dialog leaves the answer's letters readable, and
// the puzzle editor, the widest window, is whole on the screen.
TEST(StartScale, theGameStartsAtTheScaleForItsScreenAndItsDialogsFollow)
{
    const struct {
        QSize screen;
        int koko;             // "Koko": 0 fits the screen
        const char* variable; // QT_SCALE_FACTOR, if set
        double scale;
    } cases[] = {
        {{1024, 768}, 0, nullptr, 1.5},
        {{1280, 1024}, 0, nullptr, 2.0}, // at 2.25 the puzzle editor would be wider than the screen
        {{1920, 1080}, 0, nullptr, 2.25},
        {{1024, 768}, 100, nullptr, 1.0},
        {{1920, 1080}, 150, nullptr, 1.5},
        {{1920, 1080}, 200, "1.25", 1.25},
    };
    const QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()) +
                                 " Koko " + std::to_string(c.koko);
        if (QFile::exists(settingsFilePath())) // the whole store, as the last case's game left it
            QSettings(settingsFilePath(), QSettings::IniFormat).setValue(QStringLiteral("Size"), c.koko);
        qputenv("QT_QPA_PLATFORM", offscreenPlatform(dir, c.screen));
        if (c.variable)
            qputenv("QT_SCALE_FACTOR", c.variable);
        else
            qunsetenv("QT_SCALE_FACTOR");
        DataDir data;
        data.writeLines(QStringLiteral("Aiheet.txt"), {QStringLiteral("Eläimet")});
        data.writeLines(QStringLiteral("Tehtavat/Eläimet.txt"), {kissaJaKoira()});

        char name[] = "kiepura";
        char* argv[] = {name, nullptr};
        int argc = 1;
        EXPECT_EQ(setScaleBeforeStart(argc, argv, settingsFilePath()), c.scale) << what;
        QApplication app(argc, argv);
        forgetScaleAfterStart();
        EXPECT_EQ(qEnvironmentVariable("QT_SCALE_FACTOR"), QString::fromLatin1(c.variable ? c.variable : ""))
            << "what the game set for itself is not handed on to the programs it opens";
        qunsetenv("QT_SCALE_FACTOR");

        GameWindows w;
        w.form1().show();
        settle([&] { return w.form1().findChild<QDialog*>(QStringLiteral("Form7")) != nullptr; });
        ASSERT_NE(w.form1().windowHandle(), nullptr);
        EXPECT_EQ(w.form1().windowHandle()->devicePixelRatio(), c.scale) << what;
        const QSize pixels(int(std::ceil(w.form1().width() * c.scale)), int(std::ceil(w.form1().height() * c.scale)));
        if (c.scale > 1.0 && !c.variable) {
            EXPECT_LE(pixels.width() + WindowScale::FrameAllowance.width(), c.screen.width()) << what;
            EXPECT_LE(pixels.height() + WindowScale::FrameAllowance.height(), c.screen.height()) << what;
        }
        EXPECT_EQ(w.form1().centralWidget()->size(), QSize(561, 402)) << "the layout keeps its own pixels";

        solveAtOnce(w);
        QWidget* result = shownWindow("Form7");
        ASSERT_NE(result, nullptr) << what;
        EXPECT_EQ(result->windowHandle()->devicePixelRatio(), c.scale) << what;
        EXPECT_TRUE(result->screen()->availableGeometry().contains(result->frameGeometry())) << what;
        const QList<QRect> keep = w.form1().readableBoard();
        ASSERT_EQ(keep.size(), 3);
        const QRect covered = result->frameGeometry() & keep.last();
        EXPECT_LE(covered.height(), 6) << what << ": the dialog reaches at most into the foot of the tiles";
        if (c.scale == 1.0) {
            EXPECT_FALSE(result->frameGeometry().intersects(keep.first())) << what << ": the whole board stays clear";
        }
        qobject_cast<QDialog*>(result)->accept();
        settle();

        w.form1().findChild<QAction*>(QStringLiteral("Listehtv1"))->trigger();
        settle([] { return shownWindow("Form4") != nullptr; });
        settle(); // placed again by its frame
        QWidget* editor = shownWindow("Form4");
        ASSERT_NE(editor, nullptr) << what;
        EXPECT_EQ(editor->windowHandle()->devicePixelRatio(), c.scale) << what;
        EXPECT_TRUE(editor->screen()->availableGeometry().contains(editor->frameGeometry()))
            << what << ": the editor, the widest window, is whole on the screen";
        w.form1().close();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
}
