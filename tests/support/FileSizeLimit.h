#pragma once
#include <csignal>
#include <sys/resource.h>

namespace kp::test {

// A full disk for as long as it lives: no file of this process may grow beyond `bytes`, and a
// write past that fails (EFBIG) as it fails on a full disk (ENOSPC). The signal that would end
// the process instead is ignored, as it is in a process that saves.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*handler_)(int);
    rlimit old_{};
};

} // namespace kp::test
