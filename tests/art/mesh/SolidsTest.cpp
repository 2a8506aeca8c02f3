/*
 * Tests solids by what they enclose and not by their lists of vertices. Two helpers walk the index
 * triples: one sums a signed volume, the other counts faces whose winding disagrees with their
 * normals. A table pairs shapes with known volumes and runs both helpers on each, and a last test
 * checks where a stripe is cut.
 */
#include "art/mesh/Solids.h"

#include <gtest/gtest.h>

namespace Tessaro::Art {
namespace {

/// Comes out right only for a closed surface whose every face looks outward.
float VolumeOf(const Shape& shape) {
    // The sum is of signed tetrahedra from this point, whose position cancels out on a closed
    // surface. It lies off the origin because a missing face in a plane through the reference
    // point would add 0 and go unnoticed.
    const Vec3 anywhere{0.3f, -2, 1.7f};
    float volume = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](int n) { return shape.vertices[shape.indices[i + n]].position - anywhere; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

int NormalsAgainstTheirFace(const Shape& shape) {
    int count = 0;
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto corner = [&](int n) { return shape.vertices[shape.indices[i + n]]; };
        const Vec3 face = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The three normals are added up, so a smooth corner may lean away from its face. The
        // small threshold lets triangles without area pass.
        count += glm::dot(face, corner(0).normal + corner(1).normal + corner(2).normal) < -1e-6f;
    }
    return count;
}

TEST(Solids, AreClosedAndFaceOutward) {
    // Three unit squares, so a depth of 2 gives 6. The outline is concave and runs clockwise, and
    // its faces must still look outward.
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::vector<Vec3> square{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const std::vector<Vec3> raised{{0, 2, 0}, {1, 2, 0}, {1, 2, 1}, {0, 2, 1}};
    // The volumes follow from formulas: the bent tube is 8 long with a radius of 0.5, which gives
    // 2 Pi. The mirrored unit box counts 2 because MirrorX keeps the original beside its image.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", BevelledBox({2, 2, 2}, 0.1f), 7.885f},
        {"sphere", Sphere(1, 48, 32), 4 * Pi / 3},
        {"cone", Cone(1, 3, 64), Pi},
        {"torus", Torus(2, 0.5f, 64, 48), Pi * Pi},
        {"concave outline", Extrude(clockwiseL, 2), 6},
        {"bevelled outline", Extrude(clockwiseL, 2, 0.1f), 5.92f},
        {"loft upward", Loft({square, raised}), 2},
        {"loft downward", Loft({raised, square}), 2},
        {"bent tube", Tube({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, 0.5f, 64), 2 * Pi},
        {"mirrored", Box({1, 1, 1}).Move({2, 0, 0}).MirrorX(), 2},
        {"striped", Box({1, 2, 3}).Stripe({1, 1, 0}, -0.2f, 0.3f, Color::Hex(0xFF0000)), 6},
    };
    for (const auto& [name, shape, volume] : cases) {
        // One percent leaves room for round shapes being made of flat faces.
        EXPECT_NEAR(VolumeOf(shape), volume, volume * 0.01f) << name;
        EXPECT_EQ(NormalsAgainstTheirFace(shape), 0) << name;
    }
}

TEST(Solids, AStripeEndsExactlyAtItsPlanes) {
    const Color red = Color::Hex(0xFF0000);
    // Both start at the wrong end, so a post without any red vertex fails both checks.
    float lowest = 1;
    float highest = 0;
    const Shape post = Cylinder(1, 1).Stripe(Up, 0.25f, 0.5f, red);
    for (const Vertex& vertex : post.vertices) {
        if (vertex.color == red) {
            lowest = std::min(lowest, vertex.position.y);
            highest = std::max(highest, vertex.position.y);
        }
    }
    // So tight a tolerance demands that triangles are cut at the planes, and not coloured whole.
    EXPECT_NEAR(lowest, 0.25f, 1e-5f);
    EXPECT_NEAR(highest, 0.5f, 1e-5f);
}

} // namespace
} // namespace Tessaro::Art
