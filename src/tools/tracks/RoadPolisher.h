// Baking a track. A road's source (TrackSource) is laid out as a root with one child for each block; the polisher works
// out from those what the race reads, and the result is written as an entry of the tracks bundle (TrackBaker). None of
// this is part of the game: the content build runs it.
#pragma once

#include "foundation/Prelude.h"
#include "platform/core/Routine.h"
#include "race/course/RoadInfo.h"

namespace Tessaro::Tools {

/// The name of the template that a block was made from: its own, less what copying adds.
std::string TemplateNameOf(const Node& block);

/// Works out a track's curve signals, checkpoints and lengths, and strips what only its author needed. As a component
/// it polishes the children of RoadGroup, one in each frame.
class RoadPolisher : public Component {
public:
    // Set by the template.
    Ref<Node> RoadGroup;
    float CheckPointDistance = RoadInfo::DefaultCheckPointDistance;

    /// Returns the track, or null when it has neither a RoadInfo nor a block. A track that has a RoadInfo keeps its own
    /// checkpoint distance. Compaction strips every child and look of the blocks, not just the markers.
    static Node* PolishRoadMap(Node& road, float checkPointDefaultDistance = RoadInfo::DefaultCheckPointDistance,
                               bool compaction = false);

protected:
    void OnStart() override;

private:
    Routine PolishAll();
};

} // namespace Tessaro::Tools
