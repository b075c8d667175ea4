#pragma once
#include <QList>
#include <QObject>

class QDialog;
class QWidget;

namespace kp {

// Runs the game's modal dialogs and message boxes. Each call returns when its dialog closes,
// like QDialog::exec, but without Qt's application modality: a window that Qt marks as blocked
// by a modal dialog never receives the window manager's close request, and closing the main
// window must end the program at any moment. Instead, while a dialog runs, every other window of
// the game (the main window, the editor, the about dialog) ignores the user's input, so nothing
// starts again underneath it. Once the program is closing, no dialog opens any more.
class DialogRunner final : public QObject {
    Q_OBJECT
public:
    explicit DialogRunner(QWidget* mainWindow);

    // Shows the dialog and waits until it closes; its result, or Rejected when the program is closing.
    int run(QDialog& dialog);
    // An information box with OK.
    void message(const QString& title, const QString& text);
    // A question with Yes and No; true on Yes (never once the program is closing).
    bool ask(const QString& title, const QString& question);

    bool closing() const { return closing_; }
    // The main window is being closed: every running dialog closes and none opens again.
    void closeAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* main_;
    QList<QDialog*> running_; // the innermost last
    bool closing_ = false;
};

} // namespace kp
