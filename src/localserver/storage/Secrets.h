#pragma once

#include <string>
#include <string_view>

namespace LocalServer {

/// 192 bits from the system's generator, never the seeded one, in hexadecimal: unguessable and safe in a cookie.
std::string NewSecret();

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view text);

} // namespace LocalServer
