/*
 * Edits a mesh in place: painting, moving, copying, cutting, working out normals and binding to
 * bones. The public methods change the vertex and index arrays and return the shape itself, so a
 * chain takes effect in the order written, and a colour or bone-share callback sees positions as
 * earlier calls left them. Copying methods append changed copies through operator+=. Stripe and
 * Trim cut through SplitOff, which runs PartBelow once for each side of a plane. Flat and
 * PaintFaces first unshare the vertices, while Smooth shares normals without merging any.
 */
#include "art/mesh/Shape.h"

#include <array>
#include <map>
#include <optional>

namespace Tessaro::Art {

namespace {

/// Positions that agree to a tenth of a millimetre count as one place.
constexpr float WeldsPerMetre = 10000;

// The result points the way the triangle faces, and its length is twice the triangle's area.
Vec3 AreaNormal(const Shape& shape, std::size_t firstIndex) {
    const Vec3 a = shape.vertices[shape.indices[firstIndex]].position;
    const Vec3 b = shape.vertices[shape.indices[firstIndex + 1]].position;
    const Vec3 c = shape.vertices[shape.indices[firstIndex + 2]].position;
    return glm::cross(b - a, c - a);
}

/// Unlike Normalized, this copes with the area normals of tiny triangles.
Vec3 Direction(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Up;
}

void ReverseWinding(Shape& shape) {
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        std::swap(shape.indices[i + 1], shape.indices[i + 2]);
    }
}

// Afterwards the vertices run in triangle order, three to each, so PaintFaces and Flat can step
// through them by threes without the indices. Vertices that no triangle used are dropped.
void GiveEachTriangleItsOwnVertices(Shape& shape) {
    std::vector<Vertex> separate;
    separate.reserve(shape.indices.size());
    for (std::uint32_t& index : shape.indices) {
        separate.push_back(shape.vertices[index]);
        index = static_cast<std::uint32_t>(separate.size() - 1);
    }
    shape.vertices = std::move(separate);
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    // What is not blended below, such as the glow and the bone numbers, comes whole from the
    // nearer end.
    Vertex vertex = t < 0.5f ? from : to;
    vertex.position = Lerp(from.position, to.position, t);
    vertex.normal = Direction(Lerp(from.normal, to.normal, t));
    vertex.color = Lerp(from.color, to.color, t);
    // A weight means something only for its own pair of bones, so it is blended only where both
    // ends name the same pair.
    if (from.bone == to.bone && from.secondBone == to.secondBone) {
        vertex.secondWeight = Lerp(from.secondWeight, to.secondWeight, t);
    }
    return vertex;
}

/// The part of `source` where `height` (one figure a vertex) is negative, or zero if `keepsLevel`.
Shape PartBelow(const Shape& source, const std::vector<float>& height, bool keepsLevel) {
    Shape part;
    const auto add = [&](const Vertex& vertex) {
        part.vertices.push_back(vertex);
        return static_cast<std::uint32_t>(part.vertices.size() - 1);
    };
    // Maps each source vertex to its index in `part`; empty for those left out.
    std::vector<std::optional<std::uint32_t>> kept(source.vertices.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (keepsLevel ? height[i] <= 0 : height[i] < 0) kept[i] = add(source.vertices[i]);

    // One new vertex per cut edge, keyed by the edge's two source indices, so that triangles
    // sharing the edge also share the cut.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> cuts;
    const auto cutOn = [&](std::uint32_t from, std::uint32_t to) {
        const auto [cut, isNew] = cuts.try_emplace({from, to});
        if (isNew)
            cut->second =
                add(Between(source.vertices[from], source.vertices[to], InverseLerp(height[from], height[to], 0)));
        return cut->second;
    };
    std::vector<std::uint32_t> corners;

    // Walks round the triangle, collecting kept corners and cuts in order, which preserves the
    // winding. If only A is kept, the result is A, AB, CA: one triangle. If only B is dropped, it
    // is A, AB, BC, C, which the fan below splits into two.
    for (std::size_t first = 0; first < source.indices.size(); first += 3) {
        corners.clear();
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t from = source.indices[first + corner];
            const std::uint32_t to = source.indices[first + (corner + 1) % 3];
            if (kept[from]) corners.push_back(*kept[from]);
            // Neighbouring triangles run along a shared edge in opposite directions; putting the
            // smaller index first gives both the same key.
            if (kept[from].has_value() != kept[to].has_value())
                corners.push_back(cutOn(std::min(from, to), std::max(from, to)));
        }
        for (std::size_t i = 2; i < corners.size(); ++i) {
            part.indices.insert(part.indices.end(), {corners[0], corners[i - 1], corners[i]});
        }
    }
    return part;
}

} // namespace

Shape& Shape::operator+=(const Shape& other) {
    // Taken before the insert, since the appended indices must be shifted by the old vertex count.
    // `other` must be a different object: a vector cannot insert its own range, which is why the
    // methods below append a copy of the shape.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        indices.push_back(base + index);
    }
    return *this;
}

Shape& Shape::Paint(Color color) {
    for (Vertex& vertex : vertices) {
        vertex.color = color;
    }
    return *this;
}

Shape& Shape::PaintVertices(const std::function<Color(Vec3)>& colorAt) {
    for (Vertex& vertex : vertices) {
        vertex.color = colorAt(vertex.position);
    }
    return *this;
}

Shape& Shape::PaintFaces(const std::function<Color(Vec3)>& colorAt) {
    GiveEachTriangleItsOwnVertices(*this);
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const Vec3 centre = (vertices[i].position + vertices[i + 1].position + vertices[i + 2].position) / 3.0f;
        vertices[i].color = vertices[i + 1].color = vertices[i + 2].color = colorAt(centre);
    }
    return *this;
}

