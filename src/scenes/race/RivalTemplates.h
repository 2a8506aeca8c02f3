#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

/// A rival's bike and body; the manager seats a rider on it.
void BuildRival(Node& root);
/// `figures` is `{"chance": per block, "speed": [m/s, m/s], "most": alive, "abreast": on one block}`.
Template RivalManagerTemplate(const Json& figures);

} // namespace Tessaro::Scenes
