/*
 * Holds named colours as compile-time constants and maps a bike's grade to one of them, so that a
 * change here reaches the code that uses the name.
 */
#pragma once

#include "platform/math/Color.h"

#include <string_view>

/// The colours that every screen and model shares.
namespace Tessaro::Art::Palette {

using Platform::Color;

inline constexpr Color Ink = Color::Hex(0x171A2E);
inline constexpr Color Panel = Color::Hex(0x262B4A);
inline constexpr Color Paper = Color::Hex(0xFFF8EC);
inline constexpr Color Gold = Color::Hex(0xFFC629);
inline constexpr Color Hot = Color::Hex(0xFF4F5E);
inline constexpr Color Cool = Color::Hex(0x2BD4F0);
inline constexpr Color Health = Color::Hex(0x57E389);
inline constexpr Color Violet = Color::Hex(0xB07CFF);
inline constexpr Color Slate = Color::Hex(0x9AA3C2);
inline constexpr Color Orange = Color::Hex(0xFF8A2B);
inline constexpr Color Steel = Color::Hex(0xCBD3E6);
inline constexpr Color Rubber = Color::Hex(0x23263A);
inline constexpr Color White = Color::Hex(0xFFFFFF);

/// The colour of a bike grade, "C" to "SS".
constexpr Color OfGrade(std::string_view grade) {
    // Whole strings are compared in turn: "S" fails the test for "SS" and gets Violet. "C" has no
    // test of its own and falls through to Slate, as does an unknown or empty grade.
    return grade == "SS" ? Gold : grade == "S" ? Violet : grade == "A" ? Cool : grade == "B" ? Health : Slate;
}

} // namespace Tessaro::Art::Palette
