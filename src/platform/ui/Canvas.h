#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/render/Overlay.h"

#include <optional>

namespace Platform {

/// The root of an interface. It always covers the screen, also when it hangs inside another canvas.
class Canvas final : public Component, public Overlay {
public:
    static constexpr Vec2 ReferenceSize{750, 1334};
    /// The depth among the cameras of a canvas with sort order 0.
    static constexpr float BaseDepth = 100;

    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// Higher ones are drawn later and touched first; among equals, the one activated last is on top.
    int sortOrder;
    /// 0 scales the reference width to the screen's, 1 the height. With none, all of the reference size always fits.
    std::optional<float> match;

    /// The largest scale at which all of the reference size fits the screen.
    static float FittingScale();
    /// Pixels to a canvas unit.
    float Scale() const;
    /// In canvas units.
    Vec2 Size() const;

    float Depth() const override { return BaseDepth + static_cast<float>(sortOrder); }
    void Paint(Painter& painter) override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Fades its node and everything below it, and decides how they take touches.
class UiGroup final : public Component {
public:
    /// At 0 nothing below is drawn or touched.
    float alpha = 1;
    /// When false, touches still stop here but nobody hears them.
    bool interactable = true;
    /// When false, touches pass through to what lies behind.
    bool blocksTouches = true;
};

/// Cuts its node and everything below it, drawing and touches alike, to the upright box around its rectangle.
class UiClip : public Component {
public:
    /// How far beyond each edge things still show.
    Insets overhang;
};

} // namespace Platform
