#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace LocalServer {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that a kill leaves the old contents or the new. Only its owner may read it.
void WritePrivateFile(const std::filesystem::path& file, std::string_view contents);

/// Makes the folder, for its owner alone, unless it exists.
void MakePrivateFolder(const std::filesystem::path& folder);

} // namespace LocalServer
