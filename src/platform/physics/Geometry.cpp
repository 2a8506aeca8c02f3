/*
 * Builds one solver geom per shape, places it in the world and collects the points where it
 * touches others. Place must run before a query, because it sets the centre, the wall faces and
 * the reach that Sweep and Cast depend on. Both queries go through Collide, which compares reaches
 * first and then tests either the geom or the wall faces near the probe. Although const, the
 * queries move the geom or reset its plane, so a geometry can serve just one query at a time.
 */
#include "platform/physics/Geometry.h"

#include "platform/physics/Ode.h"

namespace Platform {

namespace {

constexpr int MaxTouchesPerPair = 4;
/// A shape scaled to nothing keeps this size, because the solver rejects empty ones.
constexpr float SmallestSize = 0.001f;
// Caps the work for thin shapes at about 50 strides per metre.
constexpr float ShortestStride = 0.02f;
/// How far behind its face a wall still pushes back.
constexpr float WallDepth = 1.5f;
/// Faces overlap by this much, and more behind the wall, so that no wedge stays open at a joint.
constexpr float JointOverlap = 0.02f;
constexpr float JointOverlapPerDepth = 0.5f;

/// The solver aborts on a sphere whose centre lies exactly on a box's face. Nudged by less than a float can hold, none
/// ever does.
constexpr double OffGrid = 1.3e-10;

// Spheres and capsules cannot be stretched unevenly, so they take the largest factor: a scale of
// (1, -3, 2) gives 3.
float Largest(Vec3 scale) {
    return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

// Adds to `touches` without clearing it. The probe is passed first so that the normals point the
// way that frees the probe; swapping the two would turn them round.
void AppendTouches(dGeomID probe, dGeomID geom, std::vector<TouchPoint>& touches) {
    std::array<dContactGeom, MaxTouchesPerPair> found;
    const int count = dCollide(probe, geom, MaxTouchesPerPair, found.data(), sizeof(dContactGeom));
    for (const dContactGeom& contact : std::span(found.data(), count)) {
        touches.push_back({Ode::ToVec3(contact.pos), Ode::ToVec3(contact.normal), static_cast<float>(contact.depth)});
    }
}

} // namespace

// The geoms are created in no space (the null argument), so nothing else destroys them.
void Geometry::GeomDeleter::operator()(dxGeom* geom) const {
    dGeomDestroy(geom);
}

Geometry::Geometry(const Shape& shape, Vec3 scale) : _scale(scale) {
    Ode::EnsureStarted();
    std::visit([this](const auto& kind) { Build(kind); }, shape);
}

void Geometry::Build(const BoxShape& box) {
    // A mirrored scale still gives a positive size: 2 scaled by -0.5 becomes 1. The centre keeps
    // the sign and so moves to the other side.
    _size = glm::max(glm::abs(box.size * _scale), SmallestSize);
    _geom.reset(dCreateBox(nullptr, _size.x, _size.y, _size.z));
    _local.position = box.center * _scale;
}

void Geometry::Build(const SphereShape& sphere) {
    const float radius = std::max(sphere.radius * Largest(_scale), SmallestSize);
    _geom.reset(dCreateSphere(nullptr, radius));
    _size = Vec3(2 * radius);
    _local.position = sphere.center * _scale;
}

void Geometry::Build(const CapsuleShape& capsule) {
    const Vec3 axis = (capsule.to - capsule.from) * _scale;
    const float radius = std::max(capsule.radius * Largest(_scale), SmallestSize);
    // The solver's capsule lies along its own z axis and its length leaves out the round caps,
    // hence the rotation below and the extra `2 * radius` in the size.
    _geom.reset(dCreateCapsule(nullptr, radius, std::max(glm::length(axis), SmallestSize)));
    _local = {capsule.from * _scale + axis / 2.0f, LookRotation(axis)};
    _size = glm::abs(axis) + 2 * radius;
}

void Geometry::Build(const WallStrip& wall) {
    if (wall.points.size() < 2) {
        throw std::invalid_argument("A wall strip needs two points");
    }
    // These plane values are overwritten for each face before it is tested.
    _geom.reset(dCreatePlane(nullptr, 0, 1, 0, 0));
    _wall = wall;
}

void Geometry::Place(const Pose& pose) {
    if (IsWall()) {
        PlaceWall(pose);
        return;
    }
    _center = pose.position + pose.rotation * _local.position;
    dGeomSetQuaternion(_geom.get(), Ode::FromQuat(pose.rotation * _local.rotation).data());
    MoveGeom(Vec3(0));

    // Read after rotation and position are set, since the limits follow from both. They come as
    // low and high in turn for x, then y, then z.
    std::array<dReal, 6> limits;
    dGeomGetAABB(_geom.get(), limits.data());
    _reach = {Vec3(limits[0], limits[2], limits[4]), Vec3(limits[1], limits[3], limits[5])};
}

void Geometry::PlaceWall(const Pose& pose) {
    _faces.clear();
    _reach = {};
    for (size_t index = 1; index < _wall.points.size(); ++index) {
        const Vec3 start = pose.position + pose.rotation * (_wall.points[index - 1] * _scale);
        const Vec3 end = pose.position + pose.rotation * (_wall.points[index] * _scale);
        // Only the horizontal course counts, so a stretch that runs straight up or has no length
        // makes no face.
        const Vec3 along = Normalized(Vec3(end.x - start.x, 0, end.z - start.z));
        if (along == Vec3(0)) {
            continue;
        }
        // The order of the points decides which side pushes back: with Up as +y, a stretch towards
        // +x faces -z.
        Face face{start, along, glm::cross(Up, along), glm::dot(end - start, along)};
        for (const Vec3 corner : {start, end}) {
            face.reach.Include(corner + Up * _wall.height * _scale.y);
            face.reach.Include(corner - face.normal * WallDepth);
        }
        _reach.Include(face.reach.low);
        _reach.Include(face.reach.high);
        _faces.push_back(face);
    }
}

void Geometry::MoveGeom(Vec3 offset) const {
    // Summed in doubles, because a float coordinate of 1 would round the tiny nudge away.
    const glm::dvec3 position =
        glm::dvec3(_center + offset) + (dGeomGetClass(_geom.get()) == dSphereClass ? OffGrid : 0);
    dGeomSetPosition(_geom.get(), position.x, position.y, position.z);
}

std::optional<Vec3> Geometry::Sweep(const Geometry& other, Vec3 from, Vec3 to, std::vector<TouchPoint>& touches) const {
    touches.clear();
    if (IsWall()) {
        return std::nullopt;
    }
    // Half the thinnest side: a box of 1 by 0.4 by 2 moves 0.2 at a time, so a way of 0.5 takes
    // three strides and up to four tests.
    const float stride = std::max(std::min({_size.x, _size.y, _size.z}) / 2, ShortestStride);
    const int strides = static_cast<int>(std::ceil(glm::distance(from, to) / stride));
    Vec3 offset = from;
    for (int index = 0; index <= strides && touches.empty(); ++index) {
        // The last test uses `to` itself, free of rounding. When `from` equals `to` there are no
        // strides, and this also avoids dividing zero by zero.
        offset = index == strides ? to : Lerp(from, to, static_cast<float>(index) / static_cast<float>(strides));
        MoveGeom(offset);
        other.Collide(_geom.get(), {_reach.low + offset, _reach.high + offset}, touches);
    }
    // Puts the geom back at its placed centre, which later queries against this shape expect.
    MoveGeom(Vec3(0));
    return touches.empty() ? std::nullopt : std::optional(offset);
}

std::optional<TouchPoint> Geometry::Cast(Vec3 origin, Vec3 direction, float length) const {
    const Geom ray(dCreateRay(nullptr, length));
    dGeomRaySet(ray.get(), origin.x, origin.y, origin.z, direction.x, direction.y, direction.z);

    std::vector<TouchPoint> touches;
    // `direction` must have length one here, or the swept box would not match the ray.
    Collide(ray.get(), Extent{origin, origin}.Swept(direction * length), touches);
    const auto nearest = std::ranges::min_element(touches, {}, &TouchPoint::depth);
    return nearest == touches.end() ? std::nullopt : std::optional(*nearest);
}

void Geometry::Collide(dxGeom* probe, const Extent& probeReach, std::vector<TouchPoint>& touches) const {
    if (!_reach.Overlaps(probeReach)) {
        return;
    }
    if (!IsWall()) {
        AppendTouches(probe, _geom.get(), touches);
    }
    for (const Face& face : _faces) {
        if (face.reach.Overlaps(probeReach)) {
            CollideWithFace(probe, face, touches);
        }
    }
}

// A face is tested as an endless plane and the touches beyond its ends are thrown away: a plane has no edge to catch.
void Geometry::CollideWithFace(dxGeom* probe, const Face& face, std::vector<TouchPoint>& touches) const {
    dGeomPlaneSetParams(_geom.get(), face.normal.x, face.normal.y, face.normal.z, glm::dot(face.normal, face.start));
    // Touches from faces tested earlier lie before this index and must survive the filter below.
    const auto known = static_cast<std::ptrdiff_t>(touches.size());
    AppendTouches(probe, _geom.get(), touches);

    const auto missesFace = [&](const TouchPoint& touch) {
        const float along = glm::dot(touch.point - face.start, face.along);
        const float behind = -glm::dot(touch.point - face.start, face.normal);
        // The allowance grows with depth: a touch 1 behind the face may lie 0.52 past either end.
        const float overlap = JointOverlap + JointOverlapPerDepth * behind;
        return along < -overlap || along > face.length + overlap || behind > WallDepth ||
               touch.point.y > face.reach.high.y;
    };
    touches.erase(std::remove_if(touches.begin() + known, touches.end(), missesFace), touches.end());
}

} // namespace Platform
