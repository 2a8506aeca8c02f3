#pragma once

namespace Tessaro::Scenes {

/// Registers the road scene and the challenge scene.
void RegisterRaceScenes();

} // namespace Tessaro::Scenes
