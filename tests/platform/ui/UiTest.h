/*
 * Gives UI tests an engine with a renderer, a UI system and a canvas, and helpers to place boxes
 * and compare their bounds. Tests hang nodes under `root`, run frames through the base class, and
 * match BoundsOf against Spans.
 */
#pragma once

#include "platform/render/Renderer.h"
#include "platform/storage/ContentFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "support/TouchTest.h"

namespace Testing {

/// An empty canvas on which a unit is a pixel.
class UiTest : public TouchTest {
protected:
    /// A child with its lower left corner at `corner` of its parent.
    static Platform::Node& Box(Platform::Node& parent, Platform::Vec2 corner, Platform::Vec2 size,
                               std::string name = "Box") {
        Platform::Node& node = parent.AddChild(std::move(name));
        node.Add<Platform::UiRect>().Place(Platform::Anchor::BottomLeft, corner, size);
        return node;
    }

    static Platform::Rect BoundsOf(Platform::Node& node) { return Platform::UiRect::Of(node).ScreenBounds(); }

    // Members are initialised in this order: `root` is taken from `canvas`, so it has to come
    // after it.
    Platform::Renderer& renderer = engine.Add<Platform::Renderer>();
    Platform::UiSystem& ui = engine.Add<Platform::UiSystem>(Platform::ContentFolder() / "fonts");
    Platform::Canvas& canvas = Platform::Node::Create("Canvas").Add<Platform::Canvas>();
    Platform::Node& root = canvas.GetNode();
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << "spans " << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    // The limit is on all four edges together: each off by 0.06 gives a distance of 0.12 and
    // fails.
    return glm::distance(Platform::Vec4(arg.min, arg.max), Platform::Vec4(left, bottom, right, top)) < 0.1f;
}

} // namespace Testing
