#pragma once

// The model hub owns every client model, the data-access objects, and the state that screens, the race and the reply
// handlers share, from the splash until the game ends or is reset. It comes to life in three steps: at creation, with
// what needs no server; when the clock has the server's time (`InitTimeModels`); and when the first synchronisation has
// succeeded (`InitAfterServerSync`). All of it belongs to the main thread. An operation that returns a `Job` does its
// database work when that is subscribed to; the others have changed the models by the time they return.

#include "data/db/MapDataDao.h"
#include "data/models/AchievementModel.h"
#include "data/models/AlertModel.h"
#include "data/models/AttendModel.h"
#include "data/models/BikeModel.h"
#include "data/models/EventModel.h"
#include "data/models/FreeBoxModel.h"
#include "data/models/GoodsModel.h"
#include "data/models/IStageManager.h"
#include "data/models/MissionModel.h"
#include "data/models/MyBikeModel.h"
#include "data/models/PlayModel.h"
#include "data/models/ProfileModel.h"
#include "data/models/SocialModel.h"
#include "data/models/TutorialMode.h"
#include "data/records/MainModel.h"
#include "data/records/ShopRecords.h"
#include "foundation/Singleton.h"

namespace Tessaro {

class ModelManager : public Singleton<ModelManager>, public IStageManager {
public:
    enum class GameStatus { None, Running, Pause, Success, Failed };
    /// The collision state of the bicycle prototype.
    enum class BikeStatus { Normal, Collision, Restore, Die };

    using Ids = std::vector<std::string>;
    using OnMailList = std::function<void(bool success, const ModelList<MailBoxModel>& mails, bool hasMore)>;

    ModelManager();
    ~ModelManager() override;

    // The player.
    Tessaro::GoodsModel GoodsModel;
    Tessaro::SocialModel SocialModel;
    std::shared_ptr<Tessaro::ProfileModel> ProfileModel; ///< Absent until the first synchronisation.
    std::map<std::string, std::shared_ptr<AchievementModel>, std::less<>> AchievementModels;

    // Bikes.
    Scripts::Model::CurrentMyBikeModel CurrentMyBikeModel;      ///< A placeholder until the owned bikes are known.
    std::shared_ptr<Scripts::Model::MyBikesModel> MyBikesModel; ///< Absent until the first synchronisation.
    std::map<std::string, std::shared_ptr<BikeModel>, std::less<>> AllBikeModels; ///< Empty until then.
    Observable<int> BikeLimit;                                                    ///< Garage slots.
    bool MyBikeUpdate = true; ///< The garage reloads its list when it opens.

    // The bike shop.
    ObservableList<std::shared_ptr<ShopBikeModel>> ShopBikeModels;
    Observable<int> ShopRemainTimes; ///< Seconds until the offer is refreshed.
    Observable<bool> ShopClosed;     ///< The offer has run out and waits for its refresh.

    // Stages.
    Tessaro::StageModel StageModel;
    Tessaro::CurrentStageModel CurrentStageModel;
    Tessaro::UnLockModel UnLockModel;
    std::unique_ptr<IMapDataDao> MapDataDao; ///< For saving records and unlocks.

    // The race.
    Observable<bool> Ready; ///< The mission tables stand, so a race can be set up.
    Observable<GameStatus> PlayStatus;
    Tessaro::PlayModel PlayModel;
    Observable<BikeStatus> BikeCollision;

    // Tutorials.
    Observable<TutorialMode> CurrentTutorialMode;
    TutorialStep TutorialType = TutorialStep::BasicStart;
    Observable<int> TutorialMissionCount;
    bool IsTutorial() const { return CurrentTutorialMode.Value() != TutorialMode::None; }
    bool DuringTutorial() const { return CurrentTutorialMode.Value() == TutorialMode::InTutorial; }

    // The lobby.
    Tessaro::AlertModel AlertModel;
    Tessaro::EventModel EventModel;
    Tessaro::FreeBoxModel FreeBoxModel;
    std::optional<Tessaro::AttendModel> AttendModel;
    std::optional<Observable<int>> DroneRemainTimes; ///< Seconds until the drone; absent until the server has said.
    Observable<bool> NewMailBox;
    Observable<bool> IsFBInited;
    bool ShowAttendance = false;     ///< The attendance screen is due.
    bool ShowChallengePopUp = false; ///< The stage screen must announce an opened challenge course.
    bool IsLoading = false;          ///< A request shows its spinner.
    bool IsBoxOpen = false;          ///< A box is being opened.

    // Start-up (ModelManager.cpp).

    /// Runs `InitAfterServerSync` whenever `serverCompleted` is or becomes true. Should that fail, runs `ResetAll`.
    void FollowServer(const Observable<bool>& serverCompleted);
    /// Loads the shop's offer and starts its countdown.
    void InitTimeModels();
    /// Builds the models that need the server's data.
    void InitAfterServerSync();
    /// Empties the tables, so that the next start fetches everything again, and tells the player to restart. The
    /// account stays signed in.
    void ResetAll();

