/*
 * Builds a road out of nodes and draws it around the camera. AddDressedRoad lays blocks end to end
 * and gives each one surfaces and scenery; AddBackdrop wraps such a road so that a chosen point on
 * it falls on the root's origin. Scenery goes through DistantRenderer, which works out its opacity
 * afresh in each Submit and fetches its mesh only when something will show. Ground follows the
 * camera instead of the road.
 */
#include "art/world/WorldNodes.h"

#include "art/world/Dressing.h"
#include "art/world/WorldArt.h"
#include "platform/render/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

#include <utility>

namespace Tessaro::Art {

namespace {

/// Metres from the camera. A new block starts no nearer than the second.
constexpr float WhollySeenAt = 86;
constexpr float UnseenAt = 102;
/// Well past the end of the fog.
constexpr float GroundSize = 420;

} // namespace

DistantRenderer::DistantRenderer(std::function<MeshPtr()> cut, RoadShape road, Material material)
    : MeshRenderer(nullptr, std::move(material)), _cut(std::move(cut)), _road(road) {}

void DistantRenderer::Submit(DrawList& list) {
    const float opacity = OpacityFrom(list.GetView().pose.position);
    if (opacity == 0) return;
    const MeshPtr shape = _cut();
    if (!shape) return;

    // The fade goes on a copy, since the opacity belongs to this view and would otherwise pile up
    // in the member from one draw to the next.
    Material shown = material;
    shown.tint.a *= opacity;
    // Opaque blending would ignore the lowered alpha. Materials that already blend keep their own
    // mode.
    if (opacity < 1 && shown.blending == Blending::Opaque) shown.blending = Blending::Fading;
    list.Add(shape, shown, GetNode().WorldMatrix());
}

float DistantRenderer::OpacityFrom(Vec3 eye) const {
    const auto distanceTo = [&](float along) {
        return glm::distance(eye, GetNode().ToWorld(_road.At(along).position));
    };
    // The nearer end of the block counts. At 94 metres the result is (94 - 102) / (86 - 102) =
    // 0.5.
    return InverseLerp(UnseenAt, WhollySeenAt, std::min(distanceTo(0), distanceTo(_road.length)));
}

void Ground::Submit(DrawList& list) {
    // One plane, built at the first draw, serves every Ground.
    static const MeshPtr plane = Patch(Vec2(GroundSize), {}).ToMesh();
    const Vec3 eye = list.GetView().pose.position;
    const Vec3 below{eye.x, GetNode().Position().y + ThemeStyle::GroundHeight, eye.z};
    list.Add(plane, {.tint = color, .order = 1}, glm::translate(Mat4(1), below));
}

RoadSurfaces AddSurfaces(Node& block, RoadShape road, MapConstants::THEME theme) {
    WorldArt& art = Use<WorldArt>();
    const RoadSurfaces surfaces{block.AddChild("Driveway"), block.AddChild("Walkway")};
    surfaces.driveway.Add<MeshRenderer>(art.SurfacesOf(road).driveway, art.DrivewayMaterial(theme));
    surfaces.walkway.Add<MeshRenderer>(art.SurfacesOf(road).walkway, art.WalkwayMaterial(theme));
    return surfaces;
}

Node& AddScenery(Node& node, const SceneryPlan& plan) {
    const auto layer = [&](MeshPtr WorldArt::SceneryMeshes::*member) {
        // The plan is captured by value because the renderer calls this long after AddScenery has
        // returned.
        return [plan, member] { return Use<WorldArt>().SceneryOf(plan).*member; };
    };
    node.Add<DistantRenderer>(layer(&WorldArt::SceneryMeshes::solid), plan.road);
    // A theme whose shadow has no alpha gets its wash added as light instead of blended over the
    // road.
    const bool hasShadows = Use<WorldArt>().Style(plan.theme).shadow.a > 0;
    const Material wash{
        .shading = Shading::Unlit, .blending = hasShadows ? Blending::Alpha : Blending::Additive, .decal = true};
    node.Add<DistantRenderer>(layer(&WorldArt::SceneryMeshes::wash), plan.road, wash);
    Node& overhead = node.AddChild("Overhead");
    overhead.Add<DistantRenderer>(layer(&WorldArt::SceneryMeshes::overhead), plan.road);
    return overhead;
}

void AddDressedRoad(Node& root, MapConstants::THEME theme, const std::vector<RoadShape>& blocks, int firstDressing,
                    SceneryPlan::Kind kind) {
    root.Add<Ground>().color = Use<WorldArt>().Style(theme).ground;
    Pose entry;
    int dressing = firstDressing;
    for (const RoadShape road : blocks) {
        Node& block = root.AddChild("Block");
        block.SetLocalPose(entry);
        AddSurfaces(block, road, theme);
        AddScenery(block, {theme, road, dressing++ % DressingCount, kind});
        // The exit of one block is the entry of the next, so the order of the list shapes the
        // road.
        entry = road.ExitFrom(entry);
    }
}

void AddBackdrop(Node& root, MapConstants::THEME theme) {
    const std::vector<RoadShape> blocks{{30, 15}, {30, 15}, {30, 0}, {30, 0}, {30, 0}, {30, 15}, {40, 30}};
    // The origin lies a little way into the middle block, which gets the theme's first dressing.
    constexpr int BlocksBehind = 3;
    constexpr RoadShape Lead{10, 0};
    Pose origin;
    for (int i = 0; i < BlocksBehind; ++i) {
        origin = blocks[i].ExitFrom(origin);
    }
    origin = Lead.ExitFrom(origin);

    Node& road = root.AddChild("Backdrop");
    const Quat back = glm::conjugate(origin.rotation);
    // This is the inverse of the origin's pose: the position is negated and then turned by the
    // inverse rotation. It brings that point to the root's origin, heading along +z.
    road.SetLocalPose({back * -origin.position, back});
    // Starting three short of DressingCount makes the fourth block wrap round to dressing 0.
    AddDressedRoad(road, theme, blocks, DressingCount - BlocksBehind);
}

} // namespace Tessaro::Art
