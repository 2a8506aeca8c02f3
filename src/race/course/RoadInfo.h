#pragma once

#include "foundation/MapConstants.h"
#include "foundation/Prelude.h"
#include "platform/math/Curve.h"

namespace Tessaro {

/// The data of a track, on its root. The root's children are its blocks, in driving order and already in place; each
/// is named after its art in the road-block bundle. Lengths are in metres.
class RoadInfo : public Component {
public:
    static constexpr float DefaultCheckPointDistance = 300;

    MapConstants::THEME Theme = MapConstants::THEME::HUMMINGBIRD;
    /// Where one of these three is empty, the scene's own is used.
    Template GoldPatterns;
    Template ObstaclePatterns;
    Template EnemyManagerPrefab;
    /// Seconds that full health lasts at durability 1, by run distance.
    Curve ReduceHealthCurve;
    /// The track repeats endlessly, with no start line and no finish.
    bool IsLoop = false;
    /// The least spacing of checkpoints, for the baking.
    float CheckPointDistance = DefaultCheckPointDistance;

    // Worked out by the baking.
    float TotalLength = 0;
    float StraightLength = 0;
    float CurveLength = 0;
    /// Where each checkpoint block starts.
    std::vector<float> CheckPoints;
};

} // namespace Tessaro
