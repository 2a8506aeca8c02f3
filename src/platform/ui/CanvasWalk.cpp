#include "platform/ui/CanvasWalk.h"

#include "platform/core/Node.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace Platform {
namespace {

const UiGroup* GroupOn(const Node& node) {
    const UiGroup* group = node.Get<UiGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

void ApplyGroup(ShownNode& shown, const Node& node) {
    if (const UiGroup* group = GroupOn(node)) {
        shown.alpha *= Clamp01(group->alpha);
        shown.blocksTouches &= group->blocksTouches;
    }
}

/// The first clip on the node, as Node::Get would find it.
const UiClip* ClipOn(const Node& node) {
    const UiSystem& ui = Use<UiSystem>();
    for (const auto& component : node.Components())
        if (ui.RolesOf(*component).clips) return static_cast<const UiClip*>(component.get());
    return nullptr;
}

void ApplyClip(ShownNode& shown) {
    const UiClip* clip = ClipOn(*shown.node);
    if (!clip || !clip->IsEnabled()) return;
    const auto& [left, bottom, right, top] = clip->overhang;
    const Rect& area = shown.placement.area;
    const Rect window{area.min - Vec2(left, bottom), area.max + Vec2(right, top)};
    shown.clip = shown.clip.Intersection(shown.placement.ToScreen(window));
    shown.insideClip = true;
}

void Walk(ShownNode shown, const std::function<void(const ShownNode&)>& visit) {
    ApplyGroup(shown, *shown.node);
    ApplyClip(shown);
    if (shown.alpha <= 0 || shown.clip.IsEmpty() || shown.placement.IsCollapsed()) return;
    visit(shown);

    for (int i = 0; i < shown.node->ChildCount(); ++i) {
        Node& child = shown.node->Child(i);
        if (!child.IsActiveInTree() || child.Get<Canvas>()) continue;
        ShownNode inner = shown;
        inner.node = &child;
        inner.placement = shown.placement.OfChild(child);
        Walk(inner, visit);
    }
}

} // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(const ShownNode&)>& visit) {
    Node& root = canvas.GetNode();
    ShownNode shown{.node = &root, .placement = Placement::Of(root), .clip = {Vec2(0), Use<Screen>().Size()}};
    for (const Node* above = root.Parent(); above; above = above->Parent())
        ApplyGroup(shown, *above);
    Walk(shown, visit);
}

bool HearsTouches(const Node& node) {
    const UiGroup* group = GroupOn(node);
    return (!group || group->interactable) && (!node.Parent() || HearsTouches(*node.Parent()));
}

} // namespace Platform