Shape& Shape::Stripe(Vec3 axis, float from, float to, Color color, float glow) {
    // With `from` 1 and `to` 2, this shape keeps what lies up to 1 and `stripe` takes the rest;
    // the next line hands back what lies beyond 2, unpainted. Each part has its own vertices along
    // the cuts, so the colour does not bleed across.
    Shape stripe = SplitOff(axis, from);
    *this += stripe.SplitOff(axis, to);
    return *this += stripe.Paint(color).Glow(glow);
}

Shape& Shape::Glow(float amount) {
    for (Vertex& vertex : vertices) {
        vertex.emissive = amount;
    }
    return *this;
}

Shape& Shape::Move(Vec3 offset) {
    for (Vertex& vertex : vertices) {
        vertex.position += offset;
    }
    return *this;
}

Shape& Shape::Rotate(Quat rotation) {
    for (Vertex& vertex : vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return *this;
}

Shape& Shape::Scale(Vec3 factors) {
    for (Vertex& vertex : vertices) {
        vertex.position *= factors;
        // Dividing by the factors keeps normals at right angles to a stretched surface;
        // multiplying would tilt them.
        vertex.normal = Direction(vertex.normal / factors);
    }
    // An odd number of negative factors mirrors the shape and would turn its faces inward. Two
    // negative factors amount to a half turn and need no change.
    if (factors.x * factors.y * factors.z < 0) {
        ReverseWinding(*this);
    }
    return *this;
}

Shape& Shape::Warp(const std::function<Vec3(Vec3)>& moved) {
    for (Vertex& vertex : vertices) {
        vertex.position = moved(vertex.position);
    }
    return *this;
}

Shape& Shape::MirrorX() {
    return *this += Shape(*this).Scale({-1, 1, 1});
}

Shape& Shape::Around(Vec3 axis, int count) {
    // Each copy starts from the untouched original, not from the growing shape. A count of 4 adds
    // copies at 90, 180 and 270 degrees; a count of 1 adds nothing.
    const Shape one = *this;
    for (int i = 1; i < count; ++i) {
        *this += Shape(one).Rotate(AngleAxis(360.0f * i / count, axis));
    }
    return *this;
}

Shape& Shape::Repeat(Vec3 step, int count) {
    const Shape one = *this;
    for (int i = 1; i < count; ++i) {
        *this += Shape(one).Move(step * static_cast<float>(i));
    }
    return *this;
}

Shape& Shape::Trim(Vec3 axis, float distance) {
    SplitOff(axis, distance);
    return *this;
}

Shape& Shape::Flat() {
    GiveEachTriangleItsOwnVertices(*this);
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        vertices[i].normal = vertices[i + 1].normal = vertices[i + 2].normal = Direction(AreaNormal(*this, i));
    }
    return *this;
}

Shape& Shape::Smooth() {
    // Keyed by rounded position, so vertices that are separate in the array, as along a seam or a
    // colour edge, still add to one sum. Map entries stay put as others are added, so the pointers
    // in `sumOf` remain valid.
    std::map<std::array<float, 3>, Vec3> sums;
    std::vector<Vec3*> sumOf;
    for (const Vertex& vertex : vertices) {
        const Vec3 place = glm::round(vertex.position * WeldsPerMetre);
        sumOf.push_back(&sums.try_emplace({place.x, place.y, place.z}, 0).first->second);
    }
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Vec3 normal = Direction(AreaNormal(*this, first));
        const auto corner = [&](std::size_t n) { return vertices[indices[first + n % 3]].position; };
        // Weighing by the corner's angle keeps the result independent of how quads were split.
        for (std::size_t n = 0; n < 3; ++n)
            *sumOf[indices[first + n]] += normal * AngleBetween(corner(n + 1) - corner(n), corner(n + 2) - corner(n));
    }
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].normal = Direction(*sumOf[i]);
    return *this;
}

Shape& Shape::InsideOut() {
    for (Vertex& vertex : vertices) {
        vertex.normal = -vertex.normal;
    }
    // Winding and normals must turn together, or the stored normals would contradict the way the
    // triangles face.
    ReverseWinding(*this);
    return *this;
}

Shape& Shape::TwoSided() {
    return *this += Shape(*this).InsideOut();
}

Shape& Shape::Bind(int bone) {
    // A share of 0 leaves the second bone without effect, so naming the same bone twice is only a
    // filler.
    return Bind(bone, bone, [](Vec3) { return 0.0f; });
}

Shape& Shape::Bind(int bone, int secondBone, const std::function<float(Vec3)>& shareAt) {
    for (Vertex& vertex : vertices) {
        // Bone numbers are stored in one byte, so they must lie within 0..255.
        vertex.bone = static_cast<std::uint8_t>(bone);
        vertex.secondBone = static_cast<std::uint8_t>(secondBone);
        vertex.secondWeight = Clamp01(shareAt(vertex.position));
    }
    return *this;
}

Shape Shape::SplitOff(Vec3 axis, float distance) {
    // Unit length makes `distance` count in metres, however long `axis` is.
    const Vec3 direction = Normalized(axis);
    std::vector<float> height;
    std::vector<float> depth;
    for (const Vertex& vertex : vertices) {
        height.push_back(glm::dot(vertex.position, direction) - distance);
        depth.push_back(-height.back());
    }
    // Both halves are cut from the same source, so this must come before the shape is overwritten.
    // Triangles lying exactly in the plane stay with this shape only, so none turns up twice.
    Shape beyond = PartBelow(*this, depth, false);
    *this = PartBelow(*this, height, true);
    return beyond;
}

} // namespace Tessaro::Art
