/*
 * Lowers only the soft file size limit, so that the destructor can raise it again.
 */
#include "StorageTest.h"

#include <csignal>
#include <cstdlib>

namespace Testing {

FullDisk::FullDisk() {
    // Otherwise a write over the limit would kill the process instead of failing.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit nothing{0, _limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &nothing);
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &_limit);
}

} // namespace Testing
