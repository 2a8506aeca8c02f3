#pragma once

#include "platform/core/EnumName.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

namespace Platform {

/// One value for Format. Booleans print as "True" and "False", enumerations by name.
struct FormatArgument {
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<std::int64_t>(number)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum member) : value(EnumName(member)) {
        if (EnumName(member).empty()) value = static_cast<std::int64_t>(member);
    }

    std::variant<std::string_view, std::int64_t, float, double> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the places of `pattern`: `{0}`; `{0:D2}` and `{0:00}` (leading zeros); `{0:N0}` (thousands); `{0:0.00}`,
/// `{0:0.##}` and `{0:F2}` (decimals); `{{` and `}}`. Independent of the locale; halves round away from zero. Arguments
/// are never read as patterns. Throws std::invalid_argument for a place that cannot be filled.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

} // namespace Platform
