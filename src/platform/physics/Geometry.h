#pragma once

#include "platform/physics/Shapes.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

struct dxGeom;

namespace Platform {

/// A box along the world's axes, for ruling pairs out cheaply. It starts empty.
struct Extent {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    /// Everything the box covers on its way to `offset`.
    Extent Swept(Vec3 offset) const { return {glm::min(low, low + offset), glm::max(high, high + offset)}; }
    bool Overlaps(const Extent& other) const {
        return low.z <= other.high.z && other.low.z <= high.z && low.x <= other.high.x && other.low.x <= high.x &&
               low.y <= other.high.y && other.low.y <= high.y;
    }
};

/// One point at which two shapes overlap. Moving the first by `normal * depth` parts them there.
struct TouchPoint {
    Vec3 point;
    Vec3 normal;
    float depth;
};

/// A shape placed in the world: answers where it touches another and where a ray meets it.
class Geometry {
public:
    Geometry(const Shape& shape, Vec3 scale);

    void Place(const Pose& pose);
    const Extent& Reach() const { return _reach; }
    /// Of the smallest box around the shape, along its node's axes.
    Vec3 Size() const { return _size; }
    Vec3 Scale() const { return _scale; }
    bool IsWall() const { return !_wall.points.empty(); }

    /// Moves this shape from offset `from` to offset `to` and stops where it first overlaps `other`. Returns that
    /// offset and fills `touches`. No stride is longer than the shape is thick, so nothing thin is jumped over.
    std::optional<Vec3> Sweep(const Geometry& other, Vec3 from, Vec3 to, std::vector<TouchPoint>& touches) const;

    /// Where a ray first meets the shape; `depth` is the distance along the ray.
    std::optional<TouchPoint> Cast(Vec3 origin, Vec3 direction, float length) const;

private:
    struct GeomDeleter {
        void operator()(dxGeom* geom) const;
    };
    using Geom = std::unique_ptr<dxGeom, GeomDeleter>;

    /// One straight stretch of a wall strip, in the world.
    struct Face {
        Vec3 start;
        Vec3 along;
        Vec3 normal;
        float length;
        Extent reach;
    };

    void Build(const BoxShape& box);
    void Build(const SphereShape& sphere);
    void Build(const CapsuleShape& capsule);
    void Build(const WallStrip& wall);
    void PlaceWall(const Pose& pose);
    void MoveGeom(Vec3 offset) const;
    void Collide(dxGeom* probe, const Extent& probeReach, std::vector<TouchPoint>& touches) const;
    void CollideWithFace(dxGeom* probe, const Face& face, std::vector<TouchPoint>& touches) const;

    Vec3 _scale;
    Geom _geom;  ///< For a wall, the plane that stands in for one face at a time.
    Pose _local; ///< Of the geom within its node.
    Vec3 _center{0};
    Vec3 _size{0};
    WallStrip _wall;
    std::vector<Face> _faces;
    Extent _reach;
};

} // namespace Platform
