#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// The prize box of a challenge course.
class RainbowBoxController : public Component {
public:
    // Set by the template.
    /// The model, with an Animator.
    Ref<Node> Box;
    Ref<Node> IdleEffect;
    Ref<Node> TouchEffect;

    void Touch();

protected:
    void OnCreate() override;
};

} // namespace Tessaro
