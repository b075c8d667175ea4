#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A copy of the sound puzzle folder tests/fixtures/check/good in a temporary folder, to be
// broken one way at a time.
class CheckFixture {
public:
    CheckFixture();
    QString folder() const { return dir_.path(); }
    void append(const QString& file, const QByteArray& bytes) const;
    void write(const QString& file, const QByteArray& bytes) const;
    void remove(const QString& file) const;

private:
    QTemporaryDir dir_;
};

QString goodFixture();
