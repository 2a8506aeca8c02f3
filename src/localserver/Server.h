#pragma once

/// The game server that runs on the player's own machine. It keeps the accounts and decides everything that is bought,
/// drawn or won, by the figures in content/server. `Server` listens on loopback over TLS and hands each request to
/// `Dispatch`, which runs one handler of endpoints/ in one transaction; handlers translate between JSON and the rules
/// in rules/, and storage/ holds what lies in the data folder. Times are milliseconds since 1970 UTC. The game runs it
/// in its own process; the program skarvel-server runs the same class alone.

#include "localserver/Operator.h"
#include "localserver/Options.h"

#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace LocalServer {

class Server {
public:
    /// Answers requests, on threads of its own, from the moment it returns. Throws when it cannot.
    explicit Server(Options options);
    /// Finishes the requests under way.
    ~Server();

    /// "https://127.0.0.1:PORT/"
    const std::string& BaseAddress() const;
    /// The certificate that a client has to trust.
    const std::string& CertificatePem() const { return _certificatePem; }

    Operator Operate() { return Operator(*_realm); }

private:
    void AddRoutes();
    int Bind();
    void Listen();

    std::unique_ptr<Realm> _realm;
    std::string _certificatePem;
    std::unique_ptr<httplib::SSLServer> _http;
    std::jthread _listener;
};

} // namespace LocalServer
