/*
 * Ties each row struct to its table by pairing column names with pointers to members. Every
 * Mapping builds its table object on the first call and returns the same one from then on, so
 * references and pointers to it stay valid while the program runs. AllTables gathers them behind
 * their common base for code that treats the tables alike. A new column needs a field in the
 * struct and an entry here; a new table also needs a place in AllTables.
 */
#include "data/db/DataModels.h"

namespace Tessaro::Model::DB {

using Platform::KeySource;
using Platform::Table;

const Table<MapDataModel>& MapDataModel::Mapping() {
    using Row = MapDataModel;
    // A function-local static is initialised once, even when several threads call at the same
    // time, and does not depend on the order in which source files are initialised. The strings
    // are the names in the database, so renaming a field leaves stored data alone, while renaming
    // a string changes the schema. The key comes first.
    static const Table<Row> table("MapDataModel", {{"Id", &Row::Id},
                                                   {"MapName", &Row::MapName},
                                                   {"ThemeId", &Row::ThemeId},
                                                   {"Locked", &Row::Locked},
                                                   {"Record", &Row::Record},
                                                   {"Rate", &Row::Rate},
                                                   {"MissionType", &Row::MissionType}});
    return table;
}

const Table<ThemeDataModel>& ThemeDataModel::Mapping() {
    using Row = ThemeDataModel;
    // No key source is passed, so the default of Table applies, as it does for the other tables
    // with a text key.
    static const Table<Row> table("ThemeDataModel",
                                  {{"Id", &Row::Id}, {"ThemeName", &Row::ThemeName}, {"Locked", &Row::Locked}});
    return table;
}

const Table<BicycleDataModel>& BicycleDataModel::Mapping() {
    using Row = BicycleDataModel;
    // Level is text, while the numbers around it are ints. The conversions in BicycleDataDao fill
    // the struct by position, so a reordering of its fields has to be carried over there; the
    // order of this list does not affect them.
    static const Table<Row> table("BicycleDataModel", {{"Id", &Row::Id},
                                                       {"Name", &Row::Name},
                                                       {"Level", &Row::Level},
                                                       {"Gold", &Row::Gold},
                                                       {"InitialSpeed", &Row::InitialSpeed},
                                                       {"InitialDurability", &Row::InitialDurability},
                                                       {"InitialBooster", &Row::InitialBooster},
                                                       {"Description", &Row::Description},
                                                       {"Collected", &Row::Collected},
                                                       {"IsShop", &Row::IsShop}});
    return table;
}

const Table<RMissionDataModel>& RMissionDataModel::Mapping() {
    using Row = RMissionDataModel;
    // MapId has the same text type as the key of MapDataModel, but the mapping declares no link
    // between the two tables.
    static const Table<Row> table("RMissionDataModel", {{"Id", &Row::Id},
                                                        {"MissionType", &Row::MissionType},
                                                        {"MapId", &Row::MapId},
                                                        {"MissionContents", &Row::MissionContents},
                                                        {"Criteria1", &Row::Criteria1},
                                                        {"Criteria2", &Row::Criteria2},
                                                        {"Criteria3", &Row::Criteria3}});
    return table;
}

const Table<CMissionDataModel>& CMissionDataModel::Mapping() {
    using Row = CMissionDataModel;
    // Shares the MissionType and MissionContents columns with RMissionDataModel but is a table of
    // its own, so a change to one does not reach the other.
    static const Table<Row> table("CMissionDataModel", {{"Id", &Row::Id},
                                                        {"MissionType", &Row::MissionType},
                                                        {"MissionContents", &Row::MissionContents},
                                                        {"Cleared", &Row::Cleared},
                                                        {"BoxId", &Row::BoxId}});
    return table;
}

const Table<HelmetDataModel>& HelmetDataModel::Mapping() {
    using Row = HelmetDataModel;
    // The key is named HelmetId instead of Id; it is the first place in the list that matters, not
    // the name.
    static const Table<Row> table("HelmetDataModel", {{"HelmetId", &Row::HelmetId},
                                                      {"IsUnlocked", &Row::IsUnlocked},
                                                      {"IsNew", &Row::IsNew},
                                                      {"AchievementId", &Row::AchievementId},
                                                      {"HelmetType", &Row::HelmetType},
                                                      {"HelmetLimit", &Row::HelmetLimit}});
    return table;
}

const Table<MyBicycleDataModel>& MyBicycleDataModel::Mapping() {
    using Row = MyBicycleDataModel;
    // MyBikeId is the key and BikeId an ordinary column, so two rows may name the same BikeId.
    static const Table<Row> table("MyBicycleDataModel", {{"MyBikeId", &Row::MyBikeId},
                                                         {"BikeId", &Row::BikeId},
                                                         {"EnhancedSum", &Row::EnhancedSum},
                                                         {"EnhancedSpeed", &Row::EnhancedSpeed},
                                                         {"EnhancedDurability", &Row::EnhancedDurability},
                                                         {"EnhancedBooster", &Row::EnhancedBooster},
                                                         {"ReinforceCrank", &Row::ReinforceCrank},
                                                         {"ReinforceGold", &Row::ReinforceGold},
                                                         {"BreakUpCrank", &Row::BreakUpCrank}});
    return table;
}

const Table<ShopBikeDataModel>& ShopBikeDataModel::Mapping() {
    using Row = ShopBikeDataModel;
    // The key is a number that the database hands out, so a row's Id is not chosen by whoever
    // inserts it. BikeId is an ordinary column here.
    static const Table<Row> table("ShopBikeDataModel",
                                  {{"Id", &Row::Id}, {"BikeId", &Row::BikeId}, {"SoldOut", &Row::SoldOut}},
                                  KeySource::AutoIncrement);
    return table;
}

const Table<EventDataModel>& EventDataModel::Mapping() {
    using Row = EventDataModel;
    // Numbered by the database like the shop's rows. EventTimer is the one 64-bit column among
    // these tables; an int would cut off large values.
    static const Table<Row> table("EventDataModel",
                                  {{"Id", &Row::Id},
                                   {"Url", &Row::Url},
                                   {"Text", &Row::Text},
                                   {"LandingPage", &Row::LandingPage},
                                   {"EventType", &Row::EventType},
                                   {"EventTimer", &Row::EventTimer},
                                   {"IsNew", &Row::IsNew},
                                   {"Link", &Row::Link}},
                                  KeySource::AutoIncrement);
    return table;
}

const Table<AchievementDataModel>& AchievementDataModel::Mapping() {
    using Row = AchievementDataModel;
    // Id is the key; AchievementId is stored beside it as plain data and is not used to tell rows
    // apart.
    static const Table<Row> table("AchievementDataModel",
                                  {{"Id", &Row::Id}, {"Done", &Row::Done}, {"AchievementId", &Row::AchievementId}});
    return table;
}

// The size is part of the type. An eleventh entry without a larger size does not compile, but a
// larger size without an entry leaves a null pointer at the end. Calling each Mapping here also
// builds any table object that does not exist yet.
std::array<const Platform::TableShape*, 10> AllTables() {
    return {&MapDataModel::Mapping(),        &ThemeDataModel::Mapping(),    &BicycleDataModel::Mapping(),
            &RMissionDataModel::Mapping(),   &CMissionDataModel::Mapping(), &HelmetDataModel::Mapping(),
            &MyBicycleDataModel::Mapping(),  &ShopBikeDataModel::Mapping(), &EventDataModel::Mapping(),
            &AchievementDataModel::Mapping()};
}

} // namespace Tessaro::Model::DB
