#pragma once
#include <QString>
#include <QUrl>
#include <functional>

class QDialog;
class QWidget;

namespace kp {

// "Säännöt...": the rules file, Windows-1252 text, goes to the desktop as a UTF-8 copy in the
// user's cache folder. Where the desktop has no program to open it, the rules show in a small
// read-only window of the game instead.
class RulesViewer {
public:
    // Hands a document to the desktop; false when nothing could open it.
    using Opener = std::function<bool(const QUrl&)>;

    // Without an opener the desktop's own is used (QDesktopServices::openUrl).
    explicit RulesViewer(QWidget* parent, Opener opener = {});

    // Shows `file` (relative to the current folder). A file that cannot be read gives a Finnish
    // message naming it, and nothing opens; otherwise the result is empty.
    QString open(const QString& file);

    // The game's own window, once it has been needed.
    QDialog* window() const { return window_; }

private:
    void show(const QString& text);

    QWidget* parent_;
    Opener opener_;
    QDialog* window_ = nullptr;
};

} // namespace kp
