/*
 * Builds vertex buffers from a mesh, skinned on the CPU when bones are given. The constructor
 * sends only the indices, so Prepare must run before the first Draw. Prepare uploads posed
 * vertices on every call, but unposed ones only when the buffer does not already hold them. The
 * mesh is kept by reference and must outlive this object.
 */
#include "platform/render/gl/GpuMesh.h"

#include <map>
#include <numeric>

namespace Platform::Gl {
namespace {

/// The shared direction for the faces that meet in one corner, long enough to move each of them out by about 1.
Vec3 SwellOf(std::span<const Vec3> normals) {
    constexpr float LongestMitre = 1.6f;
    // Two faces at a right angle give a dot product of 0.707 and a length of 1.41, which moves
    // each out by 1. A cube's corner would need 1.73 but is held to 1.6, so sharp corners do not
    // grow long spikes.
    const Vec3 mean = Normalized(std::accumulate(normals.begin(), normals.end(), Vec3(0)));
    return mean / std::max(glm::dot(mean, normals.front()), 1 / LongestMitre);
}

/// Vertices in one place must swell together, or the outline would split at every hard edge.
std::vector<Vec3> SwellDirections(const std::vector<Vertex>& vertices) {
    constexpr float CellsPerMetre = 2000;
    constexpr float SameDirection = 0.99f;
    // Rounding to half a millimetre lets nearly equal positions share a key. The bone is part of
    // it, so touching vertices with different first bones swell separately.
    const auto cellOf = [](const Vertex& vertex) {
        const glm::ivec3 cell = glm::round(vertex.position * CellsPerMetre);
        return std::array<int, 4>{cell.x, cell.y, cell.z, vertex.bone};
    };

    std::map<std::array<int, 4>, std::vector<Vec3>> corners;
    for (const Vertex& vertex : vertices) {
        std::vector<Vec3>& normals = corners[cellOf(vertex)];
        // Normals within about 8 degrees count once. Otherwise a face with several triangles at a
        // corner would pull the mean towards itself.
        if (std::ranges::none_of(normals, [&](Vec3 known) { return glm::dot(known, vertex.normal) > SameDirection; }))
            normals.push_back(vertex.normal);
    }

    std::vector<Vec3> swell;
    swell.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        swell.push_back(SwellOf(corners[cellOf(vertex)]));
    return swell;
}

} // namespace

GpuMesh::GpuMesh(const Mesh& mesh)
    : _mesh(mesh), _geometry(sizeof(GpuVertex), {{offsetof(GpuVertex, position), 3},
                                                 {offsetof(GpuVertex, normal), 3},
                                                 {offsetof(GpuVertex, swell), 3},
                                                 {offsetof(GpuVertex, color), 4},
                                                 {offsetof(GpuVertex, uv), 2},
                                                 {offsetof(GpuVertex, emissive), 1}}) {
    _geometry.SetIndices(mesh.Data().indices, GL_STATIC_DRAW);
}

void GpuMesh::Prepare(std::span<const Mat4> bones, bool withOutline) {
    if (withOutline && _swell.empty()) {
        _swell = SwellDirections(_mesh.Data().vertices);
        // The buffer was filled with zero swell, so it has to be sent again even if the mesh has
        // not moved.
        _holdsUnposed = false;
    }
    if (!bones.empty())
        _geometry.SetVertices(Posed(bones), GL_STREAM_DRAW);
    else if (!_holdsUnposed)
        _geometry.SetVertices(Unposed(), GL_STATIC_DRAW);
    // Posed vertices overwrite the unposed ones, so the next call without bones must restore them.
    _holdsUnposed = bones.empty();
}

std::vector<GpuMesh::GpuVertex> GpuMesh::Unposed() const {
    std::vector<GpuVertex> result;
    result.reserve(_mesh.Data().vertices.size());
    for (const Vertex& vertex : _mesh.Data().vertices) {
        // The vertex is not yet added, so the size of the result is its index.
        const Vec3 swell = _swell.empty() ? Vec3(0) : _swell[result.size()];
        result.push_back({vertex.position, vertex.normal, swell, vertex.color, vertex.uv, vertex.emissive});
    }
    return result;
}

std::vector<GpuMesh::GpuVertex> GpuMesh::Posed(std::span<const Mat4> bones) const {
    std::vector<GpuVertex> result = Unposed();
    const auto move = [](GpuVertex& vertex, const Mat4& matrix) {
        // Directions take only the turning part of the matrix; the translation in its last column
        // is for positions alone.
        const auto turned = [&](Vec3 v) { return matrix[0] * v.x + matrix[1] * v.y + matrix[2] * v.z; };
        vertex.position = turned(vertex.position) + matrix[3];
        vertex.normal = turned(vertex.normal);
        vertex.swell = turned(vertex.swell);
    };
    for (auto posed = result.begin(); const Vertex& vertex : _mesh.Data().vertices) {
        const float share = vertex.secondWeight;
        // A second weight of 0.25 blends three quarters of the first bone's matrix with a quarter
        // of the second's.
        if (share > 0)
            move(*posed++, bones[vertex.bone] * (1 - share) + bones[vertex.secondBone] * share);
        else
            move(*posed++, bones[vertex.bone]);
    }
    return result;
}

} // namespace Platform::Gl
