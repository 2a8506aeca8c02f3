/*
 * Checks which roads, themes and challenge roads a cleared map opens, and that the same clear
 * opens nothing a second time. Clear empties the hub's UnLockModel and calls UnlockNextRoad;
 * NewlyOpened then reads back what that one call recorded there. Lock states live on in the map
 * models and in the stored rows, so the rows of a table affect each other.
 */
#include "race/flow/RoadUnlocks.h"

#include "support/DataTest.h"

namespace Tessaro {
namespace {

using Ids = std::vector<std::string>;

class RoadUnlocksTest : public Testing::DataTest {
protected:
    RoadUnlocksTest() { Synchronise(); }

    static MapModel& Map(const std::string& mapId) {
        for (const auto& [themeId, theme] : Hub().StageModel.Stages) {
            for (const auto& map : theme->Maps) {
                if (map->MapId == mapId) return *map;
            }
        }
        throw std::out_of_range(mapId);
    }

    // Resets only the list of new unlocks, not the locks themselves, which is why a repeated call
    // for the same map finds nothing left to open.
    static bool Clear(const std::string& mapId) {
        Hub().UnLockModel.Reset();
        return UnlockNextRoad(Map(mapId).ThemeId, Map(mapId));
    }

    static Ids NewlyOpened() {
        Ids opened;
        for (const auto& [themeId, unlocked] : Hub().UnLockModel.UnLockRoads) {
            // The theme id goes in before its roads, so clearing ROAD0115 gives "t002" and then
            // "ROAD0201".
            if (unlocked.UnLockTheme) opened.push_back(themeId);
            opened.insert(opened.end(), unlocked.RoadId.begin(), unlocked.RoadId.end());
        }
        return opened;
    }
};

TEST_F(RoadUnlocksTest, AFirstClearOpensAndStoresWhatItEarnsAndASecondNothing) {
    struct Case {
        std::string cleared;
        Ids opened;
        bool pointsToChallenge = false;
    };
    const std::vector<Case> cases{
        {"ROAD0101", {"ROAD0102"}},
        {"ROAD0105", {"ROAD0106", "CROAD01"}, true},
        {"ROAD0110", {"ROAD0111"}, true},
        {"ROAD0114", {"ROAD0115"}},
        {"ROAD0115", {"t002", "ROAD0201"}},
        {"ROAD0201", {"ROAD0202", "CROAD02"}},
        {"ROAD0205", {"ROAD0206"}},
        {"ROAD0315", {}},
        {"CROAD03", {}},
    };
    for (const auto& [cleared, opened, pointsToChallenge] : cases) {
        SCOPED_TRACE(cleared);
        EXPECT_EQ(Clear(cleared), pointsToChallenge);
        EXPECT_EQ(NewlyOpened(), opened);
        if (!opened.empty()) {
            // The last id is a road even when a theme was opened too; Map would throw out_of_range
            // for a theme id.
            EXPECT_FALSE(Map(opened.back()).Locked.Value());
            EXPECT_FALSE(Hub().MapDataDao->Select(opened.back()).Wait()->Locked.Value());
        }

        EXPECT_FALSE(Clear(cleared));
        EXPECT_EQ(NewlyOpened(), Ids{});
    }
}

TEST_F(RoadUnlocksTest, APlayerWhoHasRiddenTheChallengeIsNotReminded) {
    // A record above zero marks the challenge as ridden; without it, clearing ROAD0110 returns
    // true, as in the table above.
    Map("CROAD01").Record.Set(500);
    EXPECT_FALSE(Clear("ROAD0110"));
}

TEST_F(RoadUnlocksTest, ARoadOfAnotherThemeIsAnError) {
    EXPECT_THROW(UnlockNextRoad("t002", Map("ROAD0101")), std::invalid_argument);
}

} // namespace
} // namespace Tessaro
