#pragma once

namespace Tessaro::Scenes {

/// The plain screens of the local services: both sign-in choosers, achievements, leaderboards and the web view's page.
/// They belong to the platform rather than to a scene, so they lie over everything and outlive resets.
void AddServiceScreens();
/// Whether one of them is up: it lies over the game, and the game's loading wheel keeps out of its way meanwhile.
bool IsServiceScreenShown();

} // namespace Tessaro::Scenes
