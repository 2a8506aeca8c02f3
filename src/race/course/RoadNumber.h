#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Tessaro {

/// The two digits that end a map's id ("ROAD0107") or name ("ROAD07"); nothing when it ends otherwise.
inline std::optional<int> RoadNumberOf(std::string_view map) {
    constexpr std::size_t Digits = 2;
    if (map.size() <= Digits) return std::nullopt;
    const char* end = map.data() + map.size();
    unsigned number = 0;
    if (std::from_chars(end - Digits, end, number).ptr != end) return std::nullopt;
    return static_cast<int>(number);
}

} // namespace Tessaro
