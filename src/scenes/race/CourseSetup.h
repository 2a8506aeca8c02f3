// The courses of the race scenes. Each function adds a node "Course" with the builder, the level relay and the ground;
// the builder sets the renderer's light and sky whenever it builds a course. The road starts at the origin heading +z.
#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {
class ChallengeBlockManager;
class RoadBlockManager;
} // namespace Tessaro

namespace Tessaro::Scenes {

RoadBlockManager& AddRoadCourse(Node& parent);
/// The course of the current stage's theme.
ChallengeBlockManager& AddChallengeCourse(Node& parent);

/// The rival's template, the builders of tracks and road blocks, and the painter of the roads' pictures.
void RegisterCourseContent();

} // namespace Tessaro::Scenes
