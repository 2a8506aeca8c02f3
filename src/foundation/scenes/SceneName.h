#pragma once

namespace Tessaro::Constants {

/// The scenes by index.
enum class SceneName { Splash, Menu, ChallengeGame, RoadGame, Tutorial, SceneLoader };

} // namespace Tessaro::Constants

namespace Tessaro {

using Constants::SceneName;

} // namespace Tessaro
