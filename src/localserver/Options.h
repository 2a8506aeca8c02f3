#pragma once

#include "localserver/rules/Time.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace LocalServer {

struct Options {
    /// Holds the accounts, the certificate and the notices. It is made when missing.
    std::filesystem::path dataFolder;
    /// The "server" folder of the built content.
    std::filesystem::path contentFolder;
    /// 0 takes the port of the last run if it is free, so that addresses stay the same, and otherwise any free one.
    int port = 0;
    /// The text whose first 16 bytes encrypt login keys; the game must have the same.
    std::string apiKey = "0123456789abcdef";
    /// The wall clock, called on the server's threads. The system's, when empty.
    std::function<Millis()> clock;
    /// Decides boxes, offers and enhancing; never tokens or keys. Drawn at random, when absent.
    std::optional<std::uint64_t> seed;
    /// Told of internal errors, on the server's threads. They go to the standard error stream, when empty.
    std::function<void(const std::string&)> onError;
};

} // namespace LocalServer
