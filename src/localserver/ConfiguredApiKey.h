#pragma once

#include <string>

namespace LocalServer {

/// The key text that this build was configured with, for the server that runs alone; see cmake/Settings.cmake.
std::string ConfiguredApiKey();

} // namespace LocalServer
