#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

/// The scene in which the basic tutorial begins and ends.
void RegisterTutorialScene();

/// The templates that a road race makes its tutorials from. Each brings its own canvas.
void BuildRideTutorial(Node& root);
void BuildBoosterTutorial(Node& root);
/// It has no canvas, so that the garage can put its own buttons in front of it.
void BuildGarageTutorial(Node& root);

/// The TutorialManager's scene, which the game itself never opens. It wants a game that has started up.
void BuildFirstRideScene(Node& root);

} // namespace Tessaro::Scenes
