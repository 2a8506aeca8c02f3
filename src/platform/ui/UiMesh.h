#pragma once

#include "platform/render/Painter.h"

namespace Platform {

struct CornerOffsets {
    Vec2 bottomLeft{0};
    Vec2 topLeft{0};
    Vec2 topRight{0};
    Vec2 bottomRight{0};

    bool operator==(const CornerOffsets&) const = default;
};

/// The side of a line that `normal`, a unit vector, points to.
struct HalfPlane {
    Vec2 point{0};
    Vec2 normal{0};
};

/// The triangles of one graphic in its node's space, in runs that share a brush.
struct UiMesh {
    struct Run {
        Brush brush;
        std::vector<PaintVertex> vertices;
        std::vector<std::uint32_t> indices;

        /// A convex polygon.
        void AddFan(std::span<const PaintVertex> corners);
        /// `uvLow` and `uvHigh` belong to the lower left and the upper right corner.
        void AddQuad(const Rect& area, Vec2 uvLow, Vec2 uvHigh, Color color);
    };

    std::vector<Run> runs;

    /// The last run if it has that brush, or else a new one.
    Run& With(const Brush& brush);
    void Append(const UiMesh& other);
    /// The part on that side. The cut fades out over `feather` units, which smooths it.
    UiMesh Cut(const HalfPlane& side, float feather = 0) const;
    /// Moves each vertex by a blend of the offsets of the corners of `area`.
    void Warp(const Rect& area, const CornerOffsets& offsets);
};

} // namespace Platform
