#pragma once

// Storage: everything the game keeps between runs lies in one folder that only its owner can read. `DataFolder` owns
// that folder and the lock on it, `Preferences` keeps small typed values in it, and `Database` maps plain row structs
// to SQLite tables.

#include "platform/core/System.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

/// A failure of the disk or of a stored file. The text is fit to be shown to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder of the player's data, locked against other games for as long as this object lives.
class DataFolder : public System {
public:
    /// `$XDG_DATA_HOME/name`, or `~/.local/share/name` where that variable is not set.
    static std::filesystem::path DefaultPath(std::string_view name);

    /// Creates the folder if need be. Throws `StorageError` when it cannot, or when another game is using it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder() override;

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path PathOf(std::string_view name) const { return _path / name; }

    /// The bytes of a file, or nothing when there is no such file. Throws `StorageError` when it cannot be read.
    std::optional<std::string> Read(std::string_view name) const;

    /// Replaces a file as a whole: after a crash or a `StorageError` it holds the old bytes or the new, never a mix.
    void Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path _path;
    int _lock = -1;
};

} // namespace Platform
