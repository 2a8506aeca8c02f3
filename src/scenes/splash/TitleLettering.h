// Where the title's logo and its line stand: the title panel puts them there, and the sign-up's pop-ups keep clear.
#pragma once

namespace Tessaro::Scenes::TitleLettering {

/// The share of the screen's height at which its middle stands, whatever the screen's shape.
inline constexpr float Level = 0.83f;
inline constexpr float Width = 640;
inline constexpr float Height = 276;

} // namespace Tessaro::Scenes::TitleLettering
