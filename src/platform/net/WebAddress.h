#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Where an http or https address leads.
struct WebOrigin {
    std::string host;
    std::string port;

    bool operator==(const WebOrigin&) const = default;
    bool IsLoopback() const { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }
};

/// Nothing unless the text is a well-formed http or https address.
std::optional<WebOrigin> OriginOf(std::string_view address);

/// The test that an address from outside must pass before it is opened or fetched.
inline bool IsWebAddress(std::string_view address) {
    return OriginOf(address).has_value();
}

} // namespace Platform
