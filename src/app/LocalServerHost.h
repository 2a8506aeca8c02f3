#pragma once

#include "localserver/Server.h"
#include "platform/core/System.h"

namespace Tessaro {

/// Keeps the local server running for as long as the engine does.
struct LocalServerHost : Platform::System {
    explicit LocalServerHost(LocalServer::Options options) : server(std::move(options)) {}

    LocalServer::Server server;
};

} // namespace Tessaro
