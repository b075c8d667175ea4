#include "shell/view/RulesViewer.h"
#include "game/Colours.h"
#include "puzzles/FileSave.h"
#include "puzzles/TextFile.h"
#include "shell/WindowScale.h"
#include "view/Placement.h"
#include "view/Widgets.h"
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtMath>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace kp {

namespace {
constexpr QSize WindowSize{620, 480};

// The text as UTF-8 in the user's cache folder, under the file's own name; empty when it
// cannot be written there.
QString utf8Copy(const QString& file, const QString& text)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    const QString copy = QDir(folder).filePath(QFileInfo(file).fileName());
    const QByteArray bytes = text.toUtf8();
    return saveFile(copy, {QByteArrayView(bytes)}).ok ? copy : QString();
}

// The window's size, no larger than the screen's free area leaves room for with the window
// manager's frame: at a large scale the usual size would run off the screen.
QSize sizeOnScreen(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return WindowSize;
    const qreal dpr = window->devicePixelRatioF();
    const QSize frame(qCeil(WindowScale::FrameAllowance.width() / dpr), qCeil(WindowScale::FrameAllowance.height() / dpr));
    return WindowSize.boundedTo(screen->availableGeometry().size() - frame);
}

QDialog* makeWindow(QWidget* parent)
{
    auto* window = new QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setObjectName(QStringLiteral("Rules"));
    window->setWindowTitle(QStringLiteral("Säännöt"));
    window->resize(sizeOnScreen(window));
    paint(window, colour::Green, colour::White);
    auto* text = new QPlainTextEdit(window);
    text->setObjectName(QStringLiteral("RulesText"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setFont(courier(12));
    QPalette pal = text->palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(colour::Green));
    pal.setColor(QPalette::Text, QColor::fromRgb(colour::White));
    text->setPalette(pal);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(text);
    centreOnScreen(window);
    return window;
}
} // namespace

RulesViewer::RulesViewer(QWidget* parent, Opener opener) : parent_(parent), opener_(std::move(opener))
{
    if (!opener_)
        opener_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QString RulesViewer::open(const QString& file)
{
    const TextRead read = readTextLines(file);
    if (!read.ok)
        return read.error;
    const QString text = read.lines.join(u'\n');
    const QString copy = utf8Copy(file, text + u'\n');
    if (copy.isEmpty() || !opener_(QUrl::fromLocalFile(copy)))
        show(text);
    return {};
}

// Non-modal: the game stays usable beside the rules.
void RulesViewer::show(const QString& text)
{
    if (!window_)
        window_ = makeWindow(parent_);
    window_->findChild<QPlainTextEdit*>()->setPlainText(text);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace kp
