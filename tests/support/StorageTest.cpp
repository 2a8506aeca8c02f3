#include "StorageTest.h"

#include <csignal>
#include <cstdlib>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "skarvel-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

FullDisk::FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit nothing{0, _limit.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &nothing);
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &_limit);
}

} // namespace Testing
