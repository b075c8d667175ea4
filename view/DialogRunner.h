#pragma once
#include <QList>
#include <QObject>
#include <functional>

class QDialog;
class QMessageBox;
class QString;
class QWidget;

namespace kp {

// Opens the game's modal dialogs and message boxes without waiting for them: `open` returns at
// once and the answer arrives later through its callback, so no handler of the game is ever
// left on the stack while a dialog is up. Qt's application modality is not used: a window that
// Qt marks as blocked never receives the window manager's close request, and closing the main
// window must end the program at any moment. Instead, while a dialog is open, every other window
// of the game (the main window, the editor, the about dialog) ignores the user's input. The
// newest dialog is kept above every other window of the game, and Esc closes a message box.
class DialogRunner final : public QObject {
    Q_OBJECT
public:
    explicit DialogRunner(QWidget* mainWindow);

    // Shows the dialog; `done` gets its result once it closes (never once the program is closing).
    void open(QDialog& dialog, std::function<void(int)> done);
    // An information box with OK, or a question with "Kyllä" and "Ei"; made for `open`, and
    // deleted once it has closed.
    QMessageBox* messageBox(const QString& title, const QString& text, bool question);

    // The program is closing, but the player must first read `text` (a save that failed): an
    // information box above every other window of the game, which ignore input meanwhile;
    // `then` runs once it is answered.
    void lastWords(const QString& title, const QString& text, std::function<void()> then);

    bool closing() const { return closing_; }
    bool anyOpen() const { return !running_.isEmpty(); }
    QDialog* top() const { return running_.isEmpty() ? nullptr : running_.back(); }
    // The main window is being closed: every open dialog closes and none opens again.
    void closeAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(QDialog& dialog, std::function<void(int)> done);
    void finished(QDialog* dialog);

    QWidget* main_;
    QList<QDialog*> running_; // the newest last
    bool closing_ = false;
};

} // namespace kp
