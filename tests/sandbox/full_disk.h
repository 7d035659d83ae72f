// Makes writes fail part of the way, as on a full disk.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace korva::test {

// While it lives, no file that this process writes can grow beyond the size.
class FullDisk {
public:
    explicit FullDisk(rlim_t size)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{size, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

} // namespace korva::test
