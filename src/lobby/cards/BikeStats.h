#pragma once

#include "foundation/Prelude.h"
#include "platform/render/Sprite.h"

#include <array>

namespace Tessaro {

namespace Scripts::Model {
struct BikeCardModel;
}

/// One stat of a bike: the catalogue's value, and what enhancing has added.
struct StatValue {
    int base = 0;
    int bonus = 0;
};

struct BikeStats {
    /// A card without an owned bike has no bonuses.
    static BikeStats Of(const Scripts::Model::BikeCardModel& card);

    StatValue speed;
    StatValue durability;
    StatValue booster;
};

/// The lettering of a stat's name: Korean, and for every other language.
using StatTitles = std::array<Sprite, 2>;

const Sprite& InPlayersLanguage(const StatTitles& titles);

} // namespace Tessaro
