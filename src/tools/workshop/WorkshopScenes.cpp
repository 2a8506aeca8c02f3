/*
 * Supplies scenery, track laying and panel controls to the workshop's scenes. The controls are
 * views that connect their callback only when a node is built from them. They hold the owner by
 * reference until then, so it must still exist at that moment.
 */
#include "tools/workshop/WorkshopScenes.h"

#include "art/ui/Behaviours.h"
#include "art/world/WorldArt.h"
#include "art/world/WorldNodes.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Toggle.h"

namespace Tessaro::Workshop {

using namespace Art;
using namespace Art::Kit;

void AddSurroundings(Node& root, MapConstants::THEME theme) {
    const ThemeStyle& style = Use<WorldArt>().Style(theme);
    // A second call on the same root recolours the ground it has instead of adding another.
    root.GetOrAdd<Ground>().color = style.ground;
    style.light.SetEnvironmentLight(0.0f, Use<Renderer>().environment);
}

void LayBlocks(Node& track, const std::vector<BlockKind>& blocks,
               const std::function<void(Node&, const BlockKind&)>& build) {
    Pose entry;
    for (const BlockKind& kind : blocks) {
        Node& block = track.AddChild(kind.name);
        block.SetLocalPose(entry);
        build(block, kind);
        // The exit of one block is the entry of the next, so a turn carries on into the blocks
        // after it. Straight blocks of length 10 would start at 0, 10 and 20.
        entry = kind.shape.ExitFrom(entry);
    }
}

View Captioned(const char* caption, View control) {
    return Row({Body(Raw(caption), Palette::Cool).TextLeft().Width(150), std::move(control)});
}

View SwitchFor(Object& owner, std::function<void(bool)> changed) {
    return Switch().Do([&owner, changed](Node& node) { node.Require<Toggle>().Changed.Subscribe(owner, changed); });
}

View TabsFor(Object& owner, const std::vector<std::string>& captions, int first, std::function<void(int)> selected) {
    std::vector<Words> words;
    for (const std::string& caption : captions)
        words.push_back(Raw(caption));
    return Tabs(words).Do([&owner, first, selected](Node& node) {
        Observable<int>& choice = node.Require<TabBar>().Selected;
        // Set before subscribing, so the first call of `selected` gets `first` and not the tab
        // bar's earlier value.
        choice.Set(first);
        choice.Subscribe(owner, selected);
    });
}

} // namespace Tessaro::Workshop
