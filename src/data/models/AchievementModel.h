#pragma once

#include "data/models/ModelsFwd.h"

#include <string>

namespace Tessaro::Scripts::Model {

struct AchievementModel {
    AchievementModel(std::string aId, bool done, std::string platformId)
        : AId(std::move(aId)), Done(done), PlatformId(std::move(platformId)) {}

    std::string AId; ///< "A" and five digits.
    bool Done;
    std::string PlatformId; ///< Its key at the games service.

    // The progress to report and its target; never stored.
    int Count = 0;
    int Crieteria = 0;
};

} // namespace Tessaro::Scripts::Model
