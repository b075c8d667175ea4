/*
 * Copies the good puzzle folder into a temporary directory, so that a test can append to,
 * overwrite or delete one file there and then run the checker on the broken copy. The
 * QTemporaryDir member owns the copy and removes it along with the fixture.
 */
#include "CheckFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A failed ASSERT here returns only from this helper, not from the calling test, and the failure
// is still recorded.
void writeFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(mode)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

QString goodFixture()
{
    return QStringLiteral(KIEPURA_TEST_FIXTURES "/check/good");
}

CheckFixture::CheckFixture()
{
    const QDir source(goodFixture());
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = dir_.filePath(source.relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).path());
        EXPECT_TRUE(QFile::copy(from, to)) << to.toStdString();
    }
}

void CheckFixture::append(const QString& file, const QByteArray& bytes) const
{
    writeFile(dir_.filePath(file), bytes, QIODevice::Append);
}

void CheckFixture::write(const QString& file, const QByteArray& bytes) const
{
    writeFile(dir_.filePath(file), bytes, QIODevice::WriteOnly);
}

void CheckFixture::remove(const QString& file) const
{
    EXPECT_TRUE(QFile::remove(dir_.filePath(file))) << file.toStdString();
}
