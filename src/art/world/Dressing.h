#pragma once

#include "art/world/Street.h"

#include <span>

namespace Tessaro::Art {

/// One way to dress a block: what lines each side, and what lies on or spans the road.
struct Dressing {
    void (*left)(Street&, Side);
    void (*right)(Street&, Side);
    /// May be null. Short blocks go without it.
    void (*feature)(Street&);
};

/// Every theme has this many dressings.
inline constexpr int DressingCount = 8;
using Dressings = std::span<const Dressing, DressingCount>;

Dressings RiversideDressings();
Dressings HarbourDressings();
Dressings DowntownDressings();

/// A row of the theme's buildings, with their fronts on the lot's front.
Shape RiversideTerrace(Lot& lot);
Shape HarbourTerrace(Lot& lot);
Shape DowntownTerrace(Lot& lot);

} // namespace Tessaro::Art
