#pragma once

#include "platform/render/Drawable.h"

#include <deque>

namespace Platform {

struct TrailStyle {
    /// At the node, and where the trail is oldest.
    float headWidth = 0.1f;
    float tailWidth = 0.1f;
    Color headColor;
    Color tailColor{1, 1, 1, 0};
    /// From 0, which covers what is behind, to 1, which only adds light.
    float additive = 0;
    /// Lies flat at this height in the world, wherever the node is, instead of turning to the camera.
    std::optional<float> groundHeight;
    /// Metres between the points that are kept.
    float spacing = 0.3f;
};

/// A ribbon along the way that its node has come.
class Trail : public Drawable {
public:
    explicit Trail(TrailStyle style = {}, float seconds = 1) : style(style), seconds(seconds) {}

    TrailStyle style;
    /// How long a point lasts, in game time.
    float seconds;
    /// While it is off, the ribbon has a gap.
    bool emitting = true;

    void Submit(DrawList& list) override;

private:
    struct Point {
        Vec3 position;
        double time;
        bool joinsPrevious;
    };

    void OnDeactivate() override;
    void OnLateFrame() override;
    Point Head() const;

    /// Oldest first.
    std::deque<Point> _points;
    bool _wasEmitting = false;
};

} // namespace Platform
