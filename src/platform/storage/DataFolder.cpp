/*
 * Keeps named files in one folder that a single process may use at a time. The constructor makes
 * the folder private and locks it, and the destructor ends the lock by closing `_lock`. Read
 * returns a whole file; Write fills a draft and renames it over the old file, so an interrupted
 * write leaves the old content in place. Failures are thrown as StorageError.
 */
#include "platform/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// The default argument reads `errno` at the call, before building the message can change it.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw StorageError("Cannot " + std::string(action) + " " + path.string() + ": " +
                       std::generic_category().message(error));
}

/// An open file descriptor, or -1 with `errno` set.
class Descriptor {
public:
    // `O_CLOEXEC` keeps a started program from inheriting the descriptor, and with it the lock.
    Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(_number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }
    int Release() { return std::exchange(_number, -1); }

private:
    int _number;
};

bool WriteToDisk(const fs::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    // The bytes must reach the disk before the rename, or a power cut could leave the new name on
    // an unfinished file.
    return ::fdatasync(file.Number()) == 0;
}

} // namespace

fs::path DataFolder::DefaultPath(std::string_view name) {
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / name;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / name;
    throw StorageError("Cannot find a place for the game's data: neither XDG_DATA_HOME nor HOME is set");
}

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
    std::error_code error;
    fs::create_directories(_path, error);
    if (!error) fs::permissions(_path, fs::perms::owner_all, error);
    if (error) Fail("create", _path, error.value());

    // The lock is on the folder itself: it needs no space on the disk, and it ends with the process however that ends.
    Descriptor folder(_path, O_RDONLY | O_DIRECTORY);
    if (!folder.IsOpen()) Fail("open", _path);
    if (::flock(folder.Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) Fail("lock", _path);
        throw StorageError("The game is already running with the data in " + _path.string());
    }
    // Released last: a throw before this closes the descriptor through `folder`, since ~DataFolder
    // does not run after a failed constructor.
    _lock = folder.Release();
}

DataFolder::~DataFolder() {
    ::close(_lock);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const fs::path path = PathOf(name);
    const Descriptor file(path, O_RDONLY);
    // Only absence counts as no value; other errors throw, so an unreadable file is not taken for
    // a first run.
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen()) Fail("read", path);

    std::string bytes;
    std::array<char, 4096> block;
    while (const ssize_t count = ::read(file.Number(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

void DataFolder::Write(std::string_view name, std::string_view bytes) const {
    const fs::path path = PathOf(name);
    // The draft lies beside its target because `rename` cannot cross file systems.
    const fs::path draft = fs::path(path) += ".new";
    if (WriteToDisk(draft, bytes) && ::rename(draft.c_str(), path.c_str()) == 0) return;

    // Saved first, as `unlink` may change `errno`.
    const int error = errno;
    ::unlink(draft.c_str());
    Fail("write", path, error);
}

} // namespace Platform
