#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

/// Builds a rival's bike and body; the manager seats a rider on it. It reads the figures once, not for every rival.
Builder RivalBuilder();
/// `figures` is `{"chance": per block, "speed": [m/s, m/s], "most": alive, "abreast": on one block}`.
Template RivalManagerTemplate(const Json& figures);

} // namespace Tessaro::Scenes
