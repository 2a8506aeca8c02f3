#pragma once

#include <filesystem>

namespace Platform {
class Engine;
}

namespace Playtest {

// Each writes its contact sheets into a folder, from a running game.

/// Every picture of the resources and the bundles.
void WriteSpriteSheets(const std::filesystem::path& folder);
/// Bikes, helmets, faces, and every rider in every pose.
void WriteRiderSheets(const std::filesystem::path& folder);
/// What lies on the road, the arches, and each theme's dressings, light and backdrop.
void WriteWorldSheets(const std::filesystem::path& folder);
/// The effects of the race, the wheels and the interface, the reward boxes, the drone and the upgrade stage.
void WriteEffectSheets(Platform::Engine& engine, const std::filesystem::path& folder);

} // namespace Playtest
