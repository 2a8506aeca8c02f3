/*
 * Gives the blocks below its node their theme's materials and building. OnStart fills the name map
 * completely before it starts SetAll, because each block is looked up there by its template's
 * name.
 */
#include "tools/authoring/BuildingSetter.h"

#include "platform/core/Format.h"
#include "platform/core/Routine.h"
#include "race/course/BlockController.h"
#include "tools/content/Text.h"
#include "tools/tracks/RoadPolisher.h"

namespace Tessaro::Tools {

void BuildingSetter::OnStart() {
    for (const Template& building : _buildings) {
        // With the postfix "_House", a building called "A1_House" is stored for the block "A1". If
        // two buildings end up with the same key, the later one replaces the earlier.
        const std::string name = _postfix.empty() ? building.Name() : Content::Replaced(building.Name(), _postfix, "");
        _buildingMap[std::string(Content::Trimmed(name))] = building;
        Log::Warning(Format("Dic Key[{0}] : {1}", MapHash(), name));
    }
    Run(SetAll());
}

Routine BuildingSetter::SetAll() {
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        const Ref<Node> track = GetNode().Child(i);
        for (int block = 0; block < track->ChildCount(); ++block) {
            SetLook(track->Child(block));
            co_await NextFrame();
        }
        Log::Error("track finished : " + track->Name());
    }
}

void BuildingSetter::SetLook(Node& node) {
    BlockController& block = node.Require<BlockController>();
    Log::Warning(Format("Find Key[{0}] : {1}", MapHash(), node.Name()));
    // The node is renamed for good, and the lookup depends on it: the keys are template names.
    node.SetName(TemplateNameOf(node));
    const auto building = _buildingMap.find(node.Name());
    if (building == _buildingMap.end()) throw std::out_of_range("There is no building for " + node.Name());

    // A block's length alone decides which driveway material it gets.
    const bool isSignal = block.Length == BlockController::SignalLength;
    block.ReplaceThemeInfo(_theme, isSignal ? _pointDrivewayMat : _drivewayMat, _walkwayMat, {building->second});
    LookReplaced.Emit(block);
}

} // namespace Tessaro::Tools
