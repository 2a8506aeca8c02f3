/*
 * Turns a reward's text into its enum value by a linear search through a fixed table of names.
 */
#include "data/models/RewardForm.h"

#include <utility>

namespace Tessaro::Scripts::Model {

RewardForm ParseRewardForm(std::string_view text) {
    using enum RewardForm;
    constexpr std::pair<std::string_view, RewardForm> Forms[] = {
        {"CRANK", Crank},
        {"GOLD", Gold},
        {"BIKE", Bike},
        {"CHARACTER", Character},
        {"NORMAL_BOX", NormalBox},
        {"GOLD_BOX", GoldBox},
        {"SILVER_BOX", SilverBox},
        {"BRONZE_BOX", BronzeBox},
        {"RAINBOW_BOX", RainbowBox},
    };
    // The match is exact and case-sensitive: "GOLD" gives `Gold`, while "gold" falls through to
    // `None`.
    for (const auto& [name, form] : Forms)
        if (name == text) return form;
    return None;
}

} // namespace Tessaro::Scripts::Model
