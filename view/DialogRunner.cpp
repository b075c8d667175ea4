/*
 * Keeps the dialogs shown through it on a stack, running_: show pushes one and listens once for
 * its finished signal, and finished pops it and raises the new top. The application-wide event
 * filter is installed only while the stack holds a dialog. Once closeAll sets closing_, open shows
 * nothing and drops late answers, while lastWords still shows its box.
 */
#include "view/DialogRunner.h"
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace kp {

namespace {
bool isUserInput(QEvent::Type t)
{
    // Only these events are blocked; close requests, painting and all other events reach every
    // window, which is what keeps the close boxes working.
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

void DialogRunner::open(QDialog& dialog, std::function<void(int)> done)
{
    // A request made after closeAll is dropped, and its done never runs.
    if (closing_)
        return;
    show(dialog, [this, done = std::move(done)](int result) {
        if (!closing_ && done)
            done(result);
    });
}

void DialogRunner::lastWords(const QString& title, const QString& text, std::function<void()> then)
{
    QMessageBox* box = messageBox(title, text, false);
    box->setIcon(QMessageBox::Warning);
    // This calls show directly, skipping the closing_ check, so it still works after closeAll.
    show(*box, [then = std::move(then)](int) { then(); });
}

void DialogRunner::show(QDialog& dialog, std::function<void(int)> done)
{
    dialog.setWindowModality(Qt::NonModal);
    // The filter is installed with the first dialog and removed with the last one, in finished.
    if (running_.isEmpty())
        qApp->installEventFilter(this);
    running_.append(&dialog);
    QDialog* d = &dialog;
    connect(d, &QDialog::finished, this, [this, d, done = std::move(done)](int result) {
        // Once: a dialog that is shown again later reports again through its own call.
        disconnect(d, &QDialog::finished, this, nullptr);
        finished(d);
        done(result);
    });
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void DialogRunner::finished(QDialog* dialog)
{
    running_.removeOne(dialog);
    if (running_.isEmpty())
        qApp->removeEventFilter(this);
    else
        running_.back()->raise();
}

QMessageBox* DialogRunner::messageBox(const QString& title, const QString& text, bool question)
{
    auto* box = new QMessageBox(question ? QMessageBox::Question : QMessageBox::Information, title, text,
                                question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, main_);
    // Qt deletes the box after it closes, so callers must not keep the pointer.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlag(Qt::WindowStaysOnTopHint); // above the about dialog too
    if (question) {
        box->button(QMessageBox::Yes)->setText(QStringLiteral("Kyllä"));
        box->button(QMessageBox::No)->setText(QStringLiteral("Ei"));
        // Enter and Esc both answer "Ei".
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setEscapeButton(QMessageBox::Ok);
    }
    return box;
}

void DialogRunner::closeAll()
{
    closing_ = true;
    // This takes every visible top-level dialog, whether or not it came through show. reject emits
    // finished, and the handlers then find closing_ already set.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
            d->reject();
            d->hide();
        }
    running_.clear();
    qApp->removeEventFilter(this);
}

// While a dialog is open, only the newest (and the lists it drops down) takes clicks and keys:
// the other windows ignore them. Their close boxes still work.
bool DialogRunner::eventFilter(QObject* watched, QEvent* event)
{
    if (!isUserInput(event->type()) || !watched->isWidgetType() || running_.isEmpty())
        return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    // Input for the newest dialog's own widgets passes, and so do the popups and tooltips it
    // opens; input for any other window is consumed by returning true.
    return window != running_.back() && window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
}

} // namespace kp
