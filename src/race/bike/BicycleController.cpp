/*
 * Builds and equips the player's bike whenever the ChangeBicycle event arrives, and passes a
 * failed mission on to it. RegisterEvent makes the listener that each new bike receives, so it has
 * to run before the first CreateBicycle. Building goes in a fixed order: remove the old bike, read
 * the hub's id and level, assemble, add effects, course and helmet, then Init. The bike built last
 * is kept for the failure event and the cheats, which do nothing while there is none.
 */
#include "race/bike/BicycleController.h"

#include "data/CTime.h"
#include "data/models/BikeModel.h"
#include "data/models/HelmetModel.h"
#include "data/models/MyBikeModel.h"
#include "foundation/CDebug.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/SceneTree.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeController.h"
#include "race/bike/BikeEventListener.h"
#include "race/bike/BikeStatusController.h"
#include "race/bike/IPlayView.h"
#include "race/bike/InGameEffectController.h"
#include "race/course/PathManager.h"
#include "race/course/RoadBlockManager.h"

namespace Tessaro {

namespace {

constexpr float RollInDistance = 10;
/// The hub's riding bike has this id until the owned bikes are loaded.
constexpr std::string_view PlaceholderBikeId = "111";
constexpr int StartGold = 10;
constexpr std::int64_t MillisecondsPerDay = 86'400'000;

/// Whether this race starts with gold, by the server's clock; counts it as used. The first race of a new day always
/// does; `racesPerDay` only limits the further races of that day.
bool TakeStartGold(int racesPerDay) {
    // Whole days by integer division: 86,400,000 ms is day 1, and so is 172,799,999 ms.
    const int today = static_cast<int>(Use<CTime>().CurrentTime() / MillisecondsPerDay);
    const int storedDay = TessaroPref::GetBuffExtraGoldDay();
    if (today > storedDay) {
        TessaroPref::SetBuffExtraGoldDay(today);
        // Starts at 1 because the current race is already one of the day's uses.
        TessaroPref::SetBuffExtraGoldCount(1);
        return true;
    }
    const int used = TessaroPref::GetBuffExtraGoldCount();
    // With a limit of 3, the first race stores 1, the next two raise it to 2 and 3, and the fourth
    // is refused. A clock that stands before the stored day gives no gold and leaves the stored
    // values alone.
    if (today < storedDay || used >= racesPerDay) return false;
    TessaroPref::SetBuffExtraGoldCount(used + 1);
    return true;
}

} // namespace

void BicycleController::CreateBicycle(const Payload& payload) {
    // The payload's id is only logged; the bike to build comes from LoadInfo.
    CDebug::Log("CreateBicycle - bicycleId : " + payload.As<BikeModel::BicycleData>().BicycleId);
    if (Node* previous = Use<SceneTree>().Find(BIKE)) {
        previous->Destroy();
    }
    // Must come before Assemble and AddEffects, which use the id and level it sets.
    LoadInfo();

    BikeController& bike = Assembly.Assemble(bikeId);
    _curBikeController = bike;
    // The next CreateBicycle finds this bike by its name in order to remove it.
    bike.GetNode().SetName(BIKE);
    bike.EnabledBooster = true;
    bike.BikeEventListener = _bikeEventListener;
    AddEffects(bike);
    JoinCourse(bike);
    ApplyHelmet(bike);

    const CurrentMyBikeModel& stats = Hub().CurrentMyBikeModel;
    // Comes last, as BikeAssembly asks its callers to finish equipping the bike before Init.
    bike.Init(RollInDistance, stats.Speed, stats.Durability, stats.Booster);
}

void BicycleController::SetFailed() {
    if (_curBikeController) {
        _curBikeController->MissionFailed();
    }
}

void BicycleController::LoadInfo() {
    const CurrentMyBikeModel& riding = Hub().CurrentMyBikeModel;
    // While the hub still has the placeholder, the id and level held so far stay, at first "2002"
    // and 0.
    if (riding.BikeId != PlaceholderBikeId) {
        bikeId = riding.BikeId;
        bikeLevel = riding.EnhancedLevel;
    }
}

void BicycleController::CheatSuccess() {
    if (_curBikeController) {
        _curBikeController->CheatSuccess();
    }
}

void BicycleController::CheatBoostMode(bool on) {
    // The switch is static, so it is not tied to one bike and keeps its value when a bike is
    // replaced.
    Bike::AbsBikeStatusController::IsBoostModeCheat = on;
}

void BicycleController::RegisterEvent() {
    _bikeEventListener = std::make_shared<BikeEventListener>();
    GameEventManager::StartListening(GameEvent::ChangeBicycle, this, &BicycleController::CreateBicycle);
    GameEventManager::StartListening(GameEvent::MissionFailed, this, &BicycleController::SetFailed);
}

void BicycleController::UnRegisterEvent() {
    GameEventManager::StopListening(this);
    // The switch belongs to this scene's debug panel.
    CheatBoostMode(false);
}

void BicycleController::AddEffects(BikeController& bike) const {
    InGameEffectController& effects = *Assembly.effectController;
    // Level 0 has no wheel effect, while the rear trailer below is added at every level.
    if (bikeLevel > 0) {
        effects.SpawnWheelEffect(bikeLevel, bike.FrontWheel.Get(), bike.RearWheel.Get());
    }
    effects.SpawnRearRampTrailer(bike.RearWheel.Get());
}

void BicycleController::JoinCourse(BikeController& bike) const {
    AbsMapBlockManager& course = *_mapBlockManager;
    // The course's type decides the mode: anything that is not a RoadBlockManager counts as a
    // challenge.
    const bool isRoad = dynamic_cast<RoadBlockManager*>(&course) != nullptr;
    bike.AudioPlayer->SetInGameMode(course.Theme,
                                    isRoad ? MapConstants::MAP_TYPE::ROAD : MapConstants::MAP_TYPE::CHALLENGE);
    bike.ReduceHealthCurve = course.ReduceHealthCurve;
    bike.PathManager = course.PathManager;
}

void BicycleController::ApplyHelmet(BikeController& bike) const {
    const HelmetStat stat = Hub().GetHelmetStat(TessaroPref::GetCurrentHelmet());
    // A value of 15 gives a ratio of 1.15. For AddGold the value is a number of races a day
    // instead, and the ratio is not used.
    const float ratio = static_cast<float>(stat.Value) / 100 + 1;
    switch (stat.HelmetType) {
    // Replaces the collected gold, so a race without start gold is set to 0 here.
    case HelmetType::AddGold: Play().CollectedGold.Set(TakeStartGold(stat.Value) ? StartGold : 0); break;
    case HelmetType::Gold: bike.BuffGoldRatio = ratio; break;
    case HelmetType::Booster: bike.BuffBoosterRatio = ratio; break;
    case HelmetType::Health: bike.BuffHealthRatio = ratio; break;
    case HelmetType::None: break;
    }
    if (_playViewController) {
        // Asked for after the switch, when a booster helmet's ratio is already on the bike.
        _playViewController->SetMaxBoosterTime(bike.BoosterCapacity());
    }
}

} // namespace Tessaro
