#pragma once

#include <cstddef>
#include <string_view>

/// Constants and enumerations of the race courses. They lie in the foundation because the audio player picks its
/// music by theme and map type.
namespace Tessaro::MapConstants {

// Names of marker objects.
inline constexpr std::string_view CENTER = "Center";
inline constexpr std::string_view LEFT = "Left";
inline constexpr std::string_view RIGHT = "Right";
inline constexpr std::string_view IN = "In";
inline constexpr std::string_view GROUPS = "MapBlockGroups";

/// Metres between the checkpoints of a challenge course.
inline constexpr float CHECK_POINT_DISTANCE = 200.0f;
/// Height of coins above the road, in metres.
inline constexpr float GOLD_Y = 0.5f;
/// Half the width of the road that items may use, in metres.
inline constexpr float ROAD_MAX_WIDTH_ONE_SIDE = 3.5f;
/// Metres between two points of a centre line, and between two distance triggers.
inline constexpr float PathUnitLength = 2.5f;

/// The themes "t001", "t002" and "t003".
enum class THEME { HUMMINGBIRD, ZEPHYROS, GHOST };
inline constexpr std::size_t ThemeCount = 3;
inline constexpr THEME Themes[ThemeCount] = {THEME::HUMMINGBIRD, THEME::ZEPHYROS, THEME::GHOST};

enum class MAP_TYPE { ROAD, CHALLENGE, TUTORIAL, INVALID };

enum class OBSTACLE_TYPE { SIGN, TIRE, CONE, AUTOBIKE, DRUM, BARRICADE, CAR, CONTAINERBOX, FOODTRUCK };
inline constexpr std::size_t ObstacleTypeCount = 9;

/// The theme's place in per-theme arrays.
constexpr std::size_t IndexOf(THEME theme) {
    return static_cast<std::size_t>(theme);
}

/// The enumerator's own name, which is also the name of the theme's music.
constexpr std::string_view NameOf(THEME theme) {
    constexpr std::string_view names[ThemeCount] = {"HUMMINGBIRD", "ZEPHYROS", "GHOST"};
    return names[IndexOf(theme)];
}

/// The theme with this id; an unknown id gives the first theme.
constexpr THEME ThemeOfId(std::string_view themeId) {
    if (themeId == "t002") return THEME::ZEPHYROS;
    return themeId == "t003" ? THEME::GHOST : THEME::HUMMINGBIRD;
}

} // namespace Tessaro::MapConstants
