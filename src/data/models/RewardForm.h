#pragma once

#include "data/models/ModelsFwd.h"

#include <string_view>

namespace Tessaro::Scripts::Model {

/// What a mail or an attendance day gives.
enum class RewardForm { None = -1, Crank, Gold, Bike, Character, NormalBox, GoldBox, SilverBox, BronzeBox, RainbowBox };

/// The form that the server's text names; `None` for an unknown text.
RewardForm ParseRewardForm(std::string_view text);

} // namespace Tessaro::Scripts::Model
