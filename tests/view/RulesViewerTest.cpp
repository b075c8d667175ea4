/*
 * Tests the rules viewer. Opening a rules file writes a UTF-8 copy into the cache folder and hands
 * its URL to the opener given to the viewer. When that opener returns false, the viewer shows the
 * decoded text in its own non-modal, read-only window instead. An unreadable file yields a
 * message, hands nothing over and opens no window.
 */
#include "shell/view/RulesViewer.h"
#include "shell/WindowScale.h"
#include "support/FakeHost.h"
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
// An empty line and the marked letters Å, Ä and Ö, so that a wrong encoding of the copy would show
// in the comparison.
const QStringList Rules{QStringLiteral("KIEPURA 2001 - PELIN SÄÄNNÖT"), QString(),
                        QStringLiteral("Å, Ä ja Ö ovat pelin kirjaimia; Å lasketaan konsonantiksi.")};

QString readUtf8(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

// The desktop gets a UTF-8 copy in the cache folder; where it cannot open it, the game shows
// the decoded rules in its own read-only window.
TEST(RulesViewer, theDesktopGetsAUtf8CopyAndWithoutAnOpenerTheGameShowsTheRules)
{
    // Test mode points the standard locations at test folders, so the copy is never written into
    // the user's own cache.
    QStandardPaths::setTestModeEnabled(true);
    DataDir data;
    data.writeLines(QStringLiteral("säännöt.txt"), Rules);
    QWidget main;
    for (const bool desktopOpens : {true, false}) {
        QList<QUrl> handed;
        // The opener records each URL it is handed and returns desktopOpens, which stands for
        // whether the desktop managed to open it.
        RulesViewer viewer(&main, [&](const QUrl& url) {
            handed.append(url);
            return desktopOpens;
        });
        EXPECT_EQ(viewer.open(QStringLiteral("säännöt.txt")), QString());
        ASSERT_EQ(handed.size(), 1);
        // The copy ends with a newline after its last line, while the window's text compared
        // further down has none.
        EXPECT_EQ(readUtf8(handed.first().toLocalFile()), Rules.join(u'\n') + u'\n');
        EXPECT_TRUE(handed.first().toLocalFile().startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
        if (desktopOpens) {
            EXPECT_EQ(viewer.window(), nullptr);
            continue;
        }
        ASSERT_NE(viewer.window(), nullptr);
        EXPECT_TRUE(viewer.window()->isVisible());
        EXPECT_FALSE(viewer.window()->isModal());
        EXPECT_EQ(viewer.window()->windowTitle(), QStringLiteral("Säännöt"));
        auto* text = viewer.window()->findChild<QPlainTextEdit*>();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_TRUE(QFontInfo(text->font()).fixedPitch());
        EXPECT_EQ(text->toPlainText(), Rules.join(u'\n'));
        EXPECT_EQ(text->palette().color(QPalette::Base), QColor(0x008000));
        // Its usual size where the screen has room for it (800 x 600 at scale 1), within the screen
        // at any scale.
        const QRect screen = viewer.window()->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(viewer.window()->frameGeometry()));
        if (viewer.window()->devicePixelRatioF() == 1.0) {
            EXPECT_EQ(viewer.window()->size(), QSize(620, 480));
        }
        // The frame allowance is added to device pixels elsewhere, so dividing it by the ratio
        // brings it to the window's logical height.
        EXPECT_LE(viewer.window()->height() + WindowScale::FrameAllowance.height() / viewer.window()->devicePixelRatioF(), screen.height());
    }
}

TEST(RulesViewer, aFileThatCannotBeReadGivesAMessageNamingItAndOpensNothing)
{
    DataDir data;
    QWidget main;
    bool handed = false;
    // The opener sets handed and returns true, so handed stays false only if the viewer never
    // calls it.
    RulesViewer viewer(&main, [&](const QUrl&) { return handed = true; });
    const QString message = viewer.open(QStringLiteral("säännöt.txt"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Tiedostoa \"säännöt.txt\" ei voi lukea"))) << qPrintable(message);
    EXPECT_FALSE(handed);
    EXPECT_EQ(viewer.window(), nullptr);
}
