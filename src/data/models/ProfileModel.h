#pragma once

#include "data/models/HelmetModel.h"
#include "platform/reactive/ObservableList.h"

#include <cstdint>
#include <string_view>

namespace Tessaro {

/// The player's name, lifetime totals and helmets.
struct ProfileModel {
    /// Reads the stored nickname and totals.
    ProfileModel();

    /// Adds to the lifetime gold, stores it and checks its achievements.
    void AddGold(int gold);
    /// Adds to the lifetime distance and stores it.
    void AddDistance(std::int64_t metres);

    /// The helmet of this id, or nothing.
    std::shared_ptr<HelmetModel> FindHelmet(std::string_view helmetId) const;

    Observable<std::string> MyNickName;
    ObservableList<std::shared_ptr<HelmetModel>> HelmetList; ///< By number.
    Observable<std::int64_t> TotalDistance;                  ///< Metres.
    Observable<int> CompletedMission;                        ///< Cleared challenge missions.
    int TotalMission = 0;
    Observable<std::int64_t> CollectedGold;
    int TotalBicycle = 0;               ///< The size of the catalogue.
    Observable<bool> HelmetChangeAlert; ///< A helmet was newly unlocked.
};

} // namespace Tessaro
