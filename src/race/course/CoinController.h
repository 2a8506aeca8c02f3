#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// A coin on the road. It turns until it is taken; its node also carries an Animator.
class CoinController : public Component {
public:
    /// Degrees per frame about the coin's own axes.
    Vec3 RotSpeed{0, 3, 0};

    void Touch();

private:
    void OnFrame() override;

    bool _isTouched = false;
};

} // namespace Tessaro
