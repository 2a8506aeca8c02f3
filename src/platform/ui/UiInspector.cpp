/*
 * Answers each question by walking the canvases anew; nothing is kept between calls, and the node
 * pointers handed out do not keep their nodes alive. ForEachVisible does the walk and drops what
 * lies outside its clip, VisibleNodes and VisibleTexts collect from it, and the queries for
 * controls and names narrow down VisibleNodes. IsReachable uses the UI system's own hit test.
 */
#include "platform/ui/UiInspector.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiSystem.h"

namespace Platform {
namespace {

void ForEachVisible(const std::function<void(const ShownNode&, const Rect& bounds)>& visit) {
    const auto filter = [&visit](const ShownNode& shown) {
        // A negative width or height means that the node and its clip do not meet.
        const Rect bounds = shown.placement.ScreenBounds().Intersection(shown.clip);
        // A node with no area of its own, such as a holder of others, still counts where it stands.
        if (bounds.Width() >= 0 && bounds.Height() >= 0 && (!bounds.IsEmpty() || shown.placement.area.IsEmpty()))
            visit(shown, bounds);
        return true;
    };
    for (const Canvas* canvas : Use<UiSystem>().Canvases())
        WalkCanvas(*canvas, filter);
}

VisibleText Describe(const Label& label, const ShownNode& shown) {
    const TextLayout& layout = label.Layout();
    const Rect& area = shown.placement.area;
    // Both settings are used as numbers from 0 to 2 and halved into shares of the free space, so
    // the order of their enumerators matters. The anchor is turned round: 0 puts the lines at the
    // highest y.
    const Vec2 alignment = Vec2(label.Style().align, 2 - static_cast<int>(label.Style().anchor)) / 2.0f;
    const Rect lines = Rect::FromSize(area.min + (area.Size() - layout.extent) * alignment, layout.extent);
    const Rect bounds = shown.placement.ToScreen(lines);
    const Vec2 hidden = bounds.Size() - bounds.Intersection(shown.clip).Size();
    // Up to one pixel may be cut off without counting. Inside a clip, hidden text is expected, as
    // in a scrolled list.
    const bool leavesScreen = !shown.insideClip && std::max(hidden.x, hidden.y) > 1;
    return {shown.node, label.ShownText(), bounds, layout.fontSize, layout.overflows || leavesScreen};
}

} // namespace

std::vector<VisibleNode> VisibleNodes() {
    std::vector<VisibleNode> nodes;
    ForEachVisible([&nodes](const ShownNode& shown, const Rect& bounds) { nodes.push_back({shown.node, bounds}); });
    return nodes;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    ForEachVisible([&texts](const ShownNode& shown, const Rect&) {
        const Label* label = shown.node->Get<Label>();
        if (label && label->IsActive() && label->Alpha() > 0 && label->Length() > 0)
            texts.push_back(Describe(*label, shown));
    });
    return texts;
}

std::vector<VisibleNode> ReachableControls() {
    std::vector<VisibleNode> nodes = VisibleNodes();
    std::erase_if(nodes, [](const VisibleNode& visible) {
        const Control* control = visible.node->Get<Control>();
        return !control || !control->IsActive() || !control->IsInteractable() || !HearsTouches(*visible.node) ||
               !IsReachable(visible);
    });
    return nodes;
}

std::optional<VisibleNode> FindVisible(std::string_view name) {
    // The leading slashes make whole names match: "Ok" finds "Popup/Ok" but not "Popup/NotOk".
    const std::string ending = "/" + std::string(name);
    std::vector<VisibleNode> matches = VisibleNodes();
    std::erase_if(matches, [&ending](const VisibleNode& one) { return !("/" + one.node->Path()).ends_with(ending); });
    if (matches.empty()) return std::nullopt;
    // The matches are in drawing order, so searching from the back meets the topmost first.
    const auto reachable = std::find_if(matches.rbegin(), matches.rend(), IsReachable);
    return reachable != matches.rend() ? *reachable : matches.back();
}

bool IsReachable(const VisibleNode& visible) {
    const Node* hit = Use<UiSystem>().Hit(visible.bounds.Center());
    const Control* control = visible.node->GetInParents<Control>();
    // Inside a control, the whole control is the target: a button's label is reachable even when
    // the hit lands on the button's background.
    return hit && hit->IsInside(control ? control->GetNode() : *visible.node);
}

} // namespace Platform
