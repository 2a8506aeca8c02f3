#pragma once

#include "localserver/Server.h"
#include "platform/core/System.h"

namespace Tessaro {

/// Keeps the local server running for as long as the engine does.
class LocalServerHost : public Platform::System {
public:
    explicit LocalServerHost(LocalServer::Options options) : _options(std::move(options)) { Restart(); }

    LocalServer::Server& Server() { return *_server; }
    /// Stops the server and starts it again on its data, at the same address if that is still free.
    void Restart() { _server.emplace(_options); }

private:
    LocalServer::Options _options;
    std::optional<LocalServer::Server> _server;
};

} // namespace Tessaro
