/*
 * Builds and reshapes triangle meshes split into runs of one brush each. Shapes enter a run as
 * fans of vertices and index triples. Cut makes a new mesh of what lies on one side of a line,
 * triangle by triangle, while Warp shifts vertices in place. Indices count within their own run,
 * so Append can copy whole runs unchanged.
 */
#include "platform/ui/UiMesh.h"

namespace Platform {
namespace {

using Polygon = std::vector<PaintVertex>;

// Positive on the side that is kept. It is a true distance, as the feather needs, only when the
// normal has length 1.
float HeightOver(const HalfPlane& side, Vec2 position) {
    return glm::dot(position - side.point, side.normal);
}

// Walks round the edges, keeping corners on the side and adding a point at each crossing. Corner
// heights 2, 2 and -2 turn a triangle into four corners; with all below 0 the result is empty,
// which AddFan ignores.
Polygon Clipped(const Polygon& polygon, const HalfPlane& side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PaintVertex& from = polygon[i];
        const PaintVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromHeight = HeightOver(side, from.position);
        const float toHeight = HeightOver(side, to.position);
        if (fromHeight >= 0) kept.push_back(from);
        if ((fromHeight >= 0) == (toHeight >= 0)) continue;
        // Just one of the heights is negative here, so the divisor is not 0. Heights 3 and -1 give
        // 0.75.
        const float t = fromHeight / (fromHeight - toHeight);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    return kept;
}

void AddCutTriangle(UiMesh::Run& run, const Polygon& triangle, const HalfPlane& side, float feather) {
    // The feather straddles the line: with a feather of 4, what lies beyond 2 stays solid, and
    // from -2 to 2 the alpha rises from 0 to full.
    const Vec2 halfFeather = side.normal * feather / 2.0f;
    run.AddFan(Clipped(triangle, {side.point + halfFeather, side.normal}));
    if (feather <= 0) return;

    const HalfPlane fringe{side.point - halfFeather, side.normal};
    Polygon band = Clipped(Clipped(triangle, fringe), {side.point + halfFeather, -side.normal});
    for (PaintVertex& vertex : band)
        vertex.color.a *= Clamp01(HeightOver(fringe, vertex.position) / feather);
    run.AddFan(band);
}

} // namespace

// All triangles share the first corner, so the corners must go round a convex outline in order:
// four of them in an empty run give (0, 1, 2) and (0, 2, 3). They must not lie in this run's own
// vertices, which may move as they grow.
void UiMesh::Run::AddFan(std::span<const PaintVertex> corners) {
    if (corners.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (std::uint32_t last = first + 2; last < vertices.size(); ++last)
        indices.insert(indices.end(), {first, last - 1, last});
}

void UiMesh::Run::AddQuad(const Rect& area, Vec2 uvLow, Vec2 uvHigh, Color color) {
    AddFan(std::array<PaintVertex, 4>{{{area.min, uvLow, color},
                                       {{area.min.x, area.max.y}, {uvLow.x, uvHigh.y}, color},
                                       {area.max, uvHigh, color},
                                       {{area.max.x, area.min.y}, {uvHigh.x, uvLow.y}, color}}});
}

UiMesh::Run& UiMesh::With(const Brush& brush) {
    // Only the last run is compared. Going back to an earlier one with the same brush would change
    // the order of the shapes.
    if (runs.empty() || runs.back().brush != brush) runs.push_back({brush});
    return runs.back();
}

void UiMesh::Append(const UiMesh& other) {
    runs.insert(runs.end(), other.runs.begin(), other.runs.end());
}

UiMesh UiMesh::Cut(const HalfPlane& side, float feather) const {
    UiMesh part;
    Polygon triangle(3);
    for (const Run& run : runs) {
        Run& kept = part.With(run.brush);
        for (size_t first = 0; first < run.indices.size(); first += 3) {
            for (size_t corner = 0; corner < 3; ++corner)
                triangle[corner] = run.vertices[run.indices[first + corner]];
            AddCutTriangle(kept, triangle, side, feather);
        }
    }
    return part;
}

void UiMesh::Warp(const Rect& area, const CornerOffsets& offsets) {
    for (Run& run : runs) {
        for (PaintVertex& vertex : run.vertices) {
            // The shares blend the four offsets, so a vertex in the middle moves by their average.
            // The area needs a width and a height, as both are divisors.
            const Vec2 share = (vertex.position - area.min) / area.Size();
            vertex.position += glm::mix(glm::mix(offsets.bottomLeft, offsets.bottomRight, share.x),
                                        glm::mix(offsets.topLeft, offsets.topRight, share.x), share.y);
        }
    }
}

} // namespace Platform
