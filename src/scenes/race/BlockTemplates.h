// The pieces of road: their surfaces, walls, triggers and scenery.
#pragma once

#include "art/world/BlockCatalogue.h"
#include "race/course/AbsMapBlockManager.h"

namespace Tessaro {
class BlockController;
}

namespace Tessaro::Scenes {

BlockController& BuildRoadBlock(Node& root, const Art::BlockKind& kind);
Template RoadBlockTemplate(const Art::BlockKind& kind);

/// Gives a course builder a path manager and all that its blocks need: every block's path, the start, finish and back
/// wall of each theme, the checkpoint arch and the curve triggers.
void SetUpBlocks(AbsMapBlockManager& course);
/// Makes the start of every theme stand its arch `distance` metres down the road from the start line.
void PlaceStartArch(AbsMapBlockManager& course, float distance);

} // namespace Tessaro::Scenes
