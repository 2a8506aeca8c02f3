/*
 * Turns what happens to the rider into mission progress. The report methods raise counts, extend
 * chains whose links must follow each other quickly, or time a state that must last; OnFrame
 * compares the totals with the mission's targets while the race runs. Road missions are judged
 * anew each frame, so stars can rise and fall, while a challenge completes once, guarded by its
 * Cleared flag. Chains of coins are judged inside CollectGold instead. Setting a mission wipes the
 * counts, so it must precede the run's first report.
 */
#include "race/missions/MissionManager.h"

#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/StringUtils.h"
#include "foundation/assets/AssetManager.h"
#include "platform/core/Format.h"
#include "platform/reactive/Timers.h"
#include "race/course/RoadNumber.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/PlayApi.h"

#include <algorithm>
#include <cctype>

namespace Tessaro {
namespace {

using RoadType = RMissionModel::RMissionType;
using ChallengeType = CMissionModel::CMissionType;

/// The bike grade that each Bicycle mission asks for.
constexpr std::pair<std::string_view, std::string_view> BicycleContents[] = {
    {"CHAL10", "C"}, {"CHAL20", "B"}, {"CHAL30", "B"}, {"CHAL40", "A"}};

/// Empty for a mission id that asks for none.
std::string_view RequiredGrade(std::string_view missionId) {
    // The result points at the table's own literals and not into the id, so it stays valid when
    // the caller passes a temporary string.
    for (const auto& [id, grade] : BicycleContents)
        if (id == missionId) return grade;
    return {};
}

std::string UpperCase(std::string text) {
    // The letters pass as unsigned char because toupper is undefined for negative char values.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

int CalculateStar(const RMissionModel& mission, int count) {
    // A time must be strictly below its criterion: with 60, 50 and 40, a count of 50 meets only
    // the first. Other counts may equal it: with 10, 20 and 30, a count of 20 earns two stars.
    const auto isMet = [&](int criterion) { return mission.IsTimed() ? count < criterion : count >= criterion; };
    return static_cast<int>(std::ranges::count_if(mission.Criteria, isMet));
}

/// The criterion of the next star, or of the last when all are earned.
int NextTarget(const RMissionModel& mission, int count) {
    // The number of stars doubles as the index of the next criterion, which requires Criteria to
    // run from easiest to hardest. With 10, 20 and 30, a count of 20 has two stars and gets entry
    // 2, the 30.
    return mission.Criteria[std::min(CalculateStar(mission, count), MaxStars - 1)];
}

/// The string key that `pattern` makes of a mission type; the keys count from 1.
template <class Type>
std::string KeyOf(std::string_view pattern, Type type) {
    return Format(pattern, static_cast<int>(type) + 1);
}

std::string RoadText(const std::string& key, const RMissionModel& mission) {
    const std::string text = AssetManager::Instance()->GetString(key);
    const int target = mission.Contents;
    if (mission.IsTimed()) return Format(text, StringUtils::GetTimeFormString(0, target / 60, target % 60), "");
    return Format(text, target);
}

std::string ChallengeText(const CMissionModel& mission) {
    const std::string text = AssetManager::Instance()->GetString(KeyOf("CT{0:D3}", mission.MissionType));
    if (mission.MissionType == ChallengeType::Bicycle)
        return Format(text, RequiredGrade(mission.MissionId), mission.Contents);
    return Format(text, mission.Contents);
}

} // namespace

void MissionManager::Chain::Extend(int intervalSeconds) {
    // A closed chain keeps its length until the next event starts over at 1. With an interval of
    // 2, coins at 0, 1.5 and 3 seconds make a chain of 3, and one at 6 seconds begins a new chain.
    length = open ? length + 1 : 1;
    open = true;
    // Otherwise the timer of the previous event would still run and close the chain too early.
    timer.Clear();
    After(timer, intervalSeconds, [this] { open = false; });
}

void MissionManager::Chain::Reset() {
    length = 0;
    open = false;
    timer.Clear();
}

void MissionManager::Hold::Update(bool now, int intervalSeconds, std::function<void()> count) {
    // Repeated reports of the same state must not restart the timer, or a state reported in every
    // frame would never last long enough.
    if (now == on) return;
    on = now;
    timer.Clear();
    // The timer fires once for each switch to on, so a long boost counts once. Switching off
    // earlier cancels it through the Clear above.
    if (on) After(timer, intervalSeconds, std::move(count));
}

void MissionManager::OnCreate() {
    Singleton::OnCreate();
    GetNode().KeepAcrossScenes();
}

void MissionManager::SetMission(std::shared_ptr<MissionModel> mission) {
    _currentMission = std::move(mission);
    InitValues();
}

void MissionManager::InitValues() {
    _counts = {};
    _coinChain.Reset();
    _eliminateChain.Reset();
    // Resetting a hold that is on also cancels its pending timer, which would otherwise add to the
    // new run's counts.
    _booster.Reset();
    _drift.Reset();
    DriftCount.Set(0);
}

bool MissionManager::NeedMissionIndexUIOnRoad() const {
    return RoadMission() && !RoadMission()->IsTimed();
}

float MissionManager::NeedMissionTimerUIOnRoad() const {
    const RoadType type = GetRMissionType();
    return type == RoadType::Booster || type == RoadType::TinyBooster ? static_cast<float>(BoosterIntervalSec()) : 0;
}

std::string MissionManager::GetMissionId() const {
    return _currentMission ? _currentMission->MissionId : "";
}

RoadType MissionManager::GetRMissionType() const {
    return RoadMission() ? RoadMission()->MissionType : RoadType::Invalid;
}

bool MissionManager::IsLastRoadStageAtTheme() const {
    // An id without a road number gives an empty optional, which compares as less than any number.
    return RoadMission() && RoadNumberOf(GetMissionId()) >= MAX_ROAD_COUNT_AS_THEME;
}

std::string MissionManager::GetMissionString(const MissionModel* mission) {
    if (const auto* road = dynamic_cast<const RMissionModel*>(mission)) return ParsingMissionString(*road);
    if (const auto* challenge = dynamic_cast<const CMissionModel*>(mission)) return ChallengeText(*challenge);
    // A null mission ends here too, since both casts then give null.
    throw std::invalid_argument("No Mission Model");
}

std::string MissionManager::ParsingMissionString(const RMissionModel& mission) {
    return mission.MissionType == RoadType::Invalid ? "" : RoadText(KeyOf("RT{0:D3}", mission.MissionType), mission);
}

std::string MissionManager::GetMissionStringAsBanner() const {
    const RoadType type = GetRMissionType();
    if (type == RoadType::Invalid) return "";
    return RoadText(IsLastRoadStageAtTheme() ? "RT999" : KeyOf("RT{0:D3}M", type), *RoadMission());
}

void MissionManager::CollectGold() {
    ++_counts.gold;
    CMissionModel* challenge = ChallengeMission();
    if (!challenge) return;

    // Gold counts from the moment the boost is on, without waiting for the interval. The increment
    // sits inside the log call, as in the passing and elimination reports, so these calls must
    // stay.
    if (challenge->MissionType == ChallengeType::BoostGold && _booster.on)
        CDebug::Log(Format("Add Booster Gold : {0}", ++_counts.boosterGold));
    if (challenge->MissionType == ChallengeType::SuccessiveGold) {
        _coinChain.Extend(CoinIntervalSec);
        // Coins can still arrive after completion, so Cleared prevents a second one.
        if (!challenge->Cleared && _coinChain.length >= challenge->Contents) CompleteChallengeMission(*challenge);
    }
}

void MissionManager::UpdateBoosterStatus(bool inBooster) {
    _booster.Update(inBooster, BoosterIntervalSec(), [this] {
        CDebug::Log("Booster count ++");
        ++_counts.boosts;
    });
}

void MissionManager::UpdateDriftStatus(bool drifting) {
    _drift.Update(drifting, DriftIntervalSec, [this] {
        DriftCount.Set(DriftCount.Value() + 1);
        CDebug::Log(Format("Drift Count ++ : {0}", DriftCount.Value()));
    });
}

void MissionManager::OnPassEnemy() {
    CDebug::Log(Format("Passing Count : {0}", ++_counts.passes));
}

void MissionManager::OnEliminateEnemy() {
    CDebug::Log(Format("Eliminate Count : {0}", ++_counts.eliminatedEnemies));
    _eliminateChain.Extend(EliminateIntervalSec);
    CDebug::Log(Format("SuccessiveEliminate : {0}", _eliminateChain.length));
}

void MissionManager::OnFrame() {
    const auto hub = ModelManager::Instance();
    if (!hub || hub->DuringTutorial() || hub->PlayStatus.Value() != ModelManager::GameStatus::Running) return;

    if (GetRMissionType() != RoadType::Invalid) CheckRoadMission(*RoadMission());
    if (CMissionModel* challenge = ChallengeMission(); challenge && !challenge->Cleared && IsMet(*challenge))
        CompleteChallengeMission(*challenge);
}

RMissionModel* MissionManager::RoadMission() const {
    return dynamic_cast<RMissionModel*>(_currentMission.get());
}

CMissionModel* MissionManager::ChallengeMission() const {
    return dynamic_cast<CMissionModel*>(_currentMission.get());
}

/// How long the booster must stay on to count as one boost.
int MissionManager::BoosterIntervalSec() const {
    return GetRMissionType() == RoadType::TinyBooster ? 1 : 2;
}

int MissionManager::CountFor(const RMissionModel& mission) const {
    switch (mission.MissionType) {
    case RoadType::TimeAttack:
    // The fraction of a second is dropped: at 59,999 ms the count is 59 and still beats a
    // criterion of 60, while at 60,000 ms it no longer does.
    case RoadType::FairPlay: return static_cast<int>(ModelManager::Instance()->PlayModel.ElapsedTime.Value() / 1000);
    case RoadType::Gold: return _counts.gold;
    case RoadType::Passing: return _counts.passes;
    case RoadType::Eliminate: return GetEliminateCount();
    case RoadType::Booster:
    case RoadType::TinyBooster: return _counts.boosts;
    case RoadType::Invalid: break;
    }
    return 0;
}

void MissionManager::CheckRoadMission(const RMissionModel& mission) {
    const int count = CountFor(mission);
    // Each rival knocked down or crashed into takes one star off a fair-play result: three stars
    // earned by time and two fouls leave one. Obstacles do not count as fouls.
    const int fouls =
        mission.MissionType == RoadType::FairPlay ? _counts.eliminatedEnemies + _counts.crashedEnemies : 0;
    const int stars = std::max(CalculateStar(mission, count) - fouls, 0);

    PlayModel& play = ModelManager::Instance()->PlayModel;
    // This is rewritten in every running frame and is no final verdict: a count mission with
    // criteria above 0 starts as failed and stays so until its first star.
    play.MissionFailed = stars == 0;
    play.Star.Set(stars);
    if (!mission.IsTimed()) play.IndexCount.Set({count, NextTarget(mission, count)});

    // Only fouls end a race early; a rider who is late or short of the count may ride on.
    if (fouls > 0 && stars == 0) GameEventManager::TriggerEvent(GameEvent::MissionFailed);
}

bool MissionManager::IsMet(const CMissionModel& mission) const {
    const ModelManager& hub = *ModelManager::Instance();
    const int target = mission.Contents;
    const bool scored = hub.PlayModel.Score.Value() >= static_cast<float>(target);
    const auto& bike = hub.CurrentMyBikeModel.BikeModel;

    switch (mission.MissionType) {
    case ChallengeType::Drift: return DriftCount.Value() >= target;
    case ChallengeType::Score: return scored;
    case ChallengeType::TotalGold: return _counts.gold >= target;
    case ChallengeType::BoostGold: return _counts.boosterGold >= target;
    case ChallengeType::Passing: return _counts.passes >= target;
    case ChallengeType::Eliminate: return GetEliminateCount() >= target;
    case ChallengeType::SuccessiveEliminate: return _eliminateChain.length >= target;
    // The grade must match exactly: CHAL20 asks for B, so a bike of level A does not clear it.
    // Without a bike, or with an id that has no grade, the mission stays open.
    case ChallengeType::Bicycle: {
        // The clearing rule reads the id in any case; the mission's text looks it up as it stands.
        const std::string_view grade = RequiredGrade(UpperCase(mission.MissionId));
        return scored && bike && !grade.empty() && bike->Level.Value() == grade;
    }
    case ChallengeType::Safe: return scored && !_counts.collided;
    case ChallengeType::SuccessiveGold: break; // Completed by the very coin that makes the chain long enough.
    }
    return false;
}

void MissionManager::CompleteChallengeMission(CMissionModel& mission) {
    CDebug::Log("Complete Mission!! " + mission.MissionId);
    // Set before the event goes out, so that a listener leading back into the mission checks finds
    // the mission done already.
    mission.Cleared = true;
    GameEventManager::TriggerEvent(GameEvent::UIMissionCompleted, mission.MissionId);

    ModelManager& hub = *ModelManager::Instance();
    if (hub.ProfileModel) hub.ProfileModel->CompletedMission.Set(hub.ProfileModel->CompletedMission.Value() + 1);
    TessaroNetworkManager::Instance()->PlayApi().CompleteMission(mission.MissionId, GetMissionString(&mission));
    hub.ChallengeMissionCleared(mission.MissionId);
}

} // namespace Tessaro
