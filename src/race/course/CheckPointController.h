#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// Sits on a checkpoint's trigger.
class CheckPointController : public Component {
public:
    /// What passing restores, on the bike's scale of 0 to 1.
    float AddHealth = 0.2f;
};

} // namespace Tessaro
