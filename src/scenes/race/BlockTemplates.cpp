/*
 * Turns road shapes into blocks with surfaces, walls, triggers and scenery, and hands them to a
 * course as templates. AddBlockController lays the base of the road blocks and of the finish;
 * BuildRoadBlock then adds distance markers and one look for each theme, while the start and the
 * back wall go without a controller. SetUpBlocks stores builders that have captured their theme,
 * so the nodes come into being only when a template is instantiated. Walls, markers and paths are
 * all worked out from the same RoadShape, so a change of shape moves them together.
 */
#include "scenes/race/BlockTemplates.h"

#include "art/world/Arches.h"
#include "art/world/Dressing.h"
#include "art/world/WorldArt.h"
#include "art/world/WorldNodes.h"
#include "platform/physics/Collider.h"
#include "race/Tag.h"
#include "race/course/BlockController.h"
#include "race/course/CheckPointController.h"
#include "race/course/EndCurveInfo.h"

namespace Tessaro::Scenes {

namespace {

using Art::RoadShape;
using Art::SceneryPlan;
using MapConstants::PathUnitLength;
using MapConstants::THEME;
namespace Layer = Constants::Layer;
namespace Tag = Constants::Tag;

constexpr float HalfWidth = RoadShape::HalfWidth;
/// From wall to wall, and a little into both.
constexpr BoxShape AcrossTheRoad{.size = {2 * HalfWidth + 1, 3, 0.2f}, .center = {0, 1.5f, 0}};
constexpr float OverheadHeight = 7;

/// It is built like any block and turned round, so it lies behind the start.
constexpr RoadShape StartShape{40, 0};
/// From the start line down the road: at the count-down the banner frames the starting lights.
constexpr float StartArchDistance = 16;
/// Long enough for the fastest bike to roll out.
constexpr RoadShape FinishShape{75, 0};
constexpr float FinishLineDistance = 1.5f;
/// Dressings with buildings behind the spectators.
constexpr int StartDressing = 0;
constexpr int FinishDressing = 7;

// The tag goes on the node itself, so a node that needs two tags needs two children, as the finish
// block has for its distance trigger and its finish line.
Node& AddCollider(Node& node, const char* tag, Shape shape, ContactLayer layer, ColliderKind kind) {
    node.SetTag(tag);
    node.Add<Collider>(std::move(shape), layer, kind);
    return node;
}

Node& MakeMarker(Node& node, const char* tag) {
    return AddCollider(node, tag, AcrossTheRoad, Layer::Marker, ColliderKind::Trigger);
}

void AddWall(Node& parent, std::vector<Vec3> points) {
    AddCollider(parent.AddChild("Wall"), Tag::Wall, WallStrip{std::move(points)}, Layer::Wall, ColliderKind::Solid);
}

// A straight needs only its two ends, so the step is the whole length: the finish of 75 gives
// points at 0 and 75. A bend gets a point for each path unit, and reaches its far end only if its
// length is a whole number of units. A straight must be longer than zero, or the loop would not
// advance.
std::vector<Vec3> LineAlong(RoadShape road, float lateral) {
    std::vector<Vec3> points;
    for (float along = 0; along <= road.length; along += road.angle == 0 ? road.length : PathUnitLength) {
        points.push_back(road.Point(lateral, 0, along));
    }
    return points;
}

Node& AddSideWalls(Node& root, RoadShape road) {
    Node& colliders = root.AddChild("Colliders");
    std::vector<Vec3> right = LineAlong(road, HalfWidth);
    // The left wall runs forwards, an end wall from left to right and the right wall backwards, so
    // that all three go the same way round the road. Keep that order when adding a wall.
    std::ranges::reverse(right);
    AddWall(colliders, LineAlong(road, -HalfWidth));
    AddWall(colliders, std::move(right));
    return colliders;
}

void AddEndWall(Node& parent, float along) {
    AddWall(parent, {{-HalfWidth, 0, along}, {HalfWidth, 0, along}});
}

// The far end gets no marker, because the first marker of a block that follows would stand on the
// same spot. A road of three units has markers at 0, 1 and 2 units, whereas PathOf, which includes
// the end, gives it four points.
Node& AddDistanceCheckers(Node& root, RoadShape road) {
    Node& checkers = root.AddChild("DistanceCheckers");
    for (float along = 0; along < road.length; along += PathUnitLength) {
        MakeMarker(checkers.AddChild("Distance"), Tag::Distance).SetLocalPose(road.At(along));
    }
    return checkers;
}

/// Lets the camera find what spans the road within `length` metres ahead of the node.
void MarkAsOverhead(Node& node, float length) {
    // The centre is raised by half the box's height and moved on by half its length, so the
    // underside lies exactly at the headroom and the box reaches from the node to `length` ahead.
    // It is twice as wide as the road.
    const BoxShape space{{4 * HalfWidth, OverheadHeight, length},
                         {0, Art::Street::Headroom + OverheadHeight / 2, length / 2}};
    AddCollider(node, Tag::Building, space, Layer::Building, ColliderKind::Solid);
}

void AddArch(Node& parent, Art::Arch arch, const Pose& pose) {
    // The meshes are made on the first call and shared by all later arches. They are looked up by
    // the enum's number, so their order here must be that of Art::Arch.
    static const MeshPtr meshes[] = {ArchShape(Art::Arch::Start).ToMesh(), ArchShape(Art::Arch::CheckPoint).ToMesh(),
                                     ArchShape(Art::Arch::Finish).ToMesh()};
    Node& node = parent.AddChild("Arch");
    node.SetLocalPose(pose);
    node.Add<Art::DistantRenderer>([arch] { return meshes[static_cast<int>(arch)]; }, RoadShape{});
    MarkAsOverhead(node, 1);
}

void BuildScenery(Node& root, SceneryPlan plan) {
    // The look depends on where the block stands, so the node must be in its place before this
    // runs. A block exactly at the origin takes the Open kind instead of the one planned.
    const Vec3 place = root.Position();
    if (place == Vec3(0)) plan.kind = SceneryPlan::Kind::Open;
    // Straights make up most of a road, so they come in twice as many looks.
    constexpr float TileSize = 7;
    // A straight at (0, 0, 35) is on tile 5 and is swapped, while one at z = 70 is on tile 10 and
    // is not. The test is against 0 rather than 1 because the remainder of a negative odd number
    // is -1.
    plan.swapped = plan.road.angle == 0 && static_cast<int>((place.x + place.z) / TileSize) % 2 != 0;
    MarkAsOverhead(Art::AddScenery(root, plan), plan.road.length);
}

// Only the materials are fetched here. The scenery is a list of recipes, one for each dressing,
// and each holds its own copy of the plan, so BuildScenery can change it freely.
BlockController::ThemeInfo LookOf(RoadShape road, THEME theme) {
    const Art::WorldArt& art = Use<Art::WorldArt>();
    BlockController::ThemeInfo look{art.DrivewayMaterial(theme), art.WalkwayMaterial(theme), {}};
    for (int dressing = 0; dressing < Art::DressingCount; ++dressing) {
        look.buildings.emplace_back(
            "Scenery", [plan = SceneryPlan{theme, road, dressing}](Node& root) { BuildScenery(root, plan); });
    }
    return look;
}

// Leaves DistanceCheckers and ThemeInfos empty for the caller to fill. Colliders is set here,
// since BuildFinishBlock hangs its end wall and triggers under it.
BlockController& AddBlockController(Node& root, RoadShape road, THEME theme) {
    BlockController& block = root.Add<BlockController>();
    block.Length = road.length;
    block.InOutAngle = road.angle;
    const Art::RoadSurfaces surfaces = Art::AddSurfaces(root, road, theme);
    block.DriveWay = surfaces.driveway;
    block.WalkWay = surfaces.walkway;
    block.Colliders = AddSideWalls(root, road);
    return block;
}

void BuildStartBlock(Node& root, THEME theme, float archDistance) {
    Node& entry = root.AddChild(std::string(MapConstants::IN));
    entry.AddChild(std::string(MapConstants::CENTER));
    // Together with the centre this gives a point and its neighbour one unit to the right, the
    // same pair that PathOf stores for each unit.
    entry.AddChild(std::string(MapConstants::RIGHT)).SetLocalPosition(Right);

    Art::AddSurfaces(root, StartShape, theme);
    Art::AddScenery(root, {theme, StartShape, StartDressing, SceneryPlan::Kind::DeadEnd});
    AddEndWall(AddSideWalls(root, StartShape), StartShape.length);
    // The block is turned round, so a distance down the road is negative here: 16 metres past the
    // start line is z = -16 within the block.
    AddArch(root, Art::Arch::Start, {Forward * -archDistance});
}

void BuildFinishBlock(Node& root, THEME theme) {
    BlockController& block = AddBlockController(root, FinishShape, theme);
    AddEndWall(*block.Colliders, FinishShape.length);
    // Its one distance trigger brings the run distance up to the track's length.
    MakeMarker(block.Colliders->AddChild("Distance"), Tag::Distance);
    AddCollider(block.Colliders->AddChild("Finish"), Tag::Finish, AcrossTheRoad, Layer::Finish, ColliderKind::Trigger)
        .SetLocalPosition(Forward * FinishLineDistance);

    Art::AddScenery(root, {theme, FinishShape, FinishDressing, SceneryPlan::Kind::DeadEnd});
    AddArch(root, Art::Arch::Finish, {Forward * FinishLineDistance});
}

void BuildBackWall(Node& root, THEME theme) {
    Art::AddScenery(root, {theme, RoadShape{}, 0, SceneryPlan::Kind::Closure});
    AddEndWall(root, 0);
}

void BuildCheckPoint(Node& root) {
    MakeMarker(root, Tag::CheckPoint).Add<CheckPointController>();
    AddArch(root, Art::Arch::CheckPoint, {Forward});
}

// Each unit holds a point on the centre line and one a unit to its right, which together show
// which way the road faces there.
PathGroup PathOf(RoadShape road) {
    PathGroup path{.Length = road.length, .Angle = road.angle};
    for (float along = 0; along <= road.length; along += PathUnitLength) {
        path.Units.emplace_back(road.Point(0, 0, along), road.Point(1, 0, along));
    }
    return path;
}

} // namespace

BlockController& BuildRoadBlock(Node& root, const Art::BlockKind& kind) {
    // The theme given here is only what the block is first dressed in. The looks gathered below
    // cover the themes in the order of MapConstants::Themes, so an index into ThemeInfos follows
    // that order.
    BlockController& block = AddBlockController(root, kind.shape, THEME::HUMMINGBIRD);
    block.DistanceCheckers = AddDistanceCheckers(root, kind.shape);
    if (kind.hasTutorialTrigger) {
        MakeMarker(block.DistanceCheckers->AddChild("Tutorial"), Tag::Tutorial)
            .SetLocalPosition(Forward * PathUnitLength);
    }
    for (const THEME theme : MapConstants::Themes) {
        block.ThemeInfos.push_back(LookOf(kind.shape, theme));
    }
    return block;
}

Template RoadBlockTemplate(const Art::BlockKind& kind) {
    return {kind.name, [kind](Node& root) { BuildRoadBlock(root, kind); }};
}

void SetUpBlocks(AbsMapBlockManager& course) {
    course.PathManager = course.GetNode().Add<PathManager>();
    // The finish's path goes in first and the blocks' paths after it, so the path of catalogue
    // block i is at index i + 1. Keep this order in step with the catalogue.
    course.PathManager->PathGroupPrefabs.push_back(PathOf(FinishShape));
    for (const Art::BlockKind& kind : Use<Art::WorldArt>().Blocks()) {
        course.PathManager->PathGroupPrefabs.push_back(PathOf(kind.shape));
    }

    for (const THEME theme : MapConstants::Themes) {
        ThemeMapConfig& ends = course.ThemeMapConfigs[IndexOf(theme)];
        ends.FinishBlockPrefab = {"FinishLine", [theme](Node& root) { BuildFinishBlock(root, theme); }};
        ends.BackBlockPrefab = {"BackWall", [theme](Node& root) { BuildBackWall(root, theme); }};
    }
    PlaceStartArch(course, StartArchDistance);
    course.CheckPointPrefab = {"CheckPoint", BuildCheckPoint};
    course.StartCurveColliderPrefab = {"StartCurve", [](Node& root) { MakeMarker(root, Tag::StartCurve); }};
    course.EndCurveColliderPrefab = {"EndCurve",
                                     [](Node& root) { MakeMarker(root, Tag::EndCurve).Add<EndCurveInfo>(); }};
}

// Replaces the start template of each theme, so a later call overrides the distance set by
// SetUpBlocks. It has no effect on a start block that is already built.
void PlaceStartArch(AbsMapBlockManager& course, float distance) {
    for (const THEME theme : MapConstants::Themes) {
        course.ThemeMapConfigs[IndexOf(theme)].StartBlockPrefab = {
            "StartLine", [theme, distance](Node& root) { BuildStartBlock(root, theme, distance); }};
    }
}

} // namespace Tessaro::Scenes
