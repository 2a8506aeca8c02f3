#pragma once

#include "platform/ui/UiRect.h"

#include <limits>
#include <span>

namespace Platform {

/// The sides of a rectangle that take the size of what is in it.
enum class Fit { None, Width, Height, Both };

/// Sizes or places rectangles. Active rules are applied before each frame is drawn, inner ones first.
class LayoutRule : public Component {
public:
    /// Applies the rules, which come inner ones first, until nothing moves any more.
    static void Settle(std::span<LayoutRule* const> rules);

protected:
    void Resize(UiRect& rect, UiAxis axis, float length);
    /// Resizes the sides of the own rectangle that `fit` names.
    void Enclose(Fit fit, Vec2 size);
    /// Pins a child so that its low edge lies `distance` from the parent's left or bottom edge.
    void Put(UiRect& child, UiAxis axis, float distance);
    /// The children that take part: active, with a UiRect that does not float and does not stretch along `axis`.
    /// Good until the next call; the rule keeps the list, to spare an allocation in every frame.
    std::span<UiRect* const> Items(UiAxis axis);

private:
    virtual void Apply() = 0;
    void OnActivate() final;
    void OnDeactivate() final;

    bool _moved = false;
    std::vector<UiRect*> _items;
};

/// Applies the rules on and below a node now, for code that needs the resulting sizes at once.
void RebuildLayout(Node& node);

/// Lines its children up, left to right or top to bottom. Each keeps its size unless it grows (UiRect::grow), and one
/// that stretches across the line stays so. Children with no UiRect, such as backgrounds, are left alone.
class LayoutGroup final : public LayoutRule {
public:
    explicit LayoutGroup(UiAxis direction = AlongX, float gap = 0, Fit fitted = Fit::None)
        : axis(direction), spacing(gap), fit(fitted) {}

    UiAxis axis;
    float spacing;
    Fit fit;
    Insets padding;
    /// Where the line sits in the room that is left over.
    Vec2 alignment = Anchor::Center;

private:
    void Apply() override;
    void ShareOut(std::span<UiRect* const> items, float room);
    Vec2 Measure(std::span<UiRect* const> items) const;
};

/// Gives its children one size and sets them in rows from the top down.
class GridLayout final : public LayoutRule {
public:
    GridLayout(int columnCount, Vec2 cell, Vec2 gap = Vec2(0), Fit fitted = Fit::None)
        : columns(columnCount), cellSize(cell), spacing(gap), fit(fitted) {}

    int columns;
    Vec2 cellSize;
    Vec2 spacing;
    Fit fit;
    Insets padding;
    Vec2 alignment = Anchor::Top;

private:
    void Apply() override;
};

/// Sizes its rectangle to the Label on the same node. Beyond `maxWidth` the text wraps or shrinks as its style says.
class TextFit final : public LayoutRule {
public:
    explicit TextFit(Fit fitted = Fit::Width, float widest = std::numeric_limits<float>::max())
        : fit(fitted), maxWidth(widest) {}

    Fit fit;
    float maxWidth;

private:
    void Apply() override;
};

} // namespace Platform
