#pragma once

namespace Platform {
class Node;
}

namespace Tessaro::Scenes {

/// The race on the hub's current road.
void BuildRoadScene(Platform::Node& root);

/// Registers the road scene and the challenge scene.
void RegisterRaceScenes();

} // namespace Tessaro::Scenes
