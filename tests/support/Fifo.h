#pragma once
#include <QFile>
#include <QString>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kp::test {

// A FIFO where a file should be. Should a reader ever wait on it, a writer opens and closes it at
// once, so the reader sees an empty file and its test fails instead of hanging.
class Fifo {
public:
    explicit Fifo(const QString& path) : path_(QFile::encodeName(path))
    {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        writer_ = std::thread([this] {
            while (!stop_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::yield();
            }
        });
    }
    ~Fifo()
    {
        stop_ = true;
        writer_.join();
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;
    bool made() const { return made_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};

} // namespace kp::test
