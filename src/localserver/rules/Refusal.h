#pragma once

#include <stdexcept>
#include <string>

namespace LocalServer {

/// The envelope's code. The game tells only 501 to 503 apart from a plain failure.
enum class Code {
    Success = 0,
    BadRequest = 400,
    CannotAfford = 402,
    NotFound = 404,
    NotAllowed = 409,
    InternalError = 500,
    UnknownToken = 501, ///< Makes the game erase itself: only ever for a token that is missing or unknown.
    NicknameTaken = 502,
    NicknameRefused = 503,
};

/// Thrown to turn a request down. Its transaction is rolled back, so a rule may refuse at any point.
struct Refusal : std::runtime_error {
    Refusal(Code code, const std::string& message) : std::runtime_error(message), code(code) {}

    Code code;
};

inline void Require(bool holds, Code code, const char* message) {
    if (!holds) throw Refusal(code, message);
}

} // namespace LocalServer
