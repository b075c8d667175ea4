#pragma once
#include "host/ScriptedHost.h"
#include <QDir>
#include <QTemporaryDir>

namespace kp::test {

using FakeHost = ScriptedHost;

// A data folder of the test's own, made the current directory for the test's lifetime.
class DataDir {
public:
    DataDir();
    ~DataDir();
    QString path() const { return dir_.path(); }
    void write(const QString& name, const QByteArray& bytes) const;
    void writeLines(const QString& name, const QStringList& lines) const; // Windows-1252, CR LF

private:
    QTemporaryDir dir_;
    QString previous_;
};

// A record laid out by rows: rows[k] is the text of board row k (already centred or empty).
QString record(const QStringList& rows, const QString& answer);

} // namespace kp::test
