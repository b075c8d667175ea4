/*
 * A line edit whose text is never edited directly: every key, click and focus change goes through
 * the AnswerTemplate. show then rewrites the whole text from the template and puts the cursor
 * where the template settles it. setTemplate and empty both reset the cursor to position 0, and
 * the keys the dialog needs are passed on untouched.
 */
#include "moves/view/AnswerField.h"
#include <QKeyEvent>

namespace kp {

AnswerField::AnswerField(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("MaskEdit1"));
}

void AnswerField::setTemplate(const QString& editMask)
{
    template_ = AnswerTemplate(editMask);
    // An empty template still gets a maximum length of 1.
    setMaxLength(std::max(1, template_.size()));
    show(0);
}

void AnswerField::empty()
{
    template_.clear();
    show(0);
}

void AnswerField::show(int cursor)
{
    setText(template_.text());
    setCursorPosition(template_.settle(cursor));
}

void AnswerField::keyPressEvent(QKeyEvent* event)
{
    const int cursor = cursorPosition();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ignoring the key passes it up to the dialog, so Enter reaches the default OK button and
        // Esc reaches reject.
        event->ignore(); // the dialog's
        return;
    case Qt::Key_Backspace:
        // erase returns the cursor position the field should take next, and show applies it after
        // redrawing.
        show(template_.erase(cursor));
        return;
    case Qt::Key_Delete:
        show(template_.eraseForward(cursor));
        return;
    case Qt::Key_Left:
        // Steps back to the nearest editable position; if there is none before the cursor, the
        // cursor stays put.
        for (int c = cursor - 1; c >= 0; --c)
            if (template_.editable(c))
                return setCursorPosition(c);
        return;
    case Qt::Key_Right:
        return setCursorPosition(template_.settle(std::min(template_.size(), cursor + 1)));
    case Qt::Key_Home:
        return setCursorPosition(template_.settle(0));
    case Qt::Key_End:
        // End goes past the last character without settling.
        return setCursorPosition(template_.size());
    default:
        break;
    }
    const QString text = event->text();
    // Only a single printable character is typed in; keys with empty or longer text do nothing.
    if (text.size() == 1 && text.front().isPrint()) // the template takes what it can
        show(template_.type(cursor, text.front()));
}

void AnswerField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A plain click lands on a settled position, but a drag keeps its selection.
    if (!hasSelectedText())
        setCursorPosition(template_.settle(cursorPosition()));
}

void AnswerField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Focus always starts with nothing selected, at the first settled position.
    deselect();
    setCursorPosition(template_.settle(0));
}

} // namespace kp
