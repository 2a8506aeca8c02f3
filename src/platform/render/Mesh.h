#pragma once

#include "platform/math/Color.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

/// The most bones that one mesh can follow.
inline constexpr int MaxBones = 48;

struct Vertex {
    Vec3 position{0};
    Vec3 normal = Up;
    Color color;
    /// 0 is lit by the scene; 1 shows `color` as it is, whatever the light (windows, neon, lamps).
    float emissive = 0;
    /// (0, 0) is the texture's top left corner.
    Vec2 uv{0};
    /// For a skinned mesh: the vertex follows `bone`, and `secondBone` by the share `secondWeight`.
    std::uint8_t bone = 0;
    std::uint8_t secondBone = 0;
    float secondWeight = 0;
};

/// Triangles under construction. The front of the triangle (a, b, c) is the side that `cross(b - a, c - a)` points
/// to, so on screen its corners run clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<std::uint32_t> indices;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Finished geometry, shared by any number of renderers. It reaches the GPU when it is first drawn.
class Mesh {
public:
    /// Throws when an index or a bone is out of range.
    static MeshPtr Create(MeshData data) { return std::make_shared<const Mesh>(std::move(data)); }
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return _data; }
    const Bounds& GetBounds() const { return _bounds; }
    /// For each bone, the box around the vertices that follow it.
    const std::vector<Bounds>& BoneBounds() const { return _boneBounds; }
    int TriangleCount() const { return static_cast<int>(_data.indices.size() / 3); }

private:
    MeshData _data;
    Bounds _bounds;
    std::vector<Bounds> _boneBounds;
};

} // namespace Platform
