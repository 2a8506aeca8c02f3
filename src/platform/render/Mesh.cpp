/*
 * Checks raw triangles once, as the mesh is built, and measures the boxes around them.
 */
#include "platform/render/Mesh.h"

#include <stdexcept>

namespace Platform {

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    const auto isOutside = [&](std::uint32_t index) { return index >= _data.vertices.size(); };
    if (_data.indices.size() % 3 != 0 || std::ranges::any_of(_data.indices, isOutside))
        throw std::invalid_argument("A mesh's indices do not form triangles of its vertices");

    for (const Vertex& vertex : _data.vertices) {
        // Bones count from 0, so a vertex on bones 2 and 5 needs six boxes.
        const std::size_t boneCount = std::max(vertex.bone, vertex.secondBone) + 1;
        if (boneCount > MaxBones) throw std::invalid_argument("A mesh follows too many bones");
        if (boneCount > _boneBounds.size()) _boneBounds.resize(boneCount);
        _bounds.Include(vertex.position);
        // Only the first bone's box grows, whatever the vertex's secondWeight.
        _boneBounds[vertex.bone].Include(vertex.position);
    }
}

} // namespace Platform
