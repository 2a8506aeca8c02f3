#pragma once

namespace Tessaro {

/// How the player signed in; `Error` reports an attempt that failed.
enum class LoginType { FB, GameCenter, Guest, Error };

} // namespace Tessaro
