#pragma once

/// The kit's measures, in canvas units.
namespace Tessaro::Art::Kit {

inline constexpr float Margin = 24;
inline constexpr float Spacing = 16;
/// Between the margins of the reference canvas.
inline constexpr float ContentWidth = 750 - 2 * Margin;
/// The least that a finger should have to hit.
inline constexpr float TouchSize = 80;
inline constexpr float SmallestText = 24;

inline constexpr float InkBorder = 5;
/// The darker lower edge of what can be pressed.
inline constexpr float Lip = 12;
/// How far slabs and display text lean for each unit of height.
inline constexpr float Slant = 0.14f;
inline constexpr float TextSlant = 0.18f;

/// The sort orders of canvases.
namespace Order {
inline constexpr int Screens = 0;
inline constexpr int Goods = 50;
inline constexpr int Popups = 100;
inline constexpr int Tutorial = 200;
inline constexpr int RewardBox = 250;
inline constexpr int Messages = 300;
inline constexpr int Spinner = 400;
} // namespace Order

} // namespace Tessaro::Art::Kit
