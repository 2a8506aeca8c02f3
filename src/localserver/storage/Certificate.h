#pragma once

#include <filesystem>
#include <string>

namespace LocalServer {

/// The server's self-signed certificate for 127.0.0.1 and localhost.
struct Certificate {
    std::filesystem::path file;
    std::filesystem::path keyFile;
    std::string pem;

    /// Uses the pair in `folder`, or makes a new one when it is missing, damaged or out of date.
    static Certificate LoadOrCreate(const std::filesystem::path& folder);
};

} // namespace LocalServer
