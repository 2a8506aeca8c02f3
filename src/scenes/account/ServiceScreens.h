#pragma once

namespace Tessaro::Scenes {

/// The plain screens of the local services: both sign-in choosers, achievements, leaderboards and the web view's page.
/// They belong to the platform rather than to a scene, so they lie over everything and outlive resets.
void AddServiceScreens();

} // namespace Tessaro::Scenes
