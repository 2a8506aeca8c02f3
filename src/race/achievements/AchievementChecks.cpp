/*
 * Decides which achievements are reached by comparing race results, stored counters and the
 * player's collection with the targets in the criteria tables. Goals that are simply met or not
 * are queued at once, while goals that build up hand their running total to
 * AddProgressAchievement. Count1Game starts watching the speed for one race, and EndRace stops
 * that and settles the race's drifts. Counters are kept in the preferences, and
 * GetAchievementRatio reads them again to work out a percentage.
 */
#include "race/achievements/AchievementManager.h"

#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/AchievementPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/SceneName.h"
#include "platform/core/Format.h"
#include "platform/core/SceneLoader.h"
#include "race/achievements/AchievementCriteria.h"
#include "race/missions/MissionManager.h"

#include <algorithm>

namespace Tessaro {
namespace {

namespace Criteria = AchievementCriteria;

/// The stars of each road of a theme; a locked road has none.
std::vector<int> RoadStars(std::string_view themeId) {
    // A theme that is not among the stages gives an empty list, so it counts as having no stars
    // and no cleared roads.
    const auto& stages = ModelManager::Instance()->StageModel.Stages;
    std::vector<int> stars;
    if (const auto theme = stages.find(themeId); theme != stages.end()) {
        for (const auto& map : theme->second->Maps)
            if (map->IsRoad()) stars.push_back(map->Locked.Value() ? 0 : map->Rate.Value());
    }
    return stars;
}

// Counts roads with at least `stars`: for ratings of 3, 1 and 0, asking for 1 gives 2 and asking
// for 3 gives 1.
int CountRoadsWith(int stars, std::string_view themeId) {
    return static_cast<int>(std::ranges::count_if(RoadStars(themeId), [stars](int rate) { return rate >= stars; }));
}

// Without a bikes model, no bike counts as owned.
bool OwnsBike(std::string_view bikeId) {
    const auto& bikes = ModelManager::Instance()->MyBikesModel;
    return bikes && bikes->Owns(bikeId);
}

int Capped(std::int64_t total, int cap) {
    // The smaller value is picked in 64 bits before it is narrowed, so a total beyond the range of
    // int becomes the cap and does not wrap.
    return static_cast<int>(std::min<std::int64_t>(total, cap));
}

/// The whole percent that `count` is of `target`, at most 100.
int Ratio(std::int64_t count, int target) {
    // `target` must not be zero. The division rounds down, so 1 of 3 gives 33, and 100 appears
    // only once the target is reached.
    return Capped(count, target) * 100 / target;
}

} // namespace

// Queues every target that `count` has reached, not just the highest. Nothing is remembered here,
// so a later call with the same count passes the same ids to Enqueue again.
void AchievementManager::EnqueueReached(Targets targets, int count) {
    for (const auto& [id, target] : targets)
        if (count >= target) Enqueue(id);
}

// Unlike EnqueueReached, this passes on targets that are still out of reach, so that their
// progress can be shown.
void AchievementManager::AddProgress(Targets targets, int count) {
    for (const auto& [id, target] : targets)
        AddProgressAchievement(id, count, target);
}

void AchievementManager::Count1Game() {
    if (Use<SceneLoader>().CurrentName() == EnumName(SceneName::Tutorial)) return;
    // Ends the subscription of an earlier race, or each speed would be checked twice. The top
    // speed is reset before the new subscription, so that speeds are judged against this race
    // alone.
    _1gameDisposable.Clear();
    _topSpeed = 0;
    ModelManager::Instance()->PlayModel.Velocity.Subscribe(_1gameDisposable,
                                                           [this](float speed) { CheckVelocity(speed); });
}

void AchievementManager::EndRace(bool failed) {
    _1gameDisposable.Clear();
    CheckAccumulateDrift(MissionManager::Instance()->DriftCount.Value());
    if (!failed) return;
    // The preference is updated before CheckRetireCount reads it.
    AchievementPref::SetRetireCount();
    CheckRetireCount();
}

void AchievementManager::Check1Drift(int count) {
    EnqueueReached(Criteria::DriftsInOneRace, count);
}

void AchievementManager::CheckAccumulateDrift(int currentCount) {
    // Adds this race's drifts to the stored ones before the store is written: 40 stored and 5 new
    // ones report 45. With a total of zero, nothing is reported or written.
    const int total = AchievementPref::GetDriftCount() + currentCount;
    if (total <= 0) return;
    AddProgress(Criteria::TotalDrifts, total);
    AchievementPref::SetDriftCount(currentCount);
}

void AchievementManager::Check1Gold(int gold) {
    EnqueueReached(Criteria::GoldInOneRace, gold);
}

void AchievementManager::CheckAccumulateGold() {
    // The cap also brings the total into the range of int, which AddProgress takes.
    if (const int total = Capped(TessaroPref::GetTotalGold(), GoldMaxCount); total > 0)
        AddProgress(Criteria::TotalGold, total);
}

// Queues a target only at the moment the race's top speed passes it. For a target of 100, the
// speeds 90, 105, 98 and 110 queue it once, at 105. The top speed must be raised after the loop,
// or no target would ever count as newly passed.
void AchievementManager::CheckVelocity(float kmPerHour) {
    for (const auto& [id, target] : Criteria::Speed) {
        const auto speed = static_cast<float>(target);
        if (kmPerHour >= speed && _topSpeed < speed) Enqueue(id);
    }
    _topSpeed = std::max(_topSpeed, kmPerHour);
}

void AchievementManager::CheckObstacle() {
    AddProgress(Criteria::KnockDowns, AchievementPref::GetObstacleCount());
}

void AchievementManager::CheckRetireCount() {
    AddProgress(Criteria::Retirements, AchievementPref::GetRetireCount());
}

void AchievementManager::ClearRoad() {
    // The same index picks the theme and its achievement, so ThemeIds and the criteria lists must
    // keep the same order.
    for (size_t theme = 0; theme < ThemeIds.size(); ++theme)
        if (CountRoadsWith(1, ThemeIds[theme]) == RoadsPerTheme) Enqueue(Criteria::ThemeCleared[theme]);
}

void AchievementManager::PerfectClear() {
    size_t perfected = 0;
    for (size_t theme = 0; theme < ThemeIds.size(); ++theme) {
        if (CountRoadsWith(MaxStars, ThemeIds[theme]) < RoadsPerTheme) continue;
        Enqueue(Criteria::ThemePerfected[theme]);
        ++perfected;
    }
    // Needs every theme to have passed the test above in this same call; nothing is carried over
    // from earlier ones.
    if (perfected == ThemeIds.size()) Enqueue(Criteria::AllThemesPerfected);
}

void AchievementManager::CheckTotalStar() {
    int total = 0;
    for (const std::string_view themeId : ThemeIds)
        for (const int stars : RoadStars(themeId))
            total += stars;
    EnqueueReached(Criteria::TotalStars, total);
}

void AchievementManager::AddEnhanceGold(int gold) {
    AchievementPref::SetEnhanceTotalGold(gold);
    // The stored sum is read back after the new gold has been passed to it, then capped before it
    // is reported.
    AddProgress(Criteria::EnhanceGold, Capped(AchievementPref::GetEnhanceTotalGold(), EnhanceGoldMaxCount));
}

void AchievementManager::AddEnhanceCount(bool success) {
    if (success) {
        AchievementPref::SetEnhanceSuccess();
        AddProgress(Criteria::EnhanceSuccesses, AchievementPref::GetEnhanceSuccess());
    } else {
        AchievementPref::SetEnhanceFail();
        AddProgress(Criteria::EnhanceFailures, AchievementPref::GetEnhanceFail());
    }
}

// The level itself is the progress, so no counter is stored.
void AchievementManager::EnhanceBikeLevel(int level) {
    AddProgress(Criteria::EnhanceLevel, level);
}

void AchievementManager::WatchAds() {
    AchievementPref::SetADsCount();
    AddProgress(Criteria::VideosWatched, AchievementPref::GetADsCount());
}

// Runs each check that a new bike can complete. The set in CheckJH also needs a helmet and a
// rider, which is why GetHelmet runs that check too.
void AchievementManager::PurchaseBike() {
    CheckBikeCount();
    CheckShopBikes();
    CheckAllBikes();
    CheckJH();
    CheckComicSet();
}

void AchievementManager::GetHelmet() {
    CheckJH();
}

void AchievementManager::CheckBikeCount() {
    AddProgress(Criteria::BikesBought, AchievementPref::GetPurchaseBikeCount());
}

void AchievementManager::CheckShopBikes() {
    // The list arrives through a subscription, so the test has to sit in the callback.
    ModelManager::Instance()->GetBikesIsShop().Subscribe(this, [this](const ModelList<BikeModel>& bikes) {
        const auto collected = std::ranges::count(bikes, true, &BikeModel::Collected);
        CDebug::Log(Format("Collected {0} of {1}", collected, bikes.size()));
        // An empty list would otherwise count as complete, since 0 equals 0.
        if (collected > 0 && collected == std::ssize(bikes)) Enqueue(Criteria::AllShopBikesCollected);
    });
}

void AchievementManager::CheckAllBikes() {
    ModelManager::Instance()->GetAllBikes().Subscribe(this, [this](const ModelList<BikeModel>& bikes) {
        const auto& [id, target] = Criteria::AllBikesOwned;
        const auto owned =
            std::ranges::count_if(bikes, [](const auto& bike) { return OwnsBike(bike->BikeId.Value()); });
        // Owning the whole list is enough, even if its length differs from the target in the
        // table. Until then the count is reported against that target.
        if (owned > 0 && owned == std::ssize(bikes))
            Enqueue(id);
        else
            AddProgressAchievement(id, static_cast<int>(owned), target);
    });
}

void AchievementManager::CheckJH() {
    const auto& set = Criteria::HeroSet;
    const auto& profile = ModelManager::Instance()->ProfileModel;
    // Without a profile there is no helmet, and the set stays incomplete.
    const auto helmet = profile ? profile->FindHelmet(set.helmet) : nullptr;
    const bool ownsRider = std::ranges::count(TessaroPref::GetCharacters(), set.rider) > 0;
    if (ownsRider && helmet && helmet->IsUnlocked.Value() && OwnsBike(set.bike)) Enqueue(set.id);
}

void AchievementManager::CheckComicSet() {
    if (std::ranges::all_of(Criteria::ComicSetBikes, OwnsBike)) Enqueue(Criteria::ComicSet);
}

int AchievementManager::GetAchievementRatio(std::string_view achievementId) const {
    // Counts are held in 64 bits so that the total gold reaches Ratio whole and is capped there.
    const std::pair<Targets, std::int64_t> counters[] = {
        {Criteria::TotalGold, TessaroPref::GetTotalGold()},
        {Criteria::BikesBought, AchievementPref::GetPurchaseBikeCount()},
        {Criteria::VideosWatched, AchievementPref::GetADsCount()},
        {Criteria::KnockDowns, AchievementPref::GetObstacleCount()},
        {Criteria::TotalDrifts, AchievementPref::GetDriftCount()},
        // What must be done within one race has no progress between races.
        {Criteria::DriftsInOneRace, 0},
        {Criteria::Speed, 0},
    };
    for (const auto& [targets, count] : counters) {
        // One table can hold several targets for the same count, so the ratio uses the target of
        // the entry that was found: a count of 30 gives 60 for a target of 50.
        const auto entry = std::ranges::find(targets, achievementId, &AchievementTarget::id);
        if (entry != targets.end()) return Ratio(count, entry->target);
    }
    // This goal has no entry in the tables above; its progress is the number of the theme's roads
    // with at least one star.
    if (achievementId == Criteria::ThemeCleared[0]) return Ratio(CountRoadsWith(1, ThemeIds[0]), RoadsPerTheme);

    CDebug::LogError("Cannot find Achievement ratio : " + std::string(achievementId));
    return 0;
}

} // namespace Tessaro
