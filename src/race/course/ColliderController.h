#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// Ties a trigger to the bicycle that it belongs to. Entering the trigger does nothing.
class ColliderController : public Component {
public:
    // Set by the template.
    Ref<Node> MainBicycle;
};

} // namespace Tessaro
