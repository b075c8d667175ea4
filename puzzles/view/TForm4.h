#pragma once
#include "view/FixedDialog.h"
#include <QStringList>
#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kp {

class PuzzleEditor;
class PreviewBoard;

// "Lisää tehtävä": the puzzle editor, a dialog beside the running game. It shows the editor's
// state and hands every keystroke, pick and click to it. Beside the fields, a small board shows
// the puzzle as the game will lay it out.
class TForm4 final : public FixedDialog {
    Q_OBJECT
public:
    TForm4(PuzzleEditor& editor, QWidget* parent);
    void sync();
    // Called after the dialog has handed something to the editor.
    std::function<void()> onChange;

    QLineEdit* field(int k) const { return edits_[std::size_t(k - 1)]; }
    QComboBox* list(int k) const { return combos_[std::size_t(k - 1)]; }

public Q_SLOTS:
    void reject() override; // Esc and the close box: "Peruuta"

private:
    void buildFields();
    void buildLists();
    void buildButtons();
    void perform(const std::function<void()>& action);
    void FormShow();

    PuzzleEditor& editor_;
    std::array<QLineEdit*, 6> edits_{};
    std::array<QComboBox*, 4> combos_{};
    QButtonGroup* kind_ = nullptr;
    PreviewBoard* preview_ = nullptr;
    QStringList shownTopics_;
    quint64 seen_ = ~0ULL;
};

} // namespace kp
