#pragma once

#include "foundation/BaseController.h"

namespace Platform {
class Collider;
}

namespace Tessaro {

/// Spins its wheel once the race has started.
class WheelController : public BaseController {
public:
    /// Half the height to which the wheel's collider is scaled.
    float Radius() const;
    void StartGame() { _started = true; }

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void OnActivate() override;
    void OnFrame() override;

    bool _started = false;
    Ref<Collider> _collider;
};

} // namespace Tessaro
