#include "view/DialogRunner.h"
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace kp {

namespace {
bool isUserInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}
} // namespace

DialogRunner::DialogRunner(QWidget* mainWindow) : QObject(mainWindow), main_(mainWindow) {}

int DialogRunner::run(QDialog& dialog)
{
    if (closing_)
        return QDialog::Rejected;
    dialog.setWindowModality(Qt::NonModal);
    if (running_.isEmpty())
        qApp->installEventFilter(this);
    running_.append(&dialog);
    QEventLoop loop;
    int result = QDialog::Rejected;
    const auto done = connect(&dialog, &QDialog::finished, &loop, [&](int r) {
        result = r;
        loop.quit();
    });
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    if (!closing_)
        loop.exec();
    disconnect(done);
    running_.removeOne(&dialog);
    if (running_.isEmpty())
        qApp->removeEventFilter(this);
    return closing_ ? int(QDialog::Rejected) : result;
}

void DialogRunner::message(const QString& title, const QString& text)
{
    if (closing_)
        return;
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, main_);
    box->setWindowFlag(Qt::WindowStaysOnTopHint); // above the about dialog too
    run(*box);
    delete box;
}

bool DialogRunner::ask(const QString& title, const QString& question)
{
    if (closing_)
        return false;
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, main_);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Kyllä"));
    box->button(QMessageBox::No)->setText(QStringLiteral("Ei"));
    box->setDefaultButton(QMessageBox::No);
    const bool yes = run(*box) == QMessageBox::Yes;
    delete box;
    return yes;
}

void DialogRunner::closeAll()
{
    closing_ = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
            d->reject();
            d->hide();
        }
}

// While a dialog runs, only it (and the lists it drops down) takes clicks and keys: the other
// windows ignore them. Their close boxes still work.
bool DialogRunner::eventFilter(QObject* watched, QEvent* event)
{
    if (!isUserInput(event->type()) || !watched->isWidgetType() || running_.isEmpty())
        return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    return window != running_.back() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
}

} // namespace kp
