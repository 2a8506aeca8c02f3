/*
 * Reads whole files, replaces files by way of a draft, and makes folders for their owner.
 */
#include "localserver/storage/Files.h"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace LocalServer {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

void WritePrivateFile(const fs::path& file, std::string_view contents) {
    // The draft lies in the same folder, as a rename can only replace a file within one file
    // system.
    const fs::path draft = fs::path(file) += ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The contents must reach the disk before the rename, or a power loss could leave an
    // incomplete file under the real name. A failure throws before the rename, so the old file
    // stays.
    const bool written = descriptor >= 0 &&
                         write(descriptor, contents.data(), contents.size()) == std::ssize(contents) &&
                         fsync(descriptor) == 0;
    if (descriptor >= 0) close(descriptor);
    if (!written) throw std::runtime_error("Cannot write " + file.string());
    fs::rename(draft, file);
}

void MakePrivateFolder(const fs::path& folder) {
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
}

} // namespace LocalServer
