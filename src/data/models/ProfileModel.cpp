/*
 * Keeps the player's lifetime totals in step with the preferences: the constructor loads them, and
 * each addition updates the observable first and then stores the sum.
 */
#include "data/models/ProfileModel.h"

#include "foundation/prefs/TessaroPref.h"
#include "race/achievements/AchievementManager.h"

#include <algorithm>

namespace Tessaro {

ProfileModel::ProfileModel()
    : MyNickName(TessaroPref::getNickName()), TotalDistance(TessaroPref::GetTotalDistance()),
      CollectedGold(TessaroPref::GetTotalGold()) {}

void ProfileModel::AddGold(int gold) {
    CollectedGold.Set(CollectedGold.Value() + gold);
    TessaroPref::SetTotalGold(CollectedGold.Value());
    // Comes after the store, so the check runs with the new total both in memory and in the
    // preferences; it is skipped while no manager exists.
    if (AchievementManager::InstanceExists()) AchievementManager::Instance()->CheckAccumulateGold();
}

void ProfileModel::AddDistance(std::int64_t metres) {
    TotalDistance.Set(TotalDistance.Value() + metres);
    TessaroPref::SetTotalDistance(TotalDistance.Value());
}

std::shared_ptr<HelmetModel> ProfileModel::FindHelmet(std::string_view helmetId) const {
    const auto helmet = std::ranges::find(HelmetList, helmetId, &HelmetModel::HelmetId);
    return helmet == HelmetList.end() ? nullptr : *helmet;
}

} // namespace Tessaro
