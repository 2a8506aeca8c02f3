#pragma once

/// The records that travel between the game and its server. They are plain structs whose field names are the JSON keys,
/// grouped in one namespace for each area of the API. Points in time are milliseconds since 1970 UTC. A key that a
/// reply lacks leaves its field at the default, so a field is optional only where "absent" means something of its own.
/// The JSON mapping lies with the sender, in server/api/Wire.h.

#include <optional>
#include <string>

namespace Tessaro::Network::Model {

/// The envelope codes that mean more than a plain failure.
namespace ResponseCode {
constexpr int Success = 0;
constexpr int SignedOut = 501;
constexpr int NicknameTaken = 502;
constexpr int NicknameRefused = 503;
} // namespace ResponseCode

struct EmptyCodeResponse {
    int code = 0;
    std::optional<std::string> message;
};

template <typename T>
struct CodeResponse : EmptyCodeResponse {
    std::optional<T> result; ///< Meaningful with code 0.
};

} // namespace Tessaro::Network::Model
