/*
 * Derives what a race reads from a row of blocks. PolishRoadMap first strips each block and
 * collects its controller, then makes three passes in a fixed order: curve signals, checkpoints,
 * which stand only at signals that open a curve, and lengths, which record where the checkpoints
 * are.
 */
#include "tools/tracks/RoadPolisher.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "race/course/BlockController.h"
#include "tools/content/Text.h"

#include <algorithm>

namespace Tessaro::Tools {

namespace {

using Blocks = std::vector<BlockController*>;

constexpr std::string_view AuthoringMarkers[] = {"In", "Out", "Obs", "Golds"};

// Compaction removes all children and the theme looks; otherwise only children with a marker's
// name go.
void Strip(BlockController& block, bool compaction) {
    Node& node = block.GetNode();
    node.SetName(TemplateNameOf(node));
    if (compaction) {
        node.DestroyChildren();
        block.ThemeInfos.clear();
        return;
    }
    for (Node* child : node.Children()) {
        if (std::ranges::find(AuthoringMarkers, child->Name()) != std::end(AuthoringMarkers)) child->Destroy();
    }
}

// A block of signal length opens a curve when the block before it is straight, and closes one when
// that block bends. The first block has none before it and is never a signal. A closing signal
// without an open curve is logged, but keeps its mark.
void MarkCurveSignals(const Node& road, const Blocks& blocks) {
    bool isCurveOpen = false;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        BlockController& block = *blocks[i];
        const bool isSignal = i > 0 && block.Length == BlockController::SignalLength;
        block.IsStartCurveSignal = isSignal && blocks[i - 1]->InOutAngle == 0;
        block.IsEndCurveSignal = isSignal && blocks[i - 1]->InOutAngle != 0;
        if (block.IsEndCurveSignal && !isCurveOpen) {
            Log::Error(Format("이거 뭔가 빠짐. : {0} : {1}, {2}", road.Name(), i, blocks[i - 1]->GetNode().Name()));
        }
        if (isSignal) isCurveOpen = block.IsStartCurveSignal;
    }
}

// Places a checkpoint at the first straight, curve-opening block where the sum, its own length
// included, exceeds the spacing. With a spacing of 300, a sum of exactly 300 is not enough. Until
// a block qualifies the sum grows on, so gaps can be longer than the spacing.
void MarkCheckPoints(const Blocks& blocks, float spacing) {
    float sinceLast = 0;
    for (BlockController* block : blocks) {
        sinceLast += block->Length;
        block->IsCheckPoint = sinceLast > spacing && block->InOutAngle == 0 && block->IsStartCurveSignal;
        if (block->IsCheckPoint) sinceLast = 0;
    }
}

void Measure(const Blocks& blocks, RoadInfo& info) {
    info.CheckPoints.clear();
    info.TotalLength = info.StraightLength = info.CurveLength = 0;
    for (const BlockController* block : blocks) {
        // Stored before the length is added, so a checkpoint lies at the start of its block: after
        // blocks of 50 and 100 it is at 150.
        if (block->IsCheckPoint) info.CheckPoints.push_back(info.TotalLength);
        info.TotalLength += block->Length;
        (block->InOutAngle == 0 ? info.StraightLength : info.CurveLength) += block->Length;
    }
}

} // namespace

std::string TemplateNameOf(const Node& block) {
    return Content::Trimmed(Content::Replaced(block.Name(), "(Clone)", ""));
}

Node* RoadPolisher::PolishRoadMap(Node& road, float checkPointDefaultDistance, bool compaction) {
    if (!road.Get<RoadInfo>()) {
        if (!road.GetInTree<BlockController>(Include::Inactive)) return nullptr;
        // The default applies only to a RoadInfo added here, so polishing again does not change a
        // track's own distance.
        road.Add<RoadInfo>().CheckPointDistance = checkPointDefaultDistance;
    }
    RoadInfo& info = road.Require<RoadInfo>();

    Blocks blocks;
    for (Node* child : road.Children()) {
        Strip(*blocks.emplace_back(&child->Require<BlockController>()), compaction);
    }
    MarkCurveSignals(road, blocks);
    MarkCheckPoints(blocks, info.CheckPointDistance);
    Measure(blocks, info);
    Log::Warning(Format("FINISH-{0} : {1}", road.Name(), info.CheckPoints.size()));
    return &road;
}

void RoadPolisher::OnStart() {
    Run(PolishAll());
}

Routine RoadPolisher::PolishAll() {
    // RoadGroup is tested again after every frame, and without one the loop ends.
    for (int i = 0; RoadGroup && i < RoadGroup->ChildCount(); ++i) {
        PolishRoadMap(RoadGroup->Child(i), CheckPointDistance);
        co_await NextFrame();
    }
}

} // namespace Tessaro::Tools
