#pragma once
#include <QList>
#include <QString>

namespace kp {

// The answer field of the solve dialog, as its template makes it: one position for every
// character of the answer. A position written "a" in the template takes one letter or digit and
// may stay empty; every other character is fixed and typing skips it ("\x" fixes a template
// symbol such as 9). The suffix ";1;_" keeps the fixed characters in the text and shows "_" in
// empty positions, so a whole answer reads exactly as the answer does and an answer with an
// empty position never equals it.
class AnswerTemplate {
public:
    AnswerTemplate() = default;
    explicit AnswerTemplate(const QString& editMask);

    int size() const { return int(slots_.size()); }
    bool editable(int pos) const { return slots_.value(pos).editable; }
    // What the field shows and what OK hands over: fixed characters, typed ones, "_" in the gaps.
    QString text() const;
    bool empty() const;
    void clear();

    // Typing at the cursor: a letter or digit goes (as a capital) into the first open position
    // at or after the cursor; anything else is ignored. Returns the new cursor, which passes any
    // fixed characters that follow. The fixed characters the cursor has just passed may still be
    // typed as the answer reads: a key equal to the next of them steps over it, and spaces and
    // punctuation may be left out; a shown letter or digit may be left out only by typing on
    // with the next open position's letter.
    int type(int cursor, QChar c);
    // Backspace: empties the last open position before the cursor and returns the new cursor.
    int erase(int cursor);
    // Delete: empties the open position at or after the cursor; the cursor stays.
    int eraseForward(int cursor);
    // The cursor moved onto a fixed character goes on to the next open position.
    int settle(int cursor) const;

private:
    struct Slot {
        QChar fixed;  // the fixed character, or null for an open position
        QChar typed;  // what was typed into an open position, or null
        bool editable = false;
    };
    bool stepsOver(int cursor, QChar c);
    void passedUpTo(int from, int cursor);

    QList<Slot> slots_;
    QChar blank_ = u'_';
    // The fixed characters the cursor jumped after the last key: [stepFrom_, stepEnd_).
    int stepFrom_ = 0;
    int stepEnd_ = 0;
};

} // namespace kp
