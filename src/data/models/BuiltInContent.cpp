/*
 * Builds fresh lists of shared model objects that hold a new player's state, with no mission
 * cleared and no helmet unlocked. Themes and maps are generated from `ThemeIds`, while helmets,
 * missions and achievements are copied row by row from the constant tables. The parts are tied
 * together by ids alone: a road mission carries the id of a generated map, and a helmet the id of
 * an achievement row. `ModelManager` seeds the database from these lists and matches themes, maps
 * and missions by id, so an id has to stay the same once it has been stored.
 */
#include "data/models/BuiltInContent.h"

#include "data/models/AchievementModel.h"
#include "data/models/HelmetModel.h"
#include "data/models/MissionModel.h"
#include "data/models/StageModel.h"

#include <fmt/core.h>

namespace Tessaro::BuiltInContent {
namespace {

using Road = RMissionModel::RMissionType;
using Challenge = CMissionModel::CMissionType;

// Runs in step with `ThemeIds`: the name at one position belongs to the id at the same position. A
// theme id without a name here would make `Themes` read past the end of this array, and reordering
// only one of the two would swap the names of themes.
constexpr const char* ThemeNames[] = {"Hummingbird", "ZEPHYROS", "GHOST"};

// clang-format off
constexpr struct { const char* id; const char* achievementId; HelmetStat bonus; } HelmetTable[] = {
    {"H01", "A00000", {HelmetType::None, 0}},
    {"H02", "A10031", {HelmetType::Gold, 5}},
    {"H03", "A10001", {HelmetType::Booster, 5}},
    {"H04", "A10201", {HelmetType::Health, 10}},
    {"H05", "A10103", {HelmetType::AddGold, 5}},
    {"H06", "A10311", {HelmetType::Gold, 7}},
    {"H07", "A10131", {HelmetType::Booster, 7}},
    {"H08", "A10206", {HelmetType::Health, 20}},
    {"H09", "A10111", {HelmetType::Booster, 10}},
    {"H10", "A10011", {HelmetType::Gold, 10}},
};

// The three numbers are the criteria for one, two and three stars, and their direction depends on
// the type. TimeAttack and FairPlay give seconds to stay below, so they fall: ROAD0101 asks for
// less than 80, 75 and 70. The other types give counts to reach, so they rise: ROAD0104 asks for
// 7, 10 and 12. Each `mapId` must equal an id made by `Maps`, because that is what links a road to
// its mission.
constexpr struct { const char* mapId; Road type; int oneStar, twoStars, threeStars; } RoadMissionTable[] = {
    {"ROAD0101", Road::TimeAttack, 80, 75, 70},
    {"ROAD0102", Road::TinyBooster, 2, 3, 5},
    {"ROAD0103", Road::Eliminate, 1, 2, 3},
    {"ROAD0104", Road::Gold, 7, 10, 12},
    {"ROAD0105", Road::Gold, 10, 12, 15},
    {"ROAD0106", Road::TinyBooster, 3, 4, 6},
    {"ROAD0107", Road::TimeAttack, 90, 85, 80},
    {"ROAD0108", Road::Gold, 12, 15, 17},
    {"ROAD0109", Road::TimeAttack, 90, 85, 80},
    {"ROAD0110", Road::Passing, 1, 2, 3},
    {"ROAD0111", Road::Gold, 15, 20, 25},
    {"ROAD0112", Road::Eliminate, 2, 3, 5},
    {"ROAD0113", Road::TinyBooster, 5, 7, 10},
    {"ROAD0114", Road::Eliminate, 3, 5, 7},
    {"ROAD0115", Road::TimeAttack, 110, 105, 95},
    {"ROAD0201", Road::Gold, 20, 23, 25},
    {"ROAD0202", Road::Booster, 3, 4, 5},
    {"ROAD0203", Road::TimeAttack, 110, 105, 100},
    {"ROAD0204", Road::Gold, 25, 30, 40},
    {"ROAD0205", Road::TimeAttack, 120, 115, 110},
    {"ROAD0206", Road::Gold, 30, 40, 45},
    {"ROAD0207", Road::FairPlay, 135, 130, 120},
    {"ROAD0208", Road::Passing, 3, 5, 7},
    {"ROAD0209", Road::TimeAttack, 120, 115, 110},
    {"ROAD0210", Road::Eliminate, 4, 5, 7},
    {"ROAD0211", Road::Booster, 5, 7, 10},
    {"ROAD0212", Road::Gold, 40, 50, 60},
    {"ROAD0213", Road::Passing, 4, 5, 7},
    {"ROAD0214", Road::Eliminate, 5, 7, 10},
    {"ROAD0215", Road::TimeAttack, 140, 130, 120},
    {"ROAD0301", Road::TimeAttack, 140, 130, 120},
    {"ROAD0302", Road::FairPlay, 150, 145, 140},
    {"ROAD0303", Road::TimeAttack, 150, 145, 135},
    {"ROAD0304", Road::Passing, 5, 7, 10},
    {"ROAD0305", Road::Booster, 7, 10, 13},
    {"ROAD0306", Road::Eliminate, 6, 8, 10},
    {"ROAD0307", Road::Gold, 50, 70, 100},
    {"ROAD0308", Road::Passing, 7, 10, 12},
    {"ROAD0309", Road::Eliminate, 8, 10, 12},
    {"ROAD0310", Road::FairPlay, 160, 150, 145},
    {"ROAD0311", Road::Booster, 9, 12, 15},
    {"ROAD0312", Road::Eliminate, 10, 13, 15},
    {"ROAD0313", Road::Passing, 15, 20, 25},
    {"ROAD0314", Road::Gold, 100, 150, 200},
    {"ROAD0315", Road::TimeAttack, 180, 170, 160},
};

// The row order is the order of offer, ten at a time, so CHAL01 to CHAL10 form the first group. A
// row inserted among them would push CHAL10 into the second group. Within one type the targets
// rise down the table, as for Drift with 2, 3, 7, 10, 15 and 20.
constexpr struct { const char* id; Challenge type; int target; const char* boxId; } ChallengeMissionTable[] = {
    {"CHAL01", Challenge::Score, 500, "M0003"},
    {"CHAL02", Challenge::TotalGold, 10, "M0004"},
    {"CHAL03", Challenge::Drift, 2, "M0002"},
    {"CHAL04", Challenge::TotalGold, 15, "M0004"},
    {"CHAL05", Challenge::Passing, 3, "M0001"},
    {"CHAL06", Challenge::Safe, 300, "M0005"},
    {"CHAL07", Challenge::Eliminate, 2, "M0001"},
    {"CHAL08", Challenge::BoostGold, 5, "M0004"},
    {"CHAL09", Challenge::Eliminate, 3, "M0001"},
    {"CHAL10", Challenge::Bicycle, 500, "M0005"},
    {"CHAL11", Challenge::Safe, 500, "M0005"},
    {"CHAL12", Challenge::Drift, 3, "M0001"},
    {"CHAL13", Challenge::Score, 1000, "M0003"},
    {"CHAL14", Challenge::BoostGold, 10, "M0004"},
    {"CHAL15", Challenge::Passing, 6, "M0001"},
    {"CHAL16", Challenge::TotalGold, 20, "M0004"},
    {"CHAL17", Challenge::Eliminate, 4, "M0001"},
    {"CHAL18", Challenge::Score, 2000, "M0003"},
    {"CHAL19", Challenge::TotalGold, 25, "M0004"},
    {"CHAL20", Challenge::Bicycle, 2200, "M0005"},
    {"CHAL21", Challenge::TotalGold, 30, "M0004"},
    {"CHAL22", Challenge::Drift, 7, "M0001"},
    {"CHAL23", Challenge::Score, 3000, "M0003"},
    {"CHAL24", Challenge::TotalGold, 35, "M0004"},
    {"CHAL25", Challenge::Safe, 1000, "M0005"},
    {"CHAL26", Challenge::Eliminate, 5, "M0002"},
    {"CHAL27", Challenge::Drift, 10, "M0001"},
    {"CHAL28", Challenge::Passing, 9, "M0002"},
    {"CHAL29", Challenge::TotalGold, 40, "M0004"},
    {"CHAL30", Challenge::Bicycle, 3500, "M0005"},
    {"CHAL31", Challenge::TotalGold, 45, "M0004"},
    {"CHAL32", Challenge::Drift, 15, "M0001"},
    {"CHAL33", Challenge::Score, 5000, "M0003"},
    {"CHAL34", Challenge::Drift, 20, "M0001"},
    {"CHAL35", Challenge::Eliminate, 6, "M0002"},
    {"CHAL36", Challenge::TotalGold, 50, "M0004"},
    {"CHAL37", Challenge::Eliminate, 7, "M0002"},
    {"CHAL38", Challenge::BoostGold, 15, "M0004"},
    {"CHAL39", Challenge::Passing, 15, "M0002"},
    {"CHAL40", Challenge::Bicycle, 5000, "M0005"},
    {"CHAL41", Challenge::Eliminate, 8, "M0003"},
    {"CHAL42", Challenge::TotalGold, 60, "M0004"},
    {"CHAL43", Challenge::BoostGold, 20, "M0004"},
    {"CHAL44", Challenge::Eliminate, 9, "M0003"},
    {"CHAL45", Challenge::Score, 8000, "M0003"},
    {"CHAL46", Challenge::Eliminate, 10, "M0003"},
    {"CHAL47", Challenge::Safe, 2000, "M0005"},
    {"CHAL48", Challenge::TotalGold, 70, "M0004"},
    {"CHAL49", Challenge::Eliminate, 13, "M0003"},
    {"CHAL50", Challenge::Score, 10000, "M0003"},
};

// `HelmetTable` refers to these ids, so dropping A10031, for example, would leave helmet H02
// without the achievement that unlocks it. Ids must be unique, since `ModelManager` keys its
// achievements by id and a duplicate would replace the earlier entry. The rows are not sorted:
// A10251 stands before A10241, and A00000 between A10313 and A10500.
constexpr struct { const char* id; const char* platformKey; } AchievementTable[] = {
    {"A10001", "achievement_baby_driver"},
    {"A10002", "achievement_reserve_driver"},
    {"A10003", "achievement_apprentice"},
    {"A10004", "achievement_junior_drifter"},
    {"A10005", "achievement_senior_drifter"},
    {"A10006", "achievement_drift_master"},
    {"A10011", "achievement_drift_king"},
    {"A10012", "achievement_drag_racer"},
    {"A10013", "achievement_drag_master"},
    {"A10014", "achievement_drag_king"},
    {"A10021", "achievement_picked_up_30_golds"},
    {"A10022", "achievement_picked_up_50_golds"},
    {"A10023", "achievement_picked_up_100_golds"},
    {"A10024", "achievement_gold_magnet"},
    {"A10031", "achievement_gold_digger"},
    {"A10032", "achievement_gold_miner"},
    {"A10033", "achievement_gold_rush"},
    {"A10034", "achievement_midas"},
    {"A10041", "achievement_consumer"},
    {"A10042", "achievement_healthy_consumer"},
    {"A10043", "achievement_smart_consumer"},
    {"A10044", "achievement_overblower"},
    {"A10103", "achievement_starter"},
    {"A10104", "achievement_speedster"},
    {"A10105", "achievement_mad_max"},
    {"A10106", "achievement_f1_racer"},
    {"A10107", "achievement_monster_racer"},
    {"A10111", "achievement_i_have_the_power"},
    {"A10112", "achievement_i_need_more_power"},
    {"A10113", "achievement_smash"},
    {"A10121", "achievement_just_do_it"},
    {"A10122", "achievement_cheer_up"},
    {"A10123", "achievement_let_it_go"},
    {"A10131", "achievement_cleared_hummingbird_road"},
    {"A10132", "achievement_cleared_zephyrus_road"},
    {"A10133", "achievement_cleared_ghost_road"},
    {"A10141", "achievement_master_of_hummingbird_road"},
    {"A10142", "achievement_master_of_zephyrus_road"},
    {"A10143", "achievement_master_of_ghost_road"},
    {"A10144", "achievement_perfection"},
    {"A10201", "achievement_window_shopper"},
    {"A10202", "achievement_thrift_shopper"},
    {"A10203", "achievement_shopping_spree"},
    {"A10204", "achievement_vip_shopper"},
    {"A10205", "achievement_shopaholic"},
    {"A10206", "achievement_bike_shop_owner"},
    {"A10211", "achievement_bike_dealer"},
    {"A10221", "achievement_bike_collector"},
    {"A10231", "achievement_well_being"},
    {"A10232", "achievement_confidence"},
    {"A10233", "achievement_blessed_account"},
    {"A10234", "achievement_potent"},
    {"A10251", "achievement_pacey"},
    {"A10252", "achievement_greedy"},
    {"A10253", "achievement_focused"},
    {"A10241", "achievement_recognition"},
    {"A10242", "achievement_weirdo"},
    {"A10243", "achievement_obsessed"},
    {"A10301", "achievement_i_am_the_one"},
    {"A10302", "achievement_comic_watcher"},
    {"A10303", "achievement_insider"},
    {"A10311", "achievement_ad_lover"},
    {"A10312", "achievement_ad_maniac"},
    {"A10313", "achievement_addict"},
    {"A00000", "achievement_basic"},
    {"A10500", "achievement_5_stars"},
    {"A10501", "achievement_10_stars"},
    {"A10502", "achievement_20_stars"},
    {"A10503", "achievement_30_stars"},
    {"A10504", "achievement_40_stars"},
    {"A10505", "achievement_50_stars"},
    {"A10506", "achievement_60_stars"},
    {"A10507", "achievement_70_stars"},
    {"A10508", "achievement_80_stars"},
    {"A10509", "achievement_90_stars"},
    {"A10510", "achievement_100_stars"},
    {"A10511", "achievement_110_stars"},
    {"A10512", "achievement_120_stars"},
    {"A10513", "achievement_130_stars"},
};
// clang-format on

} // namespace

ModelList<ThemeModel> Themes() {
    ModelList<ThemeModel> themes;
    for (size_t i = 0; i < ThemeIds.size(); ++i)
        themes.push_back(std::make_shared<ThemeModel>(ThemeNames[i], std::string(ThemeIds[i])));
    return themes;
}

// The number in an id is the theme's position in `ThemeIds`, counted from 1, so reordering the
// themes would tie stored map ids to other themes. With fifteen roads, a theme yields sixteen
// maps.
ModelList<MapModel> Maps() {
    ModelList<MapModel> maps;
    for (int theme = 1; const std::string_view themeId : ThemeIds) {
        const auto add = [&](const std::string& id, const std::string& name, MissionType type) {
            // Read before the push, so it is false for the very first map alone; the first road of
            // each later theme starts locked too.
            const bool locked = !maps.empty();
            // A `std::string_view` does not convert to `std::string` implicitly, hence the
            // explicit copy of the theme id.
            maps.push_back(std::make_shared<MapModel>(id, std::string(themeId), name, type, locked, 0, 0));
        };
        // The id holds theme and road, the name only the road: theme 2 and road 3 give the id
        // ROAD0203 and the name ROAD03. Names therefore repeat from theme to theme, and only the
        // id can serve as a key.
        for (int road = 1; road <= RoadsPerTheme; ++road)
            add(fmt::format("ROAD{:02}{:02}", theme, road), fmt::format("ROAD{:02}", road), MissionType::Road);
        // The post-increment yields the current number and then moves on to the next theme, so
        // this has to come after the road loop. The first theme gets ROAD0101 onward and CROAD01,
        // and only then does `theme` become 2.
        const std::string challenge = fmt::format("CROAD{:02}", theme++);
        add(challenge, challenge, MissionType::Challenge);
    }
    return maps;
}

// Each row's bonus is split into type and value, which the model's constructor joins again: H04
// becomes Health with 10. Both flags passed as false mean that a helmet starts neither unlocked
// nor new.
ModelList<HelmetModel> Helmets() {
    ModelList<HelmetModel> helmets;
    for (const auto& [id, achievementId, bonus] : HelmetTable) {
        // True only while the list is still empty, so exactly one helmet, the first row, starts as
        // the worn one. Moving another row to the top would change what a new player wears.
        const bool worn = helmets.empty();
        helmets.push_back(
            std::make_shared<HelmetModel>(id, false, false, achievementId, bonus.HelmetType, bonus.Value, worn));
    }
    return helmets;
}

// The constructor takes `mapId` as mission id and map id alike, and the one-star number also
// becomes the headline target: ROAD0102 gets `Contents` 2 and `Criteria` 2, 3 and 5.
ModelList<RMissionModel> RoadMissions() {
    ModelList<RMissionModel> missions;
    for (const auto& [mapId, type, oneStar, twoStars, threeStars] : RoadMissionTable)
        missions.push_back(std::make_shared<RMissionModel>(mapId, type, oneStar, twoStars, threeStars));
    return missions;
}

// The closing `false` marks a mission as not cleared, so CHAL01 starts as an open Score mission
// with target 500 and box M0003.
ModelList<CMissionModel> ChallengeMissions() {
    ModelList<CMissionModel> missions;
    for (const auto& [id, type, target, boxId] : ChallengeMissionTable)
        missions.push_back(std::make_shared<CMissionModel>(id, type, target, boxId, false));
    return missions;
}

// `ModelManager` writes this list only into an empty achievement table, so a row added here does
// not reach a device that already has stored achievements.
ModelList<AchievementModel> Achievements() {
    ModelList<AchievementModel> achievements;
    for (const auto& [id, platformKey] : AchievementTable)
        achievements.push_back(std::make_shared<AchievementModel>(id, false, platformKey));
    return achievements;
}

} // namespace Tessaro::BuiltInContent
