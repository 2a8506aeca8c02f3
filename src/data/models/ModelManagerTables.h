#pragma once

#include "data/db/AchievementDataDao.h"
#include "data/db/BicycleDataDao.h"
#include "data/db/EventModelDataDao.h"
#include "data/db/HelmetDataDao.h"
#include "data/db/MissionDataDao.h"
#include "data/db/MyBikeDataDao.h"
#include "data/db/ShopBikeDataDao.h"
#include "data/db/TessaroDatabase.h"
#include "data/db/ThemeDataDao.h"
#include "data/models/ModelManager.h"

namespace Tessaro {

/// The data-access objects that only the hub uses. For the hub's own source files.
struct ModelManager::Tables {
    TessaroDatabase& database = TessaroDatabase::Instance();
    ThemeDataDao themes{database};
    BicycleDataDao bikes{database};
    MissionDataDao missions{database};
    HelmetDataDao helmets{database};
    MyBikeDataDao myBikes{database};
    ShopBikeDataDao shop{database};
    EventModelDataDao events{database};
    AchievementDataDao achievements{database};

    // These jobs hold copies of their access objects, since they may still be queued when the hub is destroyed.

    /// Answers the number of rows changed.
    Job<int> MarkCollected(const std::string& bikeId) {
        return bikes.SelectBicycle(bikeId).Map([table = bikes](const std::shared_ptr<BikeModel>& bike) {
            if (!bike) return 0;
            bike->Collected = true;
            return BicycleDataDao(table).UpdateOrInsert(*bike).Wait();
        });
    }

    /// Answers whether the row was updated, or nothing for an unknown mission.
    Job<std::optional<bool>> MarkCleared(const std::string& missionId) {
        return missions.SelectChallengeById(missionId).Map(
            [table = missions](const std::shared_ptr<CMissionModel>& mission) {
                if (!mission) return std::optional<bool>();
                mission->Cleared = true;
                return std::optional(MissionDataDao(table).UpdateChallenge(*mission).Wait());
            });
    }
};

} // namespace Tessaro
