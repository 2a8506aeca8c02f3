#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/gl/Objects.h"

namespace Platform::Gl {

/// A mesh on the GPU. Skinning is done here and not in a shader: it is then done once for both the surface and its
/// outline, and a software rasteriser is slow at looking up bones.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    /// Readies the vertices for Draw: as modelled, or moved by `bones` when there are any.
    void Prepare(std::span<const Mat4> bones, bool withOutline);
    void Draw() const { _geometry.Draw(); }

private:
    struct GpuVertex {
        Vec3 position;
        Vec3 normal;
        Vec3 swell;
        Color color;
        Vec2 uv;
        float emissive;
    };

    std::vector<GpuVertex> Unposed() const;
    std::vector<GpuVertex> Posed(std::span<const Mat4> bones) const;

    const Mesh& _mesh;
    Geometry _geometry;
    /// For each vertex, the way it moves to make the outline; empty until one is drawn.
    std::vector<Vec3> _swell;
    bool _holdsUnposed = false;
};

} // namespace Platform::Gl
