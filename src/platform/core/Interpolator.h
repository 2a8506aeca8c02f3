#pragma once

#include "platform/core/Node.h"

namespace Platform {

/// For a node that moves in fixed steps. During animation, late frame code and drawing it stands between its last two
/// steps; all other code sees the stepped pose. A move made outside a step is a jump, and is shown as one.
class Interpolator : public Component {
public:
    /// Call after a jump inside a step, so that the node is not drawn on the way.
    void Snap() { _previous = _current = GetNode().LocalPose(); }

private:
    friend class Interpolation;

    void OnActivate() override;
    void OnDeactivate() override;
    void SnapIfMoved();
    void Restore();

    Pose _previous;
    Pose _current;
    Pose _shown;
    bool _showing = false;
    bool _listed = false;
};

/// Moves the active Interpolators at the engine's cues.
class Interpolation : public System {
private:
    friend class Engine;
    friend class Interpolator;

    void BeforeStep();
    void AfterStep();
    void ShowBetweenSteps();
    void Restore();
    template <class Action>
    void ForEachActive(Action action);

    std::vector<Ref<Interpolator>> _interpolators;
};

} // namespace Platform
