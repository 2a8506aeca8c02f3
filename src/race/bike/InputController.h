#pragma once

#include "foundation/BaseController.h"
#include "platform/math/Curve.h"

namespace Platform {
struct PointerEvent;
}

namespace Tessaro {
class ControlHub;
}

namespace Tessaro::Transfrom {

/// The steering of the first-ride tutorial: it feeds the ControlHub on its node from the drag events of the bus.
class InputController : public BaseController {
public:
    // Set by the scene.
    /// Extra gain by how far the finger has been dragged, in screen widths.
    Curve _sensitiveRatioCurve;

    /// Also stores the setting.
    void SetIsFlipControl(bool flip);

    void OnDrag(const PointerEvent& pointer);
    void OnEndDrag();

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void OnStart() override;
    void FollowBikeCollision();

    float _sensitivity = 1;
    Ref<ControlHub> _controlHub;
    Vec2 _startPosition{0};
    bool _ignoreTouch = false;
    bool _isFlip = true;
};

} // namespace Tessaro::Transfrom
