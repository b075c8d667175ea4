#pragma once
#include "game/Requests.h"
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace kp {

class Board;

// "Lisää tehtävä": the puzzle editor `Form4`, beside the running game. The user types four
// board rows and the answer, picks a topic (a regular puzzle) or types one and picks three given
// letters (a bonus puzzle); OK appends the record to the topic's file or to the bonus file of the
// data folder in use, the current directory.
class PuzzleEditor {
public:
    static constexpr int RowMax = 13, AnswerFieldMax = 52, TopicFieldMax = 17;
    static constexpr int Tavallinen = 0, Bonus = 1; // the items of `RadioGroup1`

    explicit PuzzleEditor(Messages& dialogs) : dialogs_(dialogs) {}

    // Told of a regular puzzle once it is saved, with its topic and record, in place of the plain
    // success message: the game offers to play it at once.
    std::function<void(const QString& topic, const QString& record)> savedRegular;
    static const QString& savedMessage();

    bool visible() const { return visible_; }
    int RadioGroup1() const { return kind_; }
    // The text fields `Edit1` .. `Edit6`: rows 1..4, the answer, the bonus topic.
    const QString& Edit(int k) const { return edits_[std::size_t(k - 1)]; }
    static int maxLength(int k) { return k <= 4 ? RowMax : k == 5 ? AnswerFieldMax : TopicFieldMax; }
    // The topic list `ComboBox1` (-1: nothing picked) and the given letters `ComboBox2` ..
    // `ComboBox4` (-1: none picked yet).
    const QStringList& ComboBox1() const { return topics_; }
    int comboIndex(int k) const { return combos_[std::size_t(k - 1)]; }
    static const QStringList& comboItems(int k); // the letters of lists 2..4
    // What the kind of puzzle switches: the topic list, the topic field over it, the letter lists.
    bool ComboBox1Enabled() const { return kind_ == Tavallinen; }
    bool Edit6Visible() const { return kind_ == Bonus; }
    bool lettersEnabled() const { return kind_ == Bonus; }
    // Grows with every change, so the window redraws only after one.
    quint64 revision() const { return revision_; }

    // The board as the game will lay it out, every letter turned, under the topic.
    void paintPreview(Board& board) const;

    // "&Lisää tehtävä..." of the main window: a fresh topic list, empty fields, the dialog shown.
    void Listehtv1Click();
    // Typing: letters become capitals (å, ä and ö too) and the field keeps its length.
    void setEdit(int k, const QString& text);
    void RadioGroup1Click(int index);
    void setComboIndex(int k, int index);
    void BitBtn1Click(); // OK: checks, builds and appends the puzzle
    void BitBtn2Click(); // "Peruuta", and the close box: nothing is saved
    void korvaa();       // the spaces of the rows and the answer become "_"

private:
    std::optional<QString> saveRegular(); // the record saved
    bool saveBonus();
    bool save(const QString& path, const QString& record, bool bonus);
    std::array<QString, 4> rows() const;
    QString chosenTopic() const;
    void changed() { ++revision_; }

    Messages& dialogs_;
    bool visible_ = false;
    int kind_ = Tavallinen;
    std::array<QString, 6> edits_;
    QStringList topics_;
    std::array<int, 4> combos_{-1, -1, -1, -1};
    quint64 revision_ = 0;
};

} // namespace kp
