#pragma once

#include "platform/ui/Placement.h"

#include <functional>

namespace Platform {

class Canvas;

/// A node together with what it inherits from the groups and clips above it and on it.
struct ShownNode {
    Node* node = nullptr;
    Placement placement;
    /// In screen pixels.
    Rect clip;
    bool insideClip = false;
    float alpha = 1;
    bool blocksTouches = true;
};

/// Visits a canvas in drawing order. It passes over what is inactive, faded out or scaled to nothing, over the
/// canvases inside it, and over what lies below a node for which `visit` returns false. `visit` must not change the
/// tree.
void WalkCanvas(const Canvas& canvas, const std::function<bool(const ShownNode&)>& visit);

/// False below a group that is not interactable.
bool HearsTouches(const Node& node);

} // namespace Platform
