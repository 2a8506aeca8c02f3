#pragma once

#include "platform/math/Math.h"

namespace Tessaro {

/// What the race asks of the HUD's play view. Hold one as `Ref<IPlayView>(view, view)`. Positive steer is to the left.
class IPlayView {
public:
    virtual ~IPlayView() = default;

    /// The full scale of the booster gauge, in seconds.
    virtual void SetMaxBoosterTime(float seconds) = 0;
    /// Shows or hides the swipe slider; `panStart` is where the finger went down, in screen pixels.
    virtual void SetSwipeSteerValue(bool enable, float steer, Platform::Vec2 panStart) = 0;
    /// Lights the tap indicator of the side that is steered to, or neither.
    virtual void SetTapSteerValue(bool enable, float steer) = 0;
};

} // namespace Tessaro
