#pragma once

#include <array>
#include <string_view>

namespace Tessaro {
namespace Constants {

/// The interface languages; only `kor` and `eng` have string tables.
enum class LanguagesType { kor, eng, jpn, cn1, cn2 };

/// The member's name, which is also the suffix of sprites that exist once per language.
constexpr std::string_view ToString(LanguagesType language) {
    constexpr std::array<std::string_view, 5> Names{"kor", "eng", "jpn", "cn1", "cn2"};
    const auto index = static_cast<size_t>(language);
    return index < Names.size() ? Names[index] : "unknown";
}

} // namespace Constants

using Constants::LanguagesType;

} // namespace Tessaro
