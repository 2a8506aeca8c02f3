#pragma once

namespace Tessaro::Scenes {

/// The scene between all others: a rider crosses the town at dusk as the next scene loads.
void RegisterLoaderScene();

} // namespace Tessaro::Scenes