    // The server's data sets (ModelManagerDataSets.cpp). A bool tells whether the set has been stored; when it has
    // not, its checksum must stay as it was, so that the set is sent again.

    void SetFreeBoxModel(Tessaro::FreeBoxModel::BoxType type, int remainMinutes);
    /// Replaces the catalogue; a bike that was collected stays so. An empty list changes nothing.
    bool InitBikes(const std::vector<MainModel::BikeData>& bikes);
    bool InitMyBikes(const std::vector<MainModel::MyBike>& bikes);
    void InitReinforceRule(const MainModel::ReinforceRule& rule);
    bool InitStageRecord(const std::vector<MainModel::Stage>& stages);
    bool InitMissionModel(const Ids& clearedMissions);
    bool UpdateHelmetModel(const std::optional<Ids>& unlockedHelmets);
    bool UpdateEventModel(const std::vector<MainModel::EventItem>& events);
    /// Makes the attendance screen due, unless the calendar holds a reward that it cannot show.
    bool UpdateAttendModel(const MainModel::AttendReward& attendance);
    bool InitAchievements(const Ids& completedAchievements);

    // Stages (ModelManagerStages.cpp).

    void SetCurrentStageData(std::string mapId, std::string mapName, std::string stageName, std::string themeId,
                             MissionType missionType, int record, int rate) override;
    /// Takes over what names `stage`; record and rate start at 0.
    void SetCurrentStageData(const Tessaro::CurrentStageModel& stage);
    /// Builds `StageModel`, once in the hub's life: from the tables as they are, or with the server's records and what
    /// they unlock. False when it could not be built or its unlocks not be stored.
    bool MakeStageModel(const std::optional<std::vector<MainModel::Stage>>& records);
    Job<ModelList<ThemeModel>> GetThemes();

    // Bikes and the shop (ModelManagerBikes.cpp).

    /// Rebuilds `CurrentMyBikeModel` from the bike stored as current, or else the last. Throws when none is owned.
    void CreateCurrentBikeData();
    /// Takes a new or changed bike into `MyBikesModel` at once; the job stores it.
    Job<int> UpdateMyBike(const std::shared_ptr<MyBikeModel>& bike);
    /// Takes the bike out of `MyBikesModel` at once; the job deletes its row and tells whether there was one.
    Job<bool> DeleteMyBike(std::string myBikeId);
    Job<std::shared_ptr<MyBikeModel>> GetMyBike(const std::string& myBikeId);
    /// Logs an error and gives null for an id that the catalogue lacks.
    std::shared_ptr<BikeModel> GetBikeModel(std::string_view bikeId) const;
    Job<ModelList<BikeModel>> GetAllBikes();
    Job<ModelList<BikeModel>> GetBikesIsShop();
    void UpdateShopBikeList(const std::vector<Network::Model::ShopModel::BikeData>& bikes);
    void UpdateBikeShopSoldOut(int id);

    // Helmets, missions, achievements, banners and mail (ModelManagerServices.cpp).

    /// The helmets by number, with the worn one selected.
    Job<ModelList<HelmetModel>> GetHelmetList();
    /// Refreshes the flags of the profile's helmets, once the table has answered.
    void UpdateHelmetList();
    /// Throws `std::invalid_argument` for a helmet that the profile lacks.
    HelmetStat GetHelmetStat(std::string_view helmetId) const;
    /// Null for a map without a road mission.
    Job<std::shared_ptr<RMissionModel>> GetCurrentMission(const std::string& roadId);
    /// A random open mission from the first group of ten that has one; null when all are cleared.
    Job<std::shared_ptr<CMissionModel>> GetCurrentChallengeMission();
    void ChallengeMissionCleared(const std::string& missionId);
    /// Stores all of `AchievementModels`.
    bool UpdateAchievement();
    void UpdateAchievement(const std::shared_ptr<AchievementModel>& achievement);
    void UpdateEventNotice(const EventNotice& notice);
    /// Asks the server for the page of mail after `lastMailId`, or for the first.
    void LoadMailList(Owner owner, const std::optional<std::string>& lastMailId, OnMailList onListCompleted);

protected:
    void OnCreate() override;

private:
    struct Tables;

    void SeedEmptyTables();
    // Each writes the built-in content that its tables lack.
    void InitThemeModel();
    void InitMissionDataModel();
    void InitHelmetModel();
    void InitAchievementDataModel();

    void LoadStoredModels();
    void InitProfile();

    std::unique_ptr<Tables> _tables;
    bool _stageBuilt = false;
};

} // namespace Tessaro
