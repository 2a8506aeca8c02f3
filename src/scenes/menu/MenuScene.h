#pragma once

namespace Tessaro::Scenes {

/// The lobby: the rider showroom, and every screen and pop-up, wired to their switcher.
void RegisterMenuScene();

} // namespace Tessaro::Scenes
