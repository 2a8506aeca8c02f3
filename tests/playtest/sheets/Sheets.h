#pragma once

#include <filesystem>

namespace Playtest {

// Each writes its contact sheets into a folder, from a running game.

/// Bikes, helmets, faces, and every rider in every pose.
void WriteRiderSheets(const std::filesystem::path& folder);

} // namespace Playtest
