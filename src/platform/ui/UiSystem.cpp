/*
 * Finds what a touch lands on, and keeps the layouts settled before drawing. Input events go
 * straight to the router. HitAll walks the canvases in drawing order, asks the components of each
 * node it reaches whether they take the touch, and reverses the result. What a component can do
 * comes from RolesOf, which remembers the answer for its class.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/text/Fonts.h"

#include <utility>

namespace Platform {
namespace {

/// `inside`: the point lies in the node's own rectangle, which only a pointer handler's margin reaches beyond.
bool TakesTouch(const Component& component, const UiRoles& roles, const Placement& placement, Vec2 screenPoint,
                bool inside) {
    if (!component.IsActive()) return false;
    // This comes before the test of `inside`, because a touch margin can accept points outside the
    // rectangle. A pointer handler also decides here for good: its other roles are not asked.
    if (roles.handlesPointer)
        return placement.Contains(screenPoint, dynamic_cast<const PointerHandler&>(component).TouchMargin());
    if (!inside) return false;
    // A graphic answers by its own flag, even if it handles drags as well.
    return roles.draws ? static_cast<const Graphic&>(component).blocksTouches : roles.handlesDrag;
}

int DepthInTree(const LayoutRule* rule) {
    int depth = 0;
    for (const Node* node = &rule->GetNode(); node; node = node->Parent())
        ++depth;
    return depth;
}

} // namespace

UiSystem::UiSystem(const std::filesystem::path& fontFolder)
    : _fonts(std::make_unique<Fonts>(FontFiles::In(fontFolder))), _router(std::make_unique<PointerRouter>()) {
    Use<Input>().Received.Subscribe(this, [this](const InputEvent& event) { _router->Route(event); });
}

UiSystem::~UiSystem() = default;

std::vector<Node*> UiSystem::HitAll(Vec2 screenPoint) const {
    std::vector<Node*> hits;
    // Nothing below a node that lets touches through, or that is cut off where the finger is, can be touched there.
    const auto test = [&](const ShownNode& shown) {
        if (!shown.blocksTouches || !shown.clip.Contains(screenPoint)) return false;
        const bool inside = shown.placement.Contains(screenPoint);
        const auto takes = [&](const auto& component) {
            return TakesTouch(*component, RolesOf(*component), shown.placement, screenPoint, inside);
        };
        if (std::ranges::any_of(shown.node->Components(), takes)) hits.push_back(shown.node);
        return true;
    };
    for (const Canvas* canvas : Canvases())
        WalkCanvas(*canvas, test);
    // The walk meets nodes in the order they are drawn, so the last one found lies on top.
    std::ranges::reverse(hits);
    return hits;
}

Node* UiSystem::Hit(Vec2 screenPoint) const {
    const std::vector<Node*> hits = HitAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

const UiRoles& UiSystem::RolesOf(const Component& component) const {
    const std::type_info* type = &typeid(component);
    // `typeid` gives the class of the actual object, not Component, so each derived class has its
    // own entry.
    auto known = _roles.find(type);
    if (known == _roles.end()) {
        const UiRoles roles{.groups = dynamic_cast<const UiGroup*>(&component) != nullptr,
                            .isCanvas = dynamic_cast<const Canvas*>(&component) != nullptr,
                            .clips = dynamic_cast<const UiClip*>(&component) != nullptr,
                            .draws = dynamic_cast<const Graphic*>(&component) != nullptr,
                            .handlesPointer = dynamic_cast<const PointerHandler*>(&component) != nullptr,
                            .handlesDrag = dynamic_cast<const DragHandler*>(&component) != nullptr};
        known = _roles.emplace(type, roles).first;
    }
    return known->second;
}

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> sorted = _canvases;
    // Canvases with equal `sortOrder` keep their order in `_canvases`, as the sort is stable. It
    // works on a copy and leaves the member alone.
    std::ranges::stable_sort(sorted, {}, &Canvas::sortOrder);
    return sorted;
}

void UiSystem::OnPrepareDraw() {
    const std::uint64_t revision = Use<SceneTree>().Revision();
    // The depths are counted again only after the tree's revision has changed. Greater depth comes
    // first, so a rule at depth 4 stands before one at depth 2 that may enclose it.
    if (std::exchange(_sortedRevision, revision) != revision)
        std::ranges::stable_sort(_layoutRules, std::greater(), DepthInTree);
    // Settling happens on each call, even when the order has not changed.
    LayoutRule::Settle(_layoutRules);
}

} // namespace Platform
