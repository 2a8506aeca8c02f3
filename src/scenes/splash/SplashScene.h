#pragma once

namespace Tessaro::Scenes {

/// The splash scene, with the templates that start-up places and the panels that the server may call for.
void RegisterSplashScene();

} // namespace Tessaro::Scenes
