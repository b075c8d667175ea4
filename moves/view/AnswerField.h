#pragma once
#include "moves/AnswerTemplate.h"
#include <QLineEdit>

namespace kp {

// The answer field `MaskEdit1`: it follows the puzzle's template itself rather than Qt's input
// mask, whose notation is close but not the same. Keys go into the template's open positions
// as capitals; Enter is left to the dialog, whose default button is OK.
class AnswerField final : public QLineEdit {
    Q_OBJECT
public:
    explicit AnswerField(QWidget* parent);

    void setTemplate(const QString& editMask);
    void empty();
    // What OK hands to the game: fixed characters, typed letters, "_" in empty positions.
    QString answer() const { return template_.text(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void show(int cursor);
    AnswerTemplate template_;
};

} // namespace kp
