// The mesh kit. A Shape is a plain bag of coloured triangles, in metres. The functions of Solids.h make white ones
// around the origin; the members here paint, move and join them, and chain:
//
//     Shape lamp = Cylinder(0.1f, 4).Paint(Palette::Ink);
//     lamp += Sphere(0.3f).Paint(Palette::Gold).Glow().Move({0, 4, 0});
//
// A triangle (a, b, c) faces along cross(b - a, c - a).
#pragma once

#include "platform/render/Mesh.h"

#include <functional>

namespace Tessaro::Art {

using namespace Platform;

class Shape : public MeshData {
public:
    MeshPtr ToMesh() const { return Mesh::Create(*this); }

    Shape& operator+=(const Shape& other);
    std::size_t TriangleCount() const { return indices.size() / 3; }

    Shape& Paint(Color color);
    /// Colours each vertex by its position: soft gradients.
    Shape& PaintVertices(const std::function<Color(Vec3 position)>& colorAt);
    /// Colours each triangle by its centre: crisp patches along the mesh's own edges.
    Shape& PaintFaces(const std::function<Color(Vec3 centre)>& colorAt);
    /// Paints what lies between two parallel planes, cutting triangles so that the edges are crisp.
    /// `from` and `to` are distances from the origin along `axis`.
    Shape& Stripe(Vec3 axis, float from, float to, Color color, float glow = 0);
    /// 0 is lit by the scene, 1 shines by itself.
    Shape& Glow(float amount = 1);

    Shape& Move(Vec3 offset);
    Shape& Rotate(Quat rotation);
    Shape& Rotate(Vec3 eulerDegrees) { return Rotate(FromEuler(eulerDegrees)); }
    /// Negative factors mirror; the faces stay turned outward.
    Shape& Scale(Vec3 factors);
    Shape& Scale(float factor) { return Scale(Vec3(factor)); }
    Shape& Place(const Pose& pose) { return Rotate(pose.rotation).Move(pose.position); }
    /// Moves every vertex freely. Normals are left as they were: follow a strong warp with Flat or Smooth.
    Shape& Warp(const std::function<Vec3(Vec3 position)>& moved);
    /// Adds the mirror image across x = 0.
    Shape& MirrorX();
    /// Becomes `count` copies, each turned a further equal share of a circle about `axis`.
    Shape& Around(Vec3 axis, int count);
    /// Becomes `count` copies, each moved a further `step`.
    Shape& Repeat(Vec3 step, int count);
    /// Removes what lies farther than `distance` along `axis`, leaving the cut open.
    Shape& Trim(Vec3 axis, float distance);

    /// Faceted: each triangle is lit as a plane.
    Shape& Flat();
    /// Rounded: vertices at one place share one normal.
    Shape& Smooth();
    Shape& InsideOut();
    Shape& TwoSided();

    /// Makes every vertex follow one bone.
    Shape& Bind(int bone);
    /// Shares the vertices between two bones; `shareAt` gives the second bone's part, 0..1.
    Shape& Bind(int bone, int secondBone, const std::function<float(Vec3 position)>& shareAt);

private:
    /// Keeps what lies up to `distance` along `axis` and returns the rest.
    Shape SplitOff(Vec3 axis, float distance);
};

inline Shape operator+(Shape first, const Shape& second) {
    first += second;
    return first;
}

} // namespace Tessaro::Art
