/*
 * Takes the data sets that the server sends into the tables and into the models that screens
 * observe. Setters that write several rows group them in one transaction and pass its result on,
 * so that the caller knows whether the set counts as stored. Records for something that the client
 * does not know are skipped without failing the whole set. The catalogue has to be stored before
 * the owned bikes, which mark their entries in it as collected.
 */
#include "data/models/ModelManagerTables.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/TessaroPref.h"
#include "race/achievements/AchievementManager.h"

namespace Tessaro {
namespace {

// Compares the names one after the other; a text that matches none gives `None`, so an unknown
// landing still makes a valid notice.
LandingPage ToLandingPage(std::string_view landing) {
    if (landing == MainModel::LandingProfile) return LandingPage::Profile;
    if (landing == MainModel::LandingShop) return LandingPage::BikeShop;
    if (landing == MainModel::LandingPurchase) return LandingPage::Purchase;
    if (landing == MainModel::LandingMyBike) return LandingPage::MyBikes;
    return landing == MainModel::LandingLink ? LandingPage::Link : LandingPage::None;
}

EventNotice ToNotice(const MainModel::EventItem& event) {
    const LandingPage page = ToLandingPage(event.landing);
    // The link is kept only for a notice that lands on `Link`; for the other pages it is left
    // blank even if the server sent one.
    return {EventType::Event,
            event.text,
            event.endTime,
            page,
            event.url,
            true,
            page == LandingPage::Link ? event.link : ""};
}

void UnlockInProfile(ProfileModel& profile, const std::vector<std::string>& helmetIds) {
    for (const std::string& id : helmetIds) {
        const auto helmet = profile.FindHelmet(id);
        // Skipping helmets that are already unlocked keeps a repeated set from marking them as new
        // and raising the alert again.
        if (!helmet || helmet->IsUnlocked.Value()) continue;
        helmet->IsUnlocked.Set(true);
        helmet->IsNew.Set(true);
        profile.HelmetChangeAlert.Set(true);
    }
}

} // namespace

void ModelManager::SetFreeBoxModel(Tessaro::FreeBoxModel::BoxType type, int remainMinutes) {
    // Set before the type, so that an observer of the type already reads the matching time.
    FreeBoxModel.RemainTime.Set(remainMinutes);
    FreeBoxModel.FreeBoxType.Set(type);
}

bool ModelManager::InitBikes(const std::vector<MainModel::BikeData>& bikes) {
    // Answering true tells the caller that the set is done with, so an empty list is not asked for
    // again.
    if (bikes.empty()) return true;
    return _tables->database.Transact([&] {
        ModelList<BikeModel> catalogue;
        for (const MainModel::BikeData& bike : bikes) {
            // The collected flag comes from the row already stored, so this read has to happen
            // before `InsertAll`. A bike without a row starts as not collected.
            const auto known = _tables->bikes.SelectBicycle(bike.bikeId).Wait();
            catalogue.push_back(std::make_shared<BikeModel>(bike.bikeId, bike.name, bike.grade, bike.price, bike.speed,
                                                            bike.durability, bike.booster, bike.message, bike.isShop));
            catalogue.back()->Collected = known && known->Collected;
        }
        _tables->bikes.InsertAll(catalogue).Wait();
    });
}

bool ModelManager::InitMyBikes(const std::vector<MainModel::MyBike>& bikes) {
    ModelList<MyBikeModel> owned;
    for (const MainModel::MyBike& bike : bikes)
        owned.push_back(std::make_shared<MyBikeModel>(bike));

    // With no bikes, `MyBikesModel` keeps what it held and only the stored current id is cleared;
    // the transaction below still runs, with an empty list.
    if (owned.empty()) {
        CDebug::LogError("zero bike!!");
        TessaroPref::SetCurrentBikeId("");
    } else {
        MyBikesModel = std::make_shared<Tessaro::MyBikesModel>(owned);
        // A choice already stored is kept. Otherwise the last bike is taken, the same fallback
        // that `CreateCurrentBikeData` uses.
        if (TessaroPref::GetCurrentBikeId().empty()) TessaroPref::SetCurrentBikeId(owned.back()->MyBikeId);
    }

    // `MarkCollected` answers 0 for a bike that the catalogue lacks, and the owned bike is stored
    // all the same.
    return _tables->database.Transact([&] {
        for (const auto& bike : owned)
            _tables->MarkCollected(bike->BikeId).Wait();
        _tables->myBikes.InsertAll(owned).Wait();
    });
}

void ModelManager::InitReinforceRule(const MainModel::ReinforceRule& rule) {
    TessaroPref::SetReinforceRule({.A = rule.A, .B = rule.B, .C = rule.C, .S = rule.S, .SS = rule.SS});
}

bool ModelManager::InitStageRecord(const std::vector<MainModel::Stage>& stages) {
    // Builds the stages only on the first call in the hub's life; later calls just update the rows
    // below. Both steps run whatever the other one gives, and the set counts as stored only if
    // both succeed.
    const bool built = MakeStageModel(stages);
    const bool stored = _tables->database.Transact([&] {
        for (const MainModel::Stage& stage : stages) {
            const auto map = MapDataDao->Select(stage.roadId).Wait();
            if (!map) continue;
            map->Open(stage.best, stage.star);
            MapDataDao->InsertOrUpdate(*map).Wait();
        }
    });
    return built && stored;
}

bool ModelManager::InitMissionModel(const Ids& clearedMissions) {
    return _tables->database.Transact([&] {
        for (const std::string& id : clearedMissions)
            _tables->MarkCleared(id).Wait();
    });
}

bool ModelManager::UpdateHelmetModel(const std::optional<Ids>& unlockedHelmets) {
    // A missing list is logged but counts as stored; an empty one passes through and unlocks
    // nothing.
    if (!unlockedHelmets) {
        CDebug::LogError("Helmet is null");
        return true;
    }
    const bool stored = _tables->database.Transact([&] {
        for (const std::string& id : *unlockedHelmets) {
            const auto helmet = _tables->helmets.Select(id).Wait();
            if (!helmet) continue;
            helmet->IsUnlocked.Set(true);
            _tables->helmets.InsertOrUpdate(*helmet).Wait();
        }
    });
    // The profile's helmets are handled apart from the rows, because only they get the new mark
    // and raise the alert here. Before the first synchronisation there is no profile, and only the
    // rows change.
    if (ProfileModel) UnlockInProfile(*ProfileModel, *unlockedHelmets);
    if (AchievementManager::InstanceExists()) AchievementManager::Instance()->GetHelmet();
    return stored;
}

bool ModelManager::UpdateEventModel(const std::vector<MainModel::EventItem>& events) {
    ModelList<EventNotice> notices;
    for (const MainModel::EventItem& event : events)
        notices.push_back(std::make_shared<EventNotice>(ToNotice(event)));

    const bool stored = _tables->database.Transact([&] {
        _tables->events.InsertAll(notices).Wait();
        notices = _tables->events.SelectAll().Wait(); // Read back, so that each knows its row.
    });
    EventModel.Events.Assign(notices);
    return stored;
}

bool ModelManager::UpdateAttendModel(const MainModel::AttendReward& attendance) {
    try {
        // The new calendar is built before it is assigned, so when the constructor throws, the
        // earlier `AttendModel` and `ShowAttendance` stay as they were.
        AttendModel = Tessaro::AttendModel(attendance);
    } catch (const std::invalid_argument& error) {
        CDebug::LogError(error.what());
        return false;
    }
    ShowAttendance = true;
    return true;
}

bool ModelManager::InitAchievements(const Ids& completedAchievements) {
    // Ids only ever set `Done`; an achievement missing from the list keeps its state. Ids that the
    // map lacks are skipped, then the whole map is stored.
    for (const std::string& id : completedAchievements)
        if (const auto entry = AchievementModels.find(id); entry != AchievementModels.end()) entry->second->Done = true;
    return UpdateAchievement();
}

} // namespace Tessaro
