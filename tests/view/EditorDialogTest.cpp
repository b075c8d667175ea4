#include "game/view/GameWindows.h"
#include "game/view/TForm1.h"
#include "puzzles/PuzzleEditor.h"
#include "puzzles/view/TForm4.h"
#include "shell/Links.h"
#include "shell/view/PageOpener.h"
#include "shell/view/TForm5.h"
#include "stage/RevealWalk.h"
#include "support/Fixtures.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;
using namespace Qt::StringLiterals;

namespace {

const QByteArray Animals = "_________________HIIRI______________________________HIIRI\r\n";

// Each character as a key press carrying its text, as a keyboard sends it (ä too).
void typeInto(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

void key(QWidget* w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

QByteArray bytesOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMessageBox* shownMessage()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

// The real windows over a data folder with two topics, the editor opened from the menu.
struct EditorWindow {
    EditorWindow()
    {
        data.write(u"Aiheet.txt"_s, "Kasvit\r\nEl\xE4imet\r\n");
        data.write(u"Tehtavat/Kasvit.txt"_s, QByteArray());
        data.write(u"Tehtavat/Eläimet.txt"_s, Animals);
        data.write(u"Tehtavat/bonus.txt"_s, QByteArray());
        windows.form1().show();
        for (int k = 0; k < 50 && !windows.form1().findChild<QDialog*>(u"Form7"_s); ++k)
            QCoreApplication::processEvents(); // painted: the game's messages may open
        windows.form1().findChild<QAction*>(u"Listehtv1"_s)->trigger();
        form = windows.form1().findChild<TForm4*>(u"Form4"_s);
    }
    // Presses OK; the message it brings is read and closed from within its wait, a question
    // answered with `button`.
    QString pressOk(QMessageBox::StandardButton button = QMessageBox::No)
    {
        QString text;
        QTimer::singleShot(0, [&] {
            if (QMessageBox* box = shownMessage()) {
                text = box->text();
                if (QAbstractButton* b = box->button(button))
                    b->click();
                else
                    box->accept();
            }
        });
        key(form->field(5), Qt::Key_Return);
        for (int k = 0; k < 5; ++k)
            QCoreApplication::processEvents();
        return text;
    }
    DataDir data;
    GameWindows windows;
    TForm4* form = nullptr;
};

} // namespace

// Typed key by key as a person would: capitals, rows of at most 13, a topic picked with the
// keyboard, and Enter in the answer saves.
TEST(EditorDialog, aPuzzleTypedIntoTheDialogIsSavedByEnter)
{
    EditorWindow w;
    ASSERT_NE(w.form, nullptr);
    ASSERT_TRUE(w.form->isVisible());
    typeInto(w.form->field(1), u"kissa ja koira ja"_s);
    EXPECT_EQ(w.form->field(1)->text(), u"KISSA JA KOIR"_s);
    w.form->field(1)->selectAll();
    QTest::keyClick(w.form->field(1), Qt::Key_Backspace); // the row emptied again
    typeInto(w.form->field(2), u"pääsky"_s);
    EXPECT_EQ(w.form->field(2)->text(), u"PÄÄSKY"_s);
    typeInto(w.form->field(5), u"pääsky"_s);
    QTest::keyClick(w.form->list(1), Qt::Key_Down);
    QTest::keyClick(w.form->list(1), Qt::Key_Down);
    EXPECT_EQ(w.windows.game().form4().comboIndex(1), 1);

    EXPECT_EQ(w.pressOk(QMessageBox::Yes),
              u"Tehtävä lisätty onnistuneesti.\n\nPelataanko se heti yhden tehtävän pelinä (1 Tehtävä)?"_s);
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_EQ(bytesOf(u"Tehtavat/Eläimet.txt"_s),
              Animals + "_________________P\xC4\xC4SKY_____________________________P\xC4\xC4SKY\r\n");
    // "Kyllä": the puzzle just saved is on the board, a game of one puzzle under way.
    const Game& g = w.windows.game();
    EXPECT_EQ(g.state().gametype, GameType::Single);
    EXPECT_EQ(g.walk().board().banner(), u"Eläimet"_s);
    EXPECT_EQ(g.state().Memo1.join(QString()).mid(BoardCells), u"PÄÄSKY"_s);
    EXPECT_EQ(g.state().player, 1);
}

// The longest answer a record holds (52 characters, the widest capitals) is seen whole in the
// answer field: nothing scrolled out of sight, the field within the dialog and under the preview.
TEST(EditorDialog, theLongestAnswerIsSeenWholeInTheAnswerField)
{
    EditorWindow w;
    QLineEdit* answer = w.form->field(5);
    typeInto(answer, QString(60, u'w'));
    ASSERT_EQ(answer->text().size(), 52);
    answer->setCursorPosition(0);
    const QFontMetricsF metrics(answer->font());
    const QRect room = answer->contentsRect().adjusted(2, 0, -2, 0); // the field's own text margins
    EXPECT_LE(metrics.horizontalAdvance(answer->text()), room.width());
    EXPECT_GE(answer->font().pixelSize(), 12) << "still big enough to read";
    EXPECT_LE(answer->geometry().right(), w.form->width() - 1);
    const QWidget* preview = w.form->findChild<QWidget*>(u"Preview"_s);
    ASSERT_TRUE(preview);
    EXPECT_FALSE(answer->geometry().intersects(preview->geometry()));
}

TEST(EditorDialog, bonusSwitchesTheTopicFieldAndTheLetterLists)
{
    EditorWindow w;
    QComboBox* topics = w.form->list(1);
    EXPECT_TRUE(topics->isEnabled());
    EXPECT_FALSE(w.form->field(6)->isVisible());
    EXPECT_FALSE(w.form->list(2)->isEnabled());
    QAbstractButton* bonus = w.form->findChild<QAbstractButton*>(u"Bonus"_s);
    ASSERT_NE(bonus, nullptr);
    QTest::mouseClick(bonus, Qt::LeftButton);
    EXPECT_FALSE(topics->isEnabled());
    EXPECT_TRUE(w.form->field(6)->isVisible());
    for (int k = 2; k <= 4; ++k)
        EXPECT_TRUE(w.form->list(k)->isEnabled()) << k;
}

// A refused save leaves the dialog open with what was typed, its spaces shown as "_"; while
// the message is up, the editor takes no click.
TEST(EditorDialog, aRefusedSaveKeepsTheDialogAndTakesNoClickUnderItsMessage)
{
    EditorWindow w;
    typeInto(w.form->field(2), u"kissa ja"_s);
    typeInto(w.form->field(5), u"kissa ja"_s);
    // Every message that shows is counted; under the first, OK is clicked once more before the
    // messages are closed.
    QSet<QMessageBox*> messages;
    bool clicked = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QMessageBox* box = shownMessage();
        if (!box)
            return;
        messages.insert(box);
        if (!std::exchange(clicked, true)) {
            QTimer::singleShot(0, [&] { QTest::mouseClick(w.form->findChild<QAbstractButton*>(u"BitBtn1"_s), Qt::LeftButton); });
            return;
        }
        box->accept();
    });
    closer.start(0);
    QTest::mouseClick(w.form->findChild<QAbstractButton*>(u"BitBtn1"_s), Qt::LeftButton);
    for (int k = 0; k < 20 && shownMessage(); ++k)
        QCoreApplication::processEvents();
    closer.stop();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(w.form->isVisible());
    EXPECT_EQ(w.form->field(2)->text(), u"KISSA_JA"_s);
    EXPECT_EQ(w.form->field(5)->text(), u"KISSA_JA"_s);
    EXPECT_EQ(bytesOf(u"Tehtavat/Eläimet.txt"_s), Animals);
}

