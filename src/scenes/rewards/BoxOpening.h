#pragma once

namespace Tessaro::Scenes {

/// The template of the persistent BoxItemController, which start-up instantiates.
inline constexpr const char* BoxOpenerPath = "Prefabs/BoxItemController";

void RegisterBoxOpening();

} // namespace Tessaro::Scenes
