/*
 * Keeps the achievement counters in the prefs, each under a PrefKey that joins its stored name to
 * its starting value. Getters read the key and setters add to it, so callers pass what is new
 * since the last call, never a total. The class has no state of its own.
 */
#include "foundation/prefs/AchievementPref.h"

#include "foundation/prefs/PrefKey.h"

namespace Tessaro::Model::Pref {
namespace {

// The strings identify the stored values; under a changed string a counter would begin again at
// its default.
constexpr PrefKey<int> ACHI_PREF_KEY_DRIFT_COUNT{"achi_pref_key_drift_count", 0};
constexpr PrefKey<int> ACHI_PREF_KEY_OBSTACLE_COUNT{"achi_pref_key_obstacle_count", 0};
constexpr PrefKey<int> ACHI_PREF_KEY_RETIRE{"achi_pref_key_retire", 0};
// Held in 64 bits, so the sum can pass the int limit of 2,147,483,647.
constexpr PrefKey<std::int64_t> ACHI_PREF_KEY_ENHANCE_GOLD{"achi_pref_key_enhance_gold", 0};
constexpr PrefKey<int> ACHI_PREF_KEY_ENHANCE_SUCCESS{"achi_pref_key_enhance_success", 0};
constexpr PrefKey<int> ACHI_PREF_KEY_ENHANCE_FAIL{"achi_pref_key_enhance_fail", 0};
constexpr PrefKey<int> ACHI_PREF_KEY_ADS_COUNT{"achi_pref_key_ads_count", 0};
// With the default of 1, the first call of SetPurchaseBikeCount makes the count 2.
constexpr PrefKey<int> ACHI_PREF_KEY_BIKE_COUNT{"achi_pref_key_bike_count", 1};

} // namespace

int AchievementPref::GetDriftCount() {
    return ACHI_PREF_KEY_DRIFT_COUNT.Get();
}

// Takes an increase: with 5 stored, a count of 3 leaves 8.
void AchievementPref::SetDriftCount(int count) {
    ACHI_PREF_KEY_DRIFT_COUNT.Add(count);
}

int AchievementPref::GetObstacleCount() {
    return ACHI_PREF_KEY_OBSTACLE_COUNT.Get();
}

void AchievementPref::SetObstacleCount(int count) {
    ACHI_PREF_KEY_OBSTACLE_COUNT.Add(count);
}

int AchievementPref::GetRetireCount() {
    return ACHI_PREF_KEY_RETIRE.Get();
}

// Counts one per call, so it must be called once for each failed race.
void AchievementPref::SetRetireCount() {
    ACHI_PREF_KEY_RETIRE.Add(1);
}

std::int64_t AchievementPref::GetEnhanceTotalGold() {
    return ACHI_PREF_KEY_ENHANCE_GOLD.Get();
}

// Expects the gold of one spending: 300 and then 200 make a total of 500.
void AchievementPref::SetEnhanceTotalGold(std::int64_t gold) {
    ACHI_PREF_KEY_ENHANCE_GOLD.Add(gold);
}

int AchievementPref::GetEnhanceSuccess() {
    return ACHI_PREF_KEY_ENHANCE_SUCCESS.Get();
}

// Successes and failures have separate keys, so one attempt should call either this or
// SetEnhanceFail.
void AchievementPref::SetEnhanceSuccess() {
    ACHI_PREF_KEY_ENHANCE_SUCCESS.Add(1);
}

int AchievementPref::GetEnhanceFail() {
    return ACHI_PREF_KEY_ENHANCE_FAIL.Get();
}

void AchievementPref::SetEnhanceFail() {
    ACHI_PREF_KEY_ENHANCE_FAIL.Add(1);
}

int AchievementPref::GetADsCount() {
    return ACHI_PREF_KEY_ADS_COUNT.Get();
}

void AchievementPref::SetADsCount() {
    ACHI_PREF_KEY_ADS_COUNT.Add(1);
}

int AchievementPref::GetPurchaseBikeCount() {
    return ACHI_PREF_KEY_BIKE_COUNT.Get();
}

// Adds one bike per call; several bought together need as many calls.
void AchievementPref::SetPurchaseBikeCount() {
    ACHI_PREF_KEY_BIKE_COUNT.Add(1);
}

} // namespace Tessaro::Model::Pref
