/*
 * Starts from the executable, not the working directory: `/opt/game/bin/app` gives
 * `/opt/game/content`.
 */
#include "platform/storage/ContentFolder.h"

namespace Platform {

std::filesystem::path ContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

} // namespace Platform
