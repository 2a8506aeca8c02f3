#pragma once

#include "data/models/HelmetModel.h"
#include "platform/render/Sprite.h"

namespace Tessaro::Ui {

/// What a helmet's cell hands to its pop-up.
struct HelmetItem {
    Sprite HelmetSprite;
    std::string HelmetId;
    std::string AchievementId;
    Tessaro::HelmetStat HelmetStat;
    /// Percent of the way to the achievement; for a locked helmet only.
    int CompleteRatio = 0;
    /// Told true when the pop-up opens and false when it closes.
    std::function<void(bool open)> PopUp;
};

} // namespace Tessaro::Ui
