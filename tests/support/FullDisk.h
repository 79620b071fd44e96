#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace test {

/// Files can grow by no byte while it lasts, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_usual);
        _handler = signal(SIGXFSZ, SIG_IGN);
        const rlimit full{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_usual);
        signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _usual{};
    sighandler_t _handler{};
};

}  // namespace test
