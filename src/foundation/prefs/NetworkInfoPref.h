#pragma once

#include <optional>
#include <string>

namespace Tessaro::Model::Pref {

/// What the game needs to reach its server and to be known there. The key and the tokens must stay out of the log.
class NetworkInfoPref {
public:
    /// The server's address, ending in "/"; request paths are appended to it.
    static std::string BaseURL();

    /// The key of the last prepare step, or the one built into the game.
    static std::string GetLoginKey();
    static void SetLoginKey(const std::string& key);

    /// The cookie of every request after sign-in.
    static std::optional<std::string> GetReqToken();
    static void SetReqToken(const std::string& token);

    static std::string GetPushToken();
    static void SetPushToken(const std::string& token);
};

} // namespace Tessaro::Model::Pref

namespace Tessaro {
using Model::Pref::NetworkInfoPref;
}
