#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// Keeps a floating score facing the camera, and tells when its animation is over.
class InGameScoreBillboardController : public Component {
public:
    Signal<> callback;
    Ref<Node> camera;

    /// Called by the end of the animation.
    void OnFinished() { callback.Emit(); }

private:
    void OnLateFrame() override {
        if (camera) GetNode().SetRotation(camera->Rotation());
    }
};

} // namespace Tessaro
