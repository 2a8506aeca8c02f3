#pragma once

#include "foundation/Prelude.h"

#include <deque>
#include <optional>

namespace Platform {
class UiRect;
}

namespace Tessaro {

/// The bar that shows how far along the road the bike is, with a marker for each checkpoint. Distances are metres; a
/// bar x counts from the left end of this node's rectangle, where everything on the bar is anchored.
class DistancePresenter : public Component {
public:
    // Set by the scene.
    Ref<UiRect> _bike;
    Ref<UiRect> _progress;
    Template headEffect;
    /// Its root carries a Graphic.
    Template checkPointMarker;
    Template passingEffect;

    /// Starts a course of length `max`.
    void SetCheckPoints(const std::vector<float>& checkPoints, float max);
    /// Ignored until there is a course. One call passes one checkpoint at the most.
    void SetDistance(float distance);

    void SetBikePos(float x);
    void SetProgress(float x);
    void SetEffect(float x);

private:
    struct CheckPoint {
        float x;
        Ref<Node> marker;
    };

    float BarXOf(float distance) const;
    float InnerMaxWidth() const;
    void Pass(Node& marker);

    /// The bar's width less its margins, once it has been measured.
    std::optional<float> _innerWidth;
    float _maxLength = 1;
    Ref<UiRect> _effect;
    /// Those not passed yet, nearest first.
    std::deque<CheckPoint> checkPointObjectList;
};

} // namespace Tessaro
