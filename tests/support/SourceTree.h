#pragma once

#include <filesystem>

namespace Testing {

/// The project's own folder, for the tests that check what the code asks of the content.
std::filesystem::path SourceTree();

} // namespace Testing
