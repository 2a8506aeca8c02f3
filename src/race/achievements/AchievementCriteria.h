/*
 * Constant tables that pair achievement ids with the counts that reach them, and lone ids for
 * achievements that hang on a condition instead. There is no state and nothing to set up. The
 * tables differ in length, and as plain arrays they convert to the Targets span that the tracker's
 * methods take. The ids are keys into the hub's AchievementModels, and ModelOf throws for a key it
 * cannot find, so an id that is looked up there needs a model too.
 */
#pragma once

#include <string_view>

namespace Tessaro {

/// An achievement and the count that reaches it.
struct AchievementTarget {
    // The view owns no text. The ids here are string literals, which live as long as the program.
    std::string_view id;
    int target;
};

/// What each achievement asks for, grouped by the thing that is counted.
namespace AchievementCriteria {

// clang-format off
inline constexpr AchievementTarget DriftsInOneRace[] = {
    {"A10001", 5}, {"A10002", 10}, {"A10003", 15}, {"A10004", 30}, {"A10005", 50}, {"A10006", 100}};
inline constexpr AchievementTarget TotalDrifts[] = {{"A10011", 100}, {"A10012", 300}, {"A10013", 500}, {"A10014", 1000}};
inline constexpr AchievementTarget GoldInOneRace[] = {{"A10021", 30}, {"A10022", 50}, {"A10023", 100}, {"A10024", 300}};
inline constexpr AchievementTarget TotalGold[] = {{"A10031", 50}, {"A10032", 100}, {"A10033", 500}, {"A10034", 1000}};
// The last step equals AchievementManager::EnhanceGoldMaxCount. A total held at that cap could not
// reach a higher step, so a new one needs a higher cap as well.
inline constexpr AchievementTarget EnhanceGold[] = {
    {"A10041", 20000}, {"A10042", 50000}, {"A10043", 100000}, {"A10044", 1000000}};
/// In km/h.
inline constexpr AchievementTarget Speed[] = {
    {"A10103", 100}, {"A10104", 110}, {"A10105", 120}, {"A10106", 130}, {"A10107", 150}};
inline constexpr AchievementTarget KnockDowns[] = {{"A10111", 100}, {"A10112", 300}, {"A10113", 500}};
inline constexpr AchievementTarget Retirements[] = {{"A10121", 10}, {"A10122", 50}, {"A10123", 100}};
inline constexpr AchievementTarget BikesBought[] = {
    {"A10201", 3}, {"A10202", 5}, {"A10203", 10}, {"A10204", 20}, {"A10205", 30}, {"A10206", 50}};
inline constexpr AchievementTarget EnhanceSuccesses[] = {{"A10231", 10}, {"A10232", 30}, {"A10233", 100}, {"A10234", 500}};
inline constexpr AchievementTarget EnhanceFailures[] = {{"A10241", 10}, {"A10242", 50}, {"A10243", 100}};
inline constexpr AchievementTarget EnhanceLevel[] = {{"A10251", 5}, {"A10252", 10}, {"A10253", 15}};
inline constexpr AchievementTarget VideosWatched[] = {{"A10311", 10}, {"A10312", 50}, {"A10313", 100}};
// With 25 stars the steps at 5, 10 and 20 are reached. Measured against the next step, 30, the
// tracker's formula gives 83 percent.
inline constexpr AchievementTarget TotalStars[] = {
    {"A10500", 5},  {"A10501", 10}, {"A10502", 20}, {"A10503", 30},  {"A10504", 40},  {"A10505", 50},  {"A10506", 60},
    {"A10507", 70}, {"A10508", 80}, {"A10509", 90}, {"A10510", 100}, {"A10511", 110}, {"A10512", 120}, {"A10513", 130}};
// clang-format on

// One for each theme: every road has a star; every road has three.
inline constexpr std::string_view ThemeCleared[] = {"A10131", "A10132", "A10133"};
inline constexpr std::string_view ThemePerfected[] = {"A10141", "A10142", "A10143"};
inline constexpr std::string_view AllThemesPerfected = "A10144";

inline constexpr std::string_view FirstLaunch = "A00000";
inline constexpr std::string_view AllShopBikesCollected = "A10211";
inline constexpr AchievementTarget AllBikesOwned{"A10221", 36};

/// Owning a rider, a helmet and a bike that belong together.
inline constexpr struct { std::string_view id, rider, helmet, bike; } HeroSet{"A10301", "JH", "H03", "3006"};

inline constexpr std::string_view ComicSet = "A10302";
// Bike 3006 is also the bike of HeroSet, so changing its id affects both sets.
inline constexpr std::string_view ComicSetBikes[] = {"1003", "1005", "2001", "2002", "3001",
                                                     "3003", "3004", "3005", "3006", "4004"};

} // namespace AchievementCriteria
} // namespace Tessaro