TEST(EditorDialog, escapeAndTheCloseBoxSaveNothing)
{
    EditorWindow w;
    typeInto(w.form->field(5), u"hiiri"_s);
    key(w.form->field(5), Qt::Key_Escape);
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_FALSE(w.windows.game().form4().visible());

    w.windows.form1().findChild<QAction*>(u"Listehtv1"_s)->trigger();
    ASSERT_TRUE(w.form->isVisible());
    EXPECT_TRUE(w.form->field(5)->text().isEmpty()) << "opened again, the fields are empty";
    w.form->close();
    EXPECT_FALSE(w.windows.game().form4().visible());
    EXPECT_EQ(bytesOf(u"Tehtavat/Eläimet.txt"_s), Animals);
}

// The small board shows the typed letters on white tiles where the game will put them.
TEST(EditorDialog, thePreviewLaysTheRowsOutAsTheGameWill)
{
    EditorWindow w;
    typeInto(w.form->field(2), u"i"_s);
    QWidget* preview = w.form->findChild<QWidget*>(u"Preview"_s);
    ASSERT_NE(preview, nullptr);
    const QImage image = preview->grab().toImage();
    const auto centre = [&](int cell) {
        const QRectF r = cellRect(cell);
        const qreal sx = qreal(image.width()) / BoardSize.width(), sy = qreal(image.height()) / BoardSize.height();
        return image.pixelColor(int((r.left() + 3) * sx), int((r.top() + 3) * sy));
    };
    EXPECT_EQ(centre(13 + 6), QColor(Qt::white)) << "the I, centred on row 2";
    EXPECT_EQ(centre(13 + 5), QColor(Qt::blue)) << "no tile beside it";
}

