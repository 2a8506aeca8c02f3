#pragma once

#include "foundation/Prelude.h"
#include "platform/net/HttpClient.h"

namespace Tessaro::Network {

/// Posts JSON to the game server. It keeps no queue and never retries; the outcome arrives only through the callback.
class ApiSender {
public:
    static constexpr const char* ContentType = "Content-Type: application/json; charset=UTF-8";

    /// Sends with the stored request token as cookie, and "{}" when there is no `data`. Without a token it sends
    /// nothing and never calls back. Offline, it calls back with a missing response before it returns.
    static void Send(Owner owner, std::string_view apiName, const std::optional<std::string>& data,
                     HttpClient::Handler callback);

    /// For the operations that come before signing in.
    static void SendWithoutReqToken(Owner owner, std::string_view apiName, const std::string& data,
                                    HttpClient::Handler callback);

    /// Writes a debug line, with its credentials masked.
    static void LogTraffic(const std::string& line);
};

} // namespace Tessaro::Network
