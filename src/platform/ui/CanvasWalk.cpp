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

/// What on a node shapes the walk, each the first of its kind, as Node::Get would find it; in one pass over the
/// components.
struct WalkParts {
    const UiGroup* group = nullptr;
    const UiClip* clip = nullptr;
    bool isCanvas = false;
};

WalkParts PartsOf(const Node& node) {
    const UiSystem& ui = Use<UiSystem>();
    WalkParts parts;
    for (const auto& component : node.Components()) {
        const UiRoles& roles = ui.RolesOf(*component);
        if (roles.groups && !parts.group) parts.group = static_cast<const UiGroup*>(component.get());
        if (roles.clips && !parts.clip) parts.clip = static_cast<const UiClip*>(component.get());
        parts.isCanvas |= roles.isCanvas;
    }
    return parts;
}

void ApplyGroup(ShownNode& shown, const UiGroup* group) {
    if (!group || !group->IsEnabled()) return;
    shown.alpha *= Clamp01(group->alpha);
    shown.blocksTouches &= group->blocksTouches;
}

void ApplyClip(ShownNode& shown, const UiClip* clip) {
    if (!clip || !clip->IsEnabled()) return;
    const auto& [left, bottom, right, top] = clip->overhang;
    const Rect& area = shown.placement.area;
    const Rect window{area.min - Vec2(left, bottom), area.max + Vec2(right, top)};
    shown.clip = shown.clip.Intersection(shown.placement.ToScreen(window));
    shown.insideClip = true;
}

void Walk(ShownNode shown, const WalkParts& parts, const std::function<bool(const ShownNode&)>& visit) {
    ApplyGroup(shown, parts.group);
    ApplyClip(shown, parts.clip);
    if (shown.alpha <= 0 || shown.clip.IsEmpty() || shown.placement.IsCollapsed() || !visit(shown)) return;

    for (int i = 0; i < shown.node->ChildCount(); ++i) {
        Node& child = shown.node->Child(i);
        if (!child.IsActiveInTree()) continue;
        const WalkParts childParts = PartsOf(child);
        if (childParts.isCanvas) continue;
        ShownNode inner = shown;
        inner.node = &child;
        inner.placement = shown.placement.OfChild(child);
        Walk(inner, childParts, visit);
    }
}

} // namespace

void WalkCanvas(const Canvas& canvas, const std::function<bool(const ShownNode&)>& visit) {
    Node& root = canvas.GetNode();
    ShownNode shown{.node = &root, .placement = Placement::Of(root), .clip = {Vec2(0), Use<Screen>().Size()}};
    for (const Node* above = root.Parent(); above; above = above->Parent())
        ApplyGroup(shown, above->Get<UiGroup>());
    Walk(shown, PartsOf(root), visit);
}

bool HearsTouches(const Node& node) {
    const UiGroup* group = GroupOn(node);
    return (!group || group->interactable) && (!node.Parent() || HearsTouches(*node.Parent()));
}

} // namespace Platform
