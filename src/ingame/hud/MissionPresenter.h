#pragma once

#include "foundation/BaseController.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Graphic;
}

namespace Tessaro {

/// Drops a panel in from the top edge for a moment, in real time, when a challenge mission is completed.
class MissionPresenter : public BaseController {
public:
    // Set by the scene.
    /// Pinned to the top edge, and resting just above it.
    Ref<Graphic> missionPanel;

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void ShowPanel();

    float _panelHeight = 0;
    Tween _slides;
};

} // namespace Tessaro
