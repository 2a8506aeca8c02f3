#pragma once

#include "platform/render/Drawable.h"

namespace Platform {

/// A soft oval on level ground under its node. It turns with the node's heading and fades as the node rises.
class BlobShadow : public Drawable {
public:
    /// Across and along the node, in metres at scale 1.
    explicit BlobShadow(Vec2 size = Vec2(1)) : size(size) {}

    Vec2 size;
    Color color = Color::Hex(0x171A3E, 0.38f);
    /// In the world.
    float groundHeight = 0;

    void Submit(DrawList& list) override;
};

} // namespace Platform
