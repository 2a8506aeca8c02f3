/*
 * Starts the server from the command line and keeps it running until SIGTERM or SIGINT arrives.
 * The arguments become Options, to which the content folder and the API key are added before the
 * server is built. The main thread then just waits for a signal, and the server is destroyed on
 * the way out. Bad usage and a failure while running give different exit codes.
 */
#include "localserver/Server.h"

#include "localserver/ConfiguredApiKey.h"
#include "platform/storage/ContentFolder.h"

#include <charconv>
#include <csignal>
#include <fmt/core.h>
#include <span>

namespace {

constexpr int UsageError = 2;

std::optional<int> ParsePort(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    // A number above 65535 sets the error, and a remainder, as in "80x", leaves the end short of
    // the text.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return port;
}

std::optional<LocalServer::Options> ParseArguments(std::span<char*> arguments) {
    LocalServer::Options options;
    // Takes a name and its value together, so a repeated option overrides the earlier one.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (name == "--data")
            options.dataFolder = arguments[1];
        else if (const auto port = ParsePort(arguments[1]); name == "--port" && port)
            options.port = *port;
        else
            return std::nullopt;
    }
    // A name without a value is left over here, as in "--data DIR --port". The data folder has no
    // default and must be given.
    if (!arguments.empty() || options.dataFolder.empty()) return std::nullopt;
    return options;
}

/// Threads inherit the mask, so this comes before the server starts any.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // sigwait needs the signals blocked; otherwise their default action would end the process
    // without running any destructors.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void ServeUntilStopped(LocalServer::Options options) {
    const sigset_t stopSignals = BlockStopSignals();
    options.contentFolder = Platform::ContentFolder() / "server";
    options.apiKey = LocalServer::ConfiguredApiKey();
    const LocalServer::Server server(std::move(options));
    fmt::print("listening on {}\n", server.BaseAddress());
    // Output to a pipe or file is buffered in full, so without this a program waiting for the
    // address would not see it while the server runs.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int count, char** arguments) {
    // Drops the program's own name, so that the rest can be read in pairs.
    const auto options = ParseArguments(std::span(arguments, static_cast<std::size_t>(count)).subspan(1));
    if (!options) {
        fmt::print(stderr, "usage: skarvel-server --data DIR [--port N]\n");
        return UsageError;
    }
    try {
        ServeUntilStopped(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "skarvel-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