TEST(AboutDialog, theLogoAndTheCreditLinesOpenTheirPagesAndTheVersionIsShown)
{
    QWidget parent;
    QStringList opened;
    TForm5 about(&parent, [&](const QString& page) { opened << page; });
    about.show();
    EXPECT_EQ(about.findChild<QLabel*>(u"Label2"_s)->text(), u"Ver:1.3"_s);
    for (const char* name : {"Image1", "Label3", "Label4"})
        QTest::mouseClick(about.findChild<QLabel*>(QString::fromLatin1(name)), Qt::LeftButton);
    EXPECT_EQ(opened, (QStringList{makerPage(), QString::fromUtf16(Credits[0].page), QString::fromUtf16(Credits[1].page)}));
    EXPECT_TRUE(about.findChild<QLabel*>(u"Image1"_s)->toolTip().endsWith(u"/sivut/kuurasoft.html"_s));
}

TEST(Pages, aPageThatCannotBeOpenedIsNamedInTheMessage)
{
    DataDir data;
    data.write(u"sivu.html"_s, "<p>Hei</p>");
    QList<QUrl> asked;
    const auto desktop = [&](bool opens) {
        return [&asked, opens](const QUrl& url) {
            asked << url;
            return opens;
        };
    };
    EXPECT_EQ(openPage(u"sivu.html"_s, desktop(true)), QString());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QUrl::fromLocalFile(data.path() + u"/sivu.html"_s));
    EXPECT_EQ(openPage(u"sivu.html"_s, desktop(false)),
              u"Sivua \"sivu.html\" ei voitu avata: työpöydällä ei ole ohjelmaa, joka näyttäisi sen."_s);
    EXPECT_EQ(openPage(u"puuttuu.html"_s, desktop(true)), u"Sivua \"puuttuu.html\" ei voitu avata: tiedostoa ei ole."_s);
    EXPECT_EQ(asked.size(), 2) << "a missing page is not handed to the desktop";
}

// Every page the game links to is in the data folder it ships.
TEST(Pages, theLinkedPagesComeWithTheGame)
{
    QStringList pages{makerPage()};
    for (const Credit& c : Credits)
        pages << QString::fromUtf16(c.page);
    for (const QString& page : pages)
        EXPECT_TRUE(QFile::exists(QStringLiteral(KIEPURA_SOURCE_DATA "/") + page)) << page.toStdString();
}
