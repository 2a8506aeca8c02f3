#pragma once

namespace Tessaro::Scenes {

/// Gives the local video service its film: a drone carries a box through the city at night.
void RegisterVideoScreen();

} // namespace Tessaro::Scenes
