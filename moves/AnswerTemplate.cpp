/*
 * Splits an input mask into fixed and open positions, then keeps what was typed into the open ones
 * and moves the cursor for typing, Backspace and Delete. `passedUpTo` records the fixed characters
 * the cursor last jumped, and `stepsOver` reads that record so a key repeating one of them is
 * absorbed. The constructor and `clear` both reset the record to the jump from position 0.
 */
#include "moves/AnswerTemplate.h"

namespace kp {

AnswerTemplate::AnswerTemplate(const QString& editMask)
{
    // The mask is "<positions>;<keep fixed>;<blank>"; the game always writes ";1;_".
    QString body = editMask;
    // Using the last ";1;" leaves any earlier one as positions. For "aa\-a;1;_", sep is 5, blank_
    // is '_', and the body "aa\-a" gives open, open, fixed '-', open.
    const qsizetype sep = body.lastIndexOf(QStringLiteral(";1;"));
    if (sep >= 0) {
        if (sep + 3 < body.size())
            blank_ = body.at(sep + 3);
        body.truncate(sep);
    }
    for (qsizetype i = 0; i < body.size(); ++i) {
        Slot slot;
        // A backslash at the very end has nothing to escape, so it falls through and stays a fixed
        // backslash.
        if (body.at(i) == u'\\' && i + 1 < body.size()) {
            slot.fixed = body.at(++i);
        } else if (body.at(i) == u'a') {
            slot.editable = true;
        } else {
            slot.fixed = body.at(i);
        }
        slots_.append(slot);
    }
    passedUpTo(0, settle(0));
}

QString AnswerTemplate::text() const
{
    QString out;
    for (const Slot& s : slots_)
        out += s.editable ? (s.typed.isNull() ? blank_ : s.typed) : s.fixed;
    return out;
}

bool AnswerTemplate::empty() const
{
    for (const Slot& s : slots_)
        if (s.editable && !s.typed.isNull())
            return false;
    return true;
}

void AnswerTemplate::clear()
{
    for (Slot& s : slots_)
        s.typed = QChar();
    passedUpTo(0, settle(0));
}

void AnswerTemplate::passedUpTo(int from, int cursor)
{
    stepFrom_ = from;
    stepEnd_ = cursor;
}

bool AnswerTemplate::stepsOver(int cursor, QChar c)
{
    // Only the key typed right after the jump can step over its characters.
    if (cursor != stepEnd_)
        return false;
    for (int pos = stepFrom_; pos < cursor; ++pos) {
        const QChar fixed = slots_[pos].fixed;
        if (fixed.toUpper() == c) {
            stepFrom_ = pos + 1;
            return true;
        }
        // Spaces and punctuation may be skipped in this scan; a shown letter or digit stops it.
        if (fixed.isLetterOrNumber())
            return false;
    }
    return false;
}

int AnswerTemplate::settle(int cursor) const
{
    while (cursor < size() && !slots_[cursor].editable)
        ++cursor;
    return cursor;
}

int AnswerTemplate::type(int cursor, QChar c)
{
    c = c.toUpper();
    if (stepsOver(cursor, c) || !c.isLetterOrNumber())
        return cursor;
    const int pos = settle(std::max(0, cursor));
    if (pos >= size())
        return cursor;
    slots_[pos].typed = c;
    passedUpTo(pos + 1, settle(pos + 1));
    return stepEnd_;
}

int AnswerTemplate::erase(int cursor)
{
    for (int pos = std::min(cursor, size()) - 1; pos >= 0; --pos) {
        if (slots_[pos].editable) {
            slots_[pos].typed = QChar();
            // An empty range means no step-over after Backspace.
            passedUpTo(pos, pos);
            return pos;
        }
    }
    return cursor;
}

int AnswerTemplate::eraseForward(int cursor)
{
    const int pos = settle(std::max(0, cursor));
    if (pos < size())
        slots_[pos].typed = QChar();
    return cursor;
}

} // namespace kp
