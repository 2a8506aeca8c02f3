#pragma once

#include "foundation/Prelude.h"
#include "platform/core/Routine.h"
#include "platform/math/Curve.h"

namespace Tessaro {

/// The pop-up that grades a drift. It only animates and reports its end; its owner takes it away. Its node carries an
/// Animator whose first clip has at least one event, and the first of those marks the end.
class DriftEvaluationUiEffectController : public Component {
public:
    Curve SpeedCurve;
    Vec2 StartPosition{0};
    Vec2 EndPosition{0};
    /// Seconds until StartCloser reports the end.
    float Duration = 0;
    /// Raised with the pop-up's own node.
    Signal<Ref<Node>> FinishEvent;

    void Play();
    void OnFinished() { FinishEvent.Emit(GetNode()); }
    /// Reports the end by the clock instead of by the clip.
    Routine StartCloser();
    /// For development: logs the clip's events, ten times over.
    Routine Checker();

private:
    void OnCreate() override;
};

} // namespace Tessaro
