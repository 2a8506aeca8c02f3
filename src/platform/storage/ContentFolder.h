#pragma once

#include <filesystem>

namespace Platform {

/// The built content, which lies beside the folder of the running program. Needs no engine.
std::filesystem::path ContentFolder();

} // namespace Platform
