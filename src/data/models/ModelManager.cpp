/*
 * Brings the database and the models in memory to a usable state in two stages. At creation the
 * built-in content is seeded, `Ready` is raised, and events and achievements are loaded. Once the
 * server sync reports completion, the bikes, stage, profile and balances are built from the tables
 * and preferences. If that second stage throws, the database is reset and the player is led to
 * quit.
 */
#include "data/models/ModelManager.h"

#include "data/CTime.h"
#include "data/models/BuiltInContent.h"
#include "data/models/ModelManagerTables.h"
#include "foundation/CDebug.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/ChecksumPref.h"
#include "foundation/prefs/SettingPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <set>

namespace Tessaro {
namespace {

/// Lets a race scene that is opened directly find something to ride.
CurrentStageModel DefaultStage() {
    // A scene whose name contains "RoadGame" gets the first road; any other name gets the first
    // challenge course. Both ids must exist among the maps of `BuiltInContent`.
    const bool road = Use<SceneLoader>().CurrentName().find("RoadGame") != std::string::npos;
    return {road ? "ROAD0101" : "CROAD01", "Road001", "Hummingbird", road ? MissionType::Road : MissionType::Challenge,
            "t001"};
}

/// The built-in rows whose key `stored` lacks, in their order.
template <class Item, class Key>
ModelList<Item> Lacking(ModelList<Item> builtIn, const ModelList<Item>& stored, Key key) {
    // Only keys are compared, so a stored row whose other values differ from the built-in ones
    // still counts as present. An empty `stored` returns the whole list.
    std::set<std::string> present;
    for (const auto& item : stored)
        present.insert((*item).*key);
    std::erase_if(builtIn, [&](const auto& item) { return present.contains((*item).*key); });
    return builtIn;
}

} // namespace

ModelManager::ModelManager()
    : SocialModel(TessaroPref::IsGameCenterLogin(), TessaroPref::IsFbLogin(), TessaroPref::IsGuestLogin()),
      CurrentMyBikeModel("11", "111", 0, nullptr), BikeLimit(TessaroPref::GetBikeLimit()),
      CurrentStageModel(DefaultStage()), MapDataDao(std::make_unique<Tessaro::MapDataDao>(TessaroDatabase::Instance())),
      AlertModel(TessaroPref::IsNewMyBike(), TessaroPref::IsNewBikeShop()), _tables(std::make_unique<Tables>()) {
    PlayModel.Sensitivity.Set(SettingPref::GetSensitivity());
}

ModelManager::~ModelManager() = default;

// Seeding must come first, because `LoadStoredModels` reads the achievements that it writes.
void ModelManager::OnCreate() {
    Singleton::OnCreate();
    GetNode().KeepAcrossScenes();
    SeedEmptyTables();
    // Stands for seeded tables only: `EventModel` and `AchievementModels` are filled after this
    // line.
    Ready.Set(true);
    LoadStoredModels();
}

/// Each group is written whole or not at all, so one that failed is found empty again at the next start.
void ModelManager::SeedEmptyTables() {
    // Each function gets a transaction of its own, so a group that fails does not undo those
    // written before it.
    for (const auto seed : {&ModelManager::InitThemeModel, &ModelManager::InitMissionDataModel,
                            &ModelManager::InitHelmetModel, &ModelManager::InitAchievementDataModel})
        _tables->database.Transact(std::bind_front(seed, this));
}

// A file that an older build left half-seeded lacks the tail of a built-in list, since lists went in in order. Adding
// only what is missing completes it and keeps the player's records and cleared missions.

void ModelManager::InitThemeModel() {
    // Writing the themes replaces the whole table.
    if (!Lacking(BuiltInContent::Themes(), _tables->themes.SelectAll().Wait(), &ThemeModel::ThemeId).empty())
        _tables->themes.InsertAll(BuiltInContent::Themes()).Wait();
    // The lock flags are set while the full list is built, before the filtering. If only ROAD0102
    // is missing, it is therefore still added as locked.
    const auto maps = Lacking(BuiltInContent::Maps(), MapDataDao->SelectAll().Wait(), &MapModel::MapId);
    if (!maps.empty()) MapDataDao->InsertAll(maps).Wait();
}

// Both lists are compared before anything is written. With CHAL01 to CHAL45 and all roads stored,
// only CHAL46 to CHAL50 are inserted.
void ModelManager::InitMissionDataModel() {
    const ModelList<CMissionModel> challenges = _tables->missions.SelectChallengeAll().Wait();
    const ModelList<RMissionModel> roads = _tables->missions.SelectAllRoadMission().Wait();
    CDebug::Log(Format("Results {0}, {1}", challenges.size(), roads.size()));
    const auto missingRoads = Lacking(BuiltInContent::RoadMissions(), roads, &RMissionModel::MissionId);
    const auto missingChallenges = Lacking(BuiltInContent::ChallengeMissions(), challenges, &CMissionModel::MissionId);
    if (missingRoads.empty() && missingChallenges.empty()) return;

    CDebug::Log("InitMissionModel");
    if (!missingRoads.empty()) _tables->missions.InsertRoadAll(missingRoads).Wait();
    CDebug::Log("Insert RMission");
    if (!missingChallenges.empty()) _tables->missions.InsertChallengeAll(missingChallenges).Wait();
    CDebug::Log("Insert CMission");
}

void ModelManager::InitHelmetModel() {
    if (_tables->helmets.Select().Wait().empty()) _tables->helmets.Insert(BuiltInContent::Helmets()).Wait();
}

void ModelManager::InitAchievementDataModel() {
    if (_tables->achievements.SelectAll().Wait().empty())
        _tables->achievements.InsertAll(BuiltInContent::Achievements()).Wait();
}

void ModelManager::LoadStoredModels() {
    EventModel.Events.Assign(_tables->events.SelectAll().Wait());
    for (const auto& achievement : _tables->achievements.SelectAll().Wait())
        AchievementModels[achievement->AId] = achievement;

    // Every account owns a bike. Checksums beside tables without one would keep the server from ever sending it.
    if (_tables->myBikes.SelectAll().Wait().empty()) ChecksumPref::ClearChecksum();
}

// A value of false is ignored. The exception is caught inside the callback, so it does not travel
// into the code that changed the observable.
void ModelManager::FollowServer(const Observable<bool>& serverCompleted) {
    serverCompleted.Subscribe(this, [this](bool completed) {
        try {
            if (completed) InitAfterServerSync();
        } catch (const std::exception& error) {
            CDebug::LogError(error.what());
            ResetAll();
        }
    });
}

// The stored offer is in place before the shop timer starts.
void ModelManager::InitTimeModels() {
    ShopRemainTimes.Set(0);
    ShopBikeModels.Assign(_tables->shop.SelectAll().Wait());
    CTime::Instance().StartShopTimer();
}

void ModelManager::InitAfterServerSync() {
    // Created once and kept at later syncs, so references to it held elsewhere stay valid.
    if (!MyBikesModel) MyBikesModel = std::make_shared<Tessaro::MyBikesModel>(_tables->myBikes.SelectAll().Wait());
    CreateCurrentBikeData();
    MakeStageModel(std::nullopt);

    // Cleared first, so a bike that has left the catalogue does not linger in the map.
    AllBikeModels.clear();
    for (const auto& bike : GetAllBikes().Wait())
        AllBikeModels[bike->BikeId.Value()] = bike;
    // Has to follow the loop above, as `InitProfile` takes the total number of bikes from
    // `AllBikeModels`.
    InitProfile();

    GoodsModel.Gold.Set(static_cast<int>(TessaroPref::GetCurrentGold()));
    GoodsModel.Crank.Set(static_cast<int>(TessaroPref::GetCurrentCrank()));
    // A box that is already free has nothing to wait for, so its timer is not started.
    if (FreeBoxModel.FreeBoxType.Value() != Tessaro::FreeBoxModel::BoxType::Free) CTime::Instance().StartTimerBox();
}

// Replaces the profile with a new object at each sync; a pointer taken earlier keeps showing the
// old numbers.
void ModelManager::InitProfile() {
    const ModelList<CMissionModel> missions = _tables->missions.SelectChallengeAll().Wait();
    ProfileModel = std::make_shared<Tessaro::ProfileModel>();
    ProfileModel->TotalMission = static_cast<int>(missions.size());
    // Counts the missions whose `Cleared` is true: 12 cleared out of 50 give 12 here and 50 in
    // `TotalMission`.
    ProfileModel->CompletedMission.Set(static_cast<int>(std::ranges::count(missions, true, &CMissionModel::Cleared)));
    ProfileModel->TotalBicycle = static_cast<int>(AllBikeModels.size());
    ProfileModel->HelmetList.Assign(GetHelmetList().Wait());
}

// The models in memory are not rebuilt after the reset; the popup's callback quits the application
// instead, so the next start seeds the tables again.
void ModelManager::ResetAll() {
    // The player must hear of it even when the disk refuses the reset too.
    Guarded(Place::current(), [this] { _tables->database.ResetAll(); });
    const auto assets = AssetManager::Instance();
    BasicPopupComponent::GetInstance().OpenPopupRawString(this, assets->GetString("unidentifiedError"),
                                                          assets->GetString("ok"), std::nullopt,
                                                          [] { Use<Application>().Quit(); }, {});
}

} // namespace Tessaro
