#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace zelmo {

/// While it lives, no file of this process can grow beyond so many bytes: a write past that fails, as it does
/// on a disk that is full. Smaller files are written as usual.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limited{static_cast<rlim_t>(bytes), before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
        signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    }

    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signalBefore);
    }

    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
    void (*signalBefore)(int) = SIG_DFL;
};

} // namespace zelmo
