#pragma once

#include <string>
#include <string_view>

/// Base64 with the standard alphabet and padding. Bytes are held in strings.
namespace Platform::Base64 {

std::string Encode(std::string_view bytes);

/// Throws std::invalid_argument when the text is not Base64.
std::string Decode(std::string_view text);

} // namespace Platform::Base64
