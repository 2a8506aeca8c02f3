/*
 * Resets the pose of both surfaces in every block of a track and sets their materials theme by
 * theme. On start a routine does this for one track after another, with a frame between them.
 */
#include "tools/tracks/RoadOptimizer.h"

#include "race/course/BlockController.h"

namespace Tessaro::Tools {

void RoadOptimizer::Optimize(Node& road) const {
    for (Node* child : road.Children()) {
        BlockController& block = child->Require<BlockController>();
        for (const char* surface : {"Walkway", "Driveway"}) {
            Ref<Node>(child->Find(surface))->SetLocalPose({});
        }
        for (std::size_t theme = 0; theme < Materials.size(); ++theme) {
            // The index is the theme, so Materials must be in the order of THEME.
            block.SetWayMaterial(static_cast<MapConstants::THEME>(theme), Materials[theme], Materials[theme]);
        }
        block.SetRoadMaterial(MapConstants::THEME::GHOST);
    }
}

void RoadOptimizer::OnStart() {
    Run(OptimizeAll());
}

Routine RoadOptimizer::OptimizeAll() {
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        Optimize(GetNode().Child(i));
        co_await NextFrame();
    }
}

} // namespace Tessaro::Tools
