#pragma once

#include <string>
#include <string_view>

namespace Tessaro::Network {

/// A text made fit for the log. It hides the value of every JSON key that holds a token, a key or a provider id, even
/// where the text is cut short, and the stored credentials wherever else they appear.
std::string MaskCredentials(std::string text);

/// False for an empty text, and for one that would break out of a cookie's value.
bool IsCookieSafe(std::string_view token);

} // namespace Tessaro::Network
