/*
 * Sizes and places rectangles by rules that run again and again until no size changes. Settle
 * calls each rule's Apply, which resizes through Enclose or Resize, and groups and grids also
 * place their children with Put. Resize raises _moved, the one sign that asks Settle for another
 * pass; a changed position does not. Active rules register with UiSystem, while RebuildLayout
 * settles a single subtree on the spot.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Label.h"
#include "platform/ui/Placement.h"
#include "platform/ui/UiSystem.h"

#include <utility>

namespace Platform {
namespace {

/// Widths flow down the tree and heights up again, a level for each pass.
constexpr int MaxPasses = 6;
// Smaller differences do not count as a change, so rounding cannot keep Settle busy up to its last
// pass.
constexpr float Negligible = 0.01f;

UiAxis Across(UiAxis axis) {
    return axis == AlongX ? AlongY : AlongX;
}

bool Fits(Fit fit, UiAxis axis) {
    return fit == Fit::Both || fit == (axis == AlongX ? Fit::Width : Fit::Height);
}

Vec2 Total(const Insets& padding) {
    return {padding.left + padding.right, padding.bottom + padding.top};
}

/// The node's rectangle less the padding, from its lower left corner.
Rect Inner(Node& node, const Insets& padding) {
    return Rect::FromSize({padding.left, padding.bottom}, UiRect::Of(node).Size() - Total(padding));
}

float LengthOf(const UiRect& rect, UiAxis axis) {
    // On a stretched axis the extent is only added to the span between the anchors: in a parent
    // 400 wide, full anchors and an extent of -20 make a length of 380.
    return rect.Stretches(axis) ? rect.Size()[axis] : rect.extent[axis];
}

} // namespace

void LayoutRule::Settle(std::span<LayoutRule* const> rules) {
    bool moved = true;
    // The limit ends the loop even when two rules keep undoing each other's sizes.
    for (int pass = 0; moved && pass < MaxPasses; ++pass) {
        moved = false;
        for (LayoutRule* rule : rules) {
            rule->Apply();
            moved |= std::exchange(rule->_moved, false);
        }
    }
}

void LayoutRule::Resize(UiRect& rect, UiAxis axis, float length) {
    if (std::abs(LengthOf(rect, axis) - length) < Negligible) return;
    rect.SetSize(axis, length);
    _moved = true;
}

void LayoutRule::Enclose(Fit fit, Vec2 size) {
    for (const UiAxis axis : {AlongX, AlongY})
        if (Fits(fit, axis)) Resize(UiRect::Of(GetNode()), axis, size[axis]);
}

void LayoutRule::Put(UiRect& child, UiAxis axis, float distance) {
    // With both anchors at the low edge the extent is the whole length, and the offset leads to
    // the pivot: distance 10, pivot 0.5 and extent 100 give 60.
    child.anchorMin[axis] = child.anchorMax[axis] = 0;
    const float offset = distance + child.pivot[axis] * child.extent[axis];
    if (child.Offset()[axis] != offset) child.SetOffset(axis, offset);
}

std::span<UiRect* const> LayoutRule::Items(UiAxis axis) {
    _items.clear();
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        const Node& child = GetNode().Child(i);
        UiRect* rect = child.IsActive() && !child.IsDestroyed() ? child.Get<UiRect>() : nullptr;
        if (rect && !rect->floats && !rect->Stretches(axis)) _items.push_back(rect);
    }
    return _items;
}

void LayoutRule::OnActivate() {
    Use<UiSystem>()._layoutRules.push_back(this);
}

void LayoutRule::OnDeactivate() {
    std::erase(Use<UiSystem>()._layoutRules, this);
}

void RebuildLayout(Node& node) {
    std::vector<LayoutRule*> rules = node.GetAllInTree<LayoutRule>();
    std::erase_if(rules, [](const LayoutRule* rule) { return !rule->IsEnabled(); });
    // Puts the inner rules first, as Settle expects, so that a parent measures children already
    // sized in the same pass.
    std::ranges::reverse(rules);
    LayoutRule::Settle(rules);
}

void LayoutGroup::Apply() {
    const std::span<UiRect* const> items = Items(axis);
    // Has to come before Inner, which reads the size that this may change.
    Enclose(fit, Measure(items) + Total(padding));
    const Rect inner = Inner(GetNode(), padding);
    if (!Fits(fit, axis)) ShareOut(items, inner.Size()[axis]);

    const UiAxis across = Across(axis);
    // Measured again, because ShareOut may have changed the lengths.
    const float length = Measure(items)[axis];
    const float lowEnd = inner.min[axis] + (inner.Size()[axis] - length) * alignment[axis];
    float used = 0;
    for (UiRect* item : items) {
        const Vec2 size = item->extent;
        // Distances count from the low end, so a column is filled from the top: heights 30 and 20
        // with a gap of 10 make 60, and the items land at 30 and 0.
        Put(*item, axis, lowEnd + (axis == AlongX ? used : length - used - size.y));
        if (!item->Stretches(across))
            Put(*item, across, inner.min[across] + (inner.Size()[across] - size[across]) * alignment[across]);
        used += size[axis] + spacing;
    }
}

void LayoutGroup::ShareOut(std::span<UiRect* const> items, float room) {
    float weights = 0;
    // The growing items' present lengths are added back, so earlier passes do not affect the
    // shares. With room 300, no gaps, a fixed item of 100 and growing ones of 50 and 70, 200 is
    // left; weights 1 and 3 make it 50 and 150.
    room -= Measure(items)[axis];
    for (const UiRect* item : items) {
        weights += item->grow;
        if (item->grow > 0) room += item->extent[axis];
    }
    for (UiRect* item : items)
        if (item->grow > 0) Resize(*item, axis, std::max(room, 0.0f) * item->grow / weights);
}

Vec2 LayoutGroup::Measure(std::span<UiRect* const> items) const {
    const UiAxis across = Across(axis);
    Vec2 size{0};
    for (const UiRect* item : items) {
        size[axis] += item->extent[axis] + (item == items.front() ? 0 : spacing);
        if (!item->Stretches(across)) size[across] = std::max(size[across], item->extent[across]);
    }
    return size;
}

void GridLayout::Apply() {
    const std::span<UiRect* const> items = Items(AlongY);
    const int perRow = std::max(columns, 1);
    const int count = static_cast<int>(items.size());
    const Vec2 pitch = cellSize + spacing;
    // Rounds the rows up: 7 items in 3 columns need (7 + 2) / 3 = 3. Each pitch includes a gap, so
    // one is taken off, and the maximum keeps an empty grid from going negative.
    const Vec2 size = glm::max(Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing, 0.0f);
    Enclose(fit, size + Total(padding));

    const Rect inner = Inner(GetNode(), padding);
    const Vec2 firstCell = inner.min + (inner.Size() - size) * alignment + Vec2(0, size.y - cellSize.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = firstCell + Vec2(i % perRow, -(i / perRow)) * pitch;
        for (const UiAxis axis : {AlongX, AlongY}) {
            // Items left out only children that stretch along y. One that stretches along x has
            // its anchors joined here, before its extent is used as its length.
            items[i]->anchorMax[axis] = items[i]->anchorMin[axis];
            Resize(*items[i], axis, cellSize[axis]);
            Put(*items[i], axis, corner[axis]);
        }
    }
}

void TextFit::Apply() {
    const Label* label = GetNode().Get<Label>();
    if (!label) return;
    const float room = Fits(fit, AlongX) ? maxWidth : label->GetRect().Width();
    const Vec2 size = label->PreferredSize(room);
    // Text that wraps in a box of fixed height is about to shrink, and then needs all the room there is.
    const bool cramped = fit == Fit::Width && size.y > label->Style().size && room < std::numeric_limits<float>::max();
    // With a limit of 300 and font size 20, text measured at 280 by 40 gets the full 300 when only
    // the width is fitted.
    Enclose(fit, {cramped ? room : std::min(size.x, room), size.y});
}

} // namespace Platform
