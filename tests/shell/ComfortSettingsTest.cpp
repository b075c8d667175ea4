#include "shell/ComfortSettings.h"
#include "support/FakeHost.h"
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kp;
using namespace kp::test;

namespace {
struct Store {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("Kiepura 2001.ini"));

    void write(const QByteArray& text) const
    {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(text);
    }
    QString value(const QString& key) const { return QSettings(file, QSettings::IniFormat).value(key).toString(); }
};
} // namespace

// The window's size and the unhurried pace live beside the ranking and the other two settings:
// chosen in the menu, kept at close, back at the next start.
TEST(ComfortSettings, theSizeAndTheUnhurriedPaceSurviveToTheNextStart)
{
    Store store;
    {
        FakeHost host(1, store.file);
        Game& g = host.game();
        EXPECT_EQ(g.form1().Koko1, 0) << "by default the window fits the screen";
        EXPECT_FALSE(g.form1().Kiireeton1.checked) << "the unhurried pace is off by default";
        g.KokoClick(150);
        g.Kiireeton1Click();
        EXPECT_EQ(host.messages, QStringList{QStringLiteral("Uusi koko tulee voimaan, kun Kiepura käynnistetään seuraavan kerran.")});
        g.KokoClick(150);
        EXPECT_EQ(host.messages.size(), 1) << "choosing the size already chosen says nothing";
        g.FormClose();
    }
    EXPECT_EQ(store.value(QStringLiteral("Size")), QStringLiteral("150"));
    EXPECT_EQ(store.value(QStringLiteral("Unhurried")), QStringLiteral("1"));
    EXPECT_EQ(store.value(QStringLiteral("Days")), QStringLiteral("30")) << "the other settings are there as before";
    FakeHost again(1, store.file);
    EXPECT_EQ(again.game().form1().Koko1, 150);
    EXPECT_TRUE(again.game().form1().Kiireeton1.checked);
    EXPECT_EQ(readComfort(store.file).size, 150) << "what the program reads before its window opens";
}

// An older store has neither value, and a hand-edited one may hold anything: the defaults then,
// without a word, and any spelling of a name finds its value.
TEST(ComfortSettings, missingOrStrangeValuesGiveTheDefaults)
{
    const struct {
        const char* text;
        int size;
        bool unhurried;
    } cases[] = {
        {"[General]\nDays=30\n", 0, false},
        {"[General]\nSize=170\nUnhurried=x\n", 0, false}, // not a step of 25
        {"[General]\nSize=1025\n", 0, false},               // beyond the largest size
        {"[General]\nSize=175\n", 175, false},
        {"[General]\nsize=200\nUNHURRIED=1\n", 200, true},
        {"[General]\nSize=100\nUnhurried=0\n", 100, false},
    };
    for (const auto& c : cases) {
        Store store;
        store.write(c.text);
        const ComfortSettings read = readComfort(store.file);
        EXPECT_EQ(read.size, c.size) << c.text;
        EXPECT_EQ(read.unhurried, c.unhurried) << c.text;
    }
    EXPECT_EQ(readComfort(QString()).size, 0);
}

TEST(ComfortSettings, aChangedValueIsWrittenUnderTheSpellingTheStoreAlreadyUses)
{
    Store store;
    store.write("[General]\nDays=30\nLastday=2026-12-15\nsize=200\n");
    {
        FakeHost host(1, store.file);
        host.game().KokoClick(100);
        host.game().FormClose();
    }
    const QStringList keys = QSettings(store.file, QSettings::IniFormat).allKeys();
    EXPECT_TRUE(keys.contains(QStringLiteral("size")));
    EXPECT_FALSE(keys.contains(QStringLiteral("Size")));
    EXPECT_EQ(readComfort(store.file).size, 100);
}
