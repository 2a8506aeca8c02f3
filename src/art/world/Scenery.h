#pragma once

#include "art/world/Street.h"
#include "foundation/MapConstants.h"

namespace Tessaro::Art {

/// Names one dressed block: the same plan always gives the same scenery.
struct SceneryPlan {
    enum class Kind {
        Road,
        /// As Road, with nothing that spans it: the block under the start arch.
        Open,
        /// As Road, but finished on the side that riders leave behind too, for cameras that look back.
        AllRound,
        /// Lined with spectators and closed by buildings at its far end: the start and the run-out.
        DeadEnd,
        /// Only the closing buildings.
        Closure
    };

    MapConstants::THEME theme;
    RoadShape road;
    /// Below DressingCount.
    int dressing = 0;
    Kind kind = Kind::Road;
    /// The two sides change places, and get other buildings.
    bool swapped = false;

    auto operator<=>(const SceneryPlan&) const = default;
};

/// `style` must outlive the result.
Street Dress(const SceneryPlan& plan, const ThemeStyle& style);

} // namespace Tessaro::Art
