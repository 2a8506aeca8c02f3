#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"

#include <string>

namespace Tessaro::Scripts::Model {

enum class HelmetType { None, AddGold, Gold, Booster, Health };

/// A helmet's bonus in a race.
struct HelmetStat {
    Model::HelmetType HelmetType = Model::HelmetType::None;
    int Value = 0;
};

struct HelmetModel {
    HelmetModel(std::string helmetId, bool unlocked, bool isNew, std::string achievementId, HelmetType helmetType,
                int limit, bool selected)
        : HelmetId(std::move(helmetId)), IsUnlocked(unlocked), IsNew(isNew), IsSelected(selected),
          AchievementId(std::move(achievementId)), HelmetStat{helmetType, limit} {}

    /// Takes over the three flags of `other`.
    void SetData(const HelmetModel& other) {
        IsUnlocked.Set(other.IsUnlocked.Value());
        IsNew.Set(other.IsNew.Value());
        IsSelected.Set(other.IsSelected.Value());
    }

    std::string HelmetId; ///< "H01" to "H10".
    Observable<bool> IsUnlocked;
    Observable<bool> IsNew;      ///< Unlocked and not yet seen.
    Observable<bool> IsSelected; ///< Worn; kept in the preferences, not in the table.
    std::string AchievementId;   ///< The achievement that unlocks it.
    Model::HelmetStat HelmetStat;
};

} // namespace Tessaro::Scripts::Model
