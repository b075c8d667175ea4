#pragma once
// What the fuzz targets share: the input as bytes and as pieces, and a property check that
// stops the run with what broke.
#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                                                  \
    do {                                                                                                             \
        if (!(condition)) {                                                                                          \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", what, __FILE__, __LINE__);                       \
            std::abort();                                                                                            \
        }                                                                                                            \
    } while (false)

namespace kp::fuzz {

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input cut at each byte 0x00 into at most `count` pieces (the last takes the rest).
inline QList<QByteArray> pieces(const QByteArray& bytes, int count)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    while (out.size() + 1 < count) {
        const qsizetype end = bytes.indexOf('\0', start);
        if (end < 0)
            break;
        out.append(bytes.sliced(start, end - start));
        start = end + 1;
    }
    out.append(bytes.sliced(qMin(start, bytes.size())));
    while (out.size() < count)
        out.append(QByteArray());
    return out;
}

} // namespace kp::fuzz
