#pragma once

// The rows of the local database: one struct for each table, named as the table is, with a field for each column and
// the primary key first. Enumerations are stored as their numbers. Rows never leave this folder.

#include "platform/storage/Table.h"

#include <array>

namespace Tessaro::Model::DB {

/// A road or a challenge course with the progress on it.
struct MapDataModel {
    std::string Id;
    std::string MapName;
    std::string ThemeId;
    bool Locked = false;
    int Record = 0;
    int Rate = 0;
    int MissionType = 0;

    static const Platform::Table<MapDataModel>& Mapping();
};

struct ThemeDataModel {
    std::string Id;
    std::string ThemeName;
    bool Locked = false;

    static const Platform::Table<ThemeDataModel>& Mapping();
};

/// The bike catalogue.
struct BicycleDataModel {
    std::string Id;
    std::string Name;
    std::string Level;
    int Gold = 0;
    int InitialSpeed = 0;
    int InitialDurability = 0;
    int InitialBooster = 0;
    std::string Description;
    bool Collected = false;
    bool IsShop = false;

    static const Platform::Table<BicycleDataModel>& Mapping();
};

/// The road missions.
struct RMissionDataModel {
    std::string Id;
    int MissionType = 0;
    std::string MapId;
    int MissionContents = 0;
    int Criteria1 = 0;
    int Criteria2 = 0;
    int Criteria3 = 0;

    static const Platform::Table<RMissionDataModel>& Mapping();
};

/// The challenge missions.
struct CMissionDataModel {
    std::string Id;
    int MissionType = 0;
    int MissionContents = 0;
    bool Cleared = false;
    std::string BoxId;

    static const Platform::Table<CMissionDataModel>& Mapping();
};

struct HelmetDataModel {
    std::string HelmetId;
    bool IsUnlocked = false;
    bool IsNew = false;
    std::string AchievementId;
    int HelmetType = 0;
    int HelmetLimit = 0;

    static const Platform::Table<HelmetDataModel>& Mapping();
};

/// The owned bikes.
struct MyBicycleDataModel {
    std::string MyBikeId;
    std::string BikeId;
    int EnhancedSum = 0;
    int EnhancedSpeed = 0;
    int EnhancedDurability = 0;
    int EnhancedBooster = 0;
    int ReinforceCrank = 0;
    int ReinforceGold = 0;
    int BreakUpCrank = 0;

    static const Platform::Table<MyBicycleDataModel>& Mapping();
};

/// The bike shop's offer.
struct ShopBikeDataModel {
    int Id = 0;
    std::string BikeId;
    bool SoldOut = false;

    static const Platform::Table<ShopBikeDataModel>& Mapping();
};

/// The main screen's banners; since schema version 2.
struct EventDataModel {
    int Id = 0;
    std::string Url;
    std::string Text;
    int LandingPage = 0;
    int EventType = 0;
    std::int64_t EventTimer = 0;
    bool IsNew = false;
    std::string Link;

    static const Platform::Table<EventDataModel>& Mapping();
};

/// `AchievementId` is the key at the games service.
struct AchievementDataModel {
    std::string Id;
    bool Done = false;
    std::string AchievementId;

    static const Platform::Table<AchievementDataModel>& Mapping();
};

std::array<const Platform::TableShape*, 10> AllTables();

} // namespace Tessaro::Model::DB
