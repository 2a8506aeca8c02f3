#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Platform {

namespace Detail {

inline constexpr int NamedValueLimit = 100;

template <auto Value>
constexpr std::string_view NameOf() {
    // The compiler writes "... [with auto Value = Scope::Name; ...", or "= (Scope)7" for a value without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.rfind(':') + 1);
    return text.find(')') == std::string_view::npos ? text : std::string_view{};
}

template <class Enum, int... Values>
constexpr auto NamesOf(std::integer_sequence<int, Values...>) {
    return std::array{NameOf<static_cast<Enum>(Values)>()...};
}

template <class Enum>
inline constexpr auto Names = NamesOf<Enum>(std::make_integer_sequence<int, NamedValueLimit>{});

} // namespace Detail

/// The member's name, for an `enum class` with values in 0..99; empty for a value that has none.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < Detail::NamedValueLimit ? Detail::Names<Enum>[index] : std::string_view{};
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (int index = 0; index < Detail::NamedValueLimit && !name.empty(); ++index)
        if (Detail::Names<Enum>[index] == name) return static_cast<Enum>(index);
    return std::nullopt;
}

} // namespace Platform
