/*
 * Paints pictures of a road by building a piece of it and rendering that to a bitmap.
 * PaintRoadPicture settles the pixel size at once but defers the work: on first drawing,
 * RenderPicture reads the baked track, renders the view and, if asked, blends the plan into a
 * corner. Both renderings start from the same list of lengths and angles; the view uses the part
 * around the longest curve, the plan the whole road.
 */
#include "scenes/race/RoadPictures.h"

#include "art/Palette.h"
#include "art/world/WorldArt.h"
#include "art/world/WorldNodes.h"
#include "platform/render/Portrait.h"
#include "race/course/RoadNumber.h"
#include "scenes/race/TrackTemplate.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Scenes {

namespace {

using Art::RoadShape;
using Road = std::vector<RoadShape>;

// A picture 400 canvas units wide is rendered 500 pixels wide.
constexpr float PixelsPerUnit = 1.25f;

Road ShapesOf(const Json& track) {
    Road road;
    for (const Json& block : track.at("blocks")) {
        road.push_back({block.at("length"), block.at("angle")});
    }
    return road;
}

/// A short run-up, and then as much of the road from its longest curve on as the fog lets one see.
Road LongestCurve(const Road& road) {
    constexpr int ViewLength = 120;
    std::size_t start = 0;
    int longest = 0;
    // Each block is tried as the start of a run of bends, and the run ends at the first straight.
    // For lengths 40, 30, 20, 50 with bends in the middle two, the start at 30 gives 50 and wins.
    // Left and right bends that touch count as one run.
    for (std::size_t first = 0; first < road.size(); ++first) {
        int length = 0;
        for (std::size_t i = first; i < road.size() && road[i].angle != 0; ++i) {
            length += road[i].length;
        }
        // On a tie the earlier run stays. On a road without bends every run has length 0, so
        // `start` stays at the first block.
        if (length <= longest) continue;
        start = first;
        longest = length;
    }

    // Blocks this short carry nothing overhead that would hang into the picture.
    Road part{{10, 0}, {10, 0}};
    // Whole blocks are taken until 120 is reached, so the last may overshoot: three blocks of 50
    // give 150.
    for (int length = 0; start < road.size() && length < ViewLength; length += road[start++].length) {
        part.push_back(road[start]);
    }
    return part;
}

Bitmap RenderView(const std::string& mapId, const Json& track, int width, int height) {
    const MapConstants::THEME theme = track.at("theme");
    const Road part = LongestCurve(ShapesOf(track));
    // Blocks 0 and 1 are the run-up, so block 2 is the first of the road itself. Its sign mirrors
    // the camera's side offset and its yaw, which lets one pose serve both directions.
    const float turn = part.size() > 2 && part[2].angle < 0 ? -1 : 1;
    Environment environment;
    Use<Art::WorldArt>().Style(theme).light.SetEnvironmentLight(mapId, environment);

    // The dressing follows from the map id alone, so a road is dressed alike each time it is
    // rendered.
    const int dressing = RoadNumberOf(mapId).value();
    const Template view("RoadView", [&](Node& root) {
        Art::AddDressedRoad(root, theme, part, dressing, Art::SceneryPlan::Kind::Road);
    });
    return RenderPortrait(view, {.width = width,
                                 .height = height,
                                 .fieldOfView = 52,
                                 .camera = Pose{{-1.5f * turn, 3.2f, 2}, FromEuler({-3, 7 * turn, 0})},
                                 .background = Background::Sky,
                                 .environment = environment});
}

/// The centre line from above, scaled into a circle around the origin.
std::vector<Vec3> OutlineOf(const Road& road) {
    constexpr int Step = 5;
    constexpr float OutlineRadius = 0.6f;
    std::vector<Vec3> points{Vec3(0)};
    Bounds bounds;
    bounds.Include(Vec3(0));
    Pose entry;
    for (const RoadShape block : road) {
        // Samples fall at 5, 10 and so on within a block. A length of 12 leaves its last 2
        // unsampled, but the next block still starts from the true exit, so no error adds up.
        for (int along = Step; along <= block.length; along += Step) {
            const Vec3 point = entry.position + entry.rotation * block.At(along).position;
            // The ground's x and z become the drawing's x and y.
            bounds.Include(points.emplace_back(point.x, point.z, 0));
        }
        entry = block.ExitFrom(entry);
    }
    float radius = 0;
    for (Vec3& point : points) {
        // The subtraction moves the point for good and its length is measured in the same step, so
        // the scaling below works on centred points.
        radius = std::max(radius, glm::length(point -= bounds.Center()));
    }
    for (Vec3& point : points) {
        point *= OutlineRadius / radius;
    }
    return points;
}

Bitmap RenderPlan(const Road& road, int side) {
    const std::vector<Vec3> line = OutlineOf(road);
    // A greater lift brings a disc nearer to the viewer. Paper at -0.06 lies behind ink at -0.04
    // and shows as a rim 0.04 wide; the end marks at 0.04 stand clear of the line, whose radius is
    // 0.022.
    const auto dot = [](Vec3 place, float radius, Color color, float lift) {
        return Art::Polygon(Art::CircleOutline(radius, 32)).Paint(color).Move(place - Forward * lift);
    };
    Art::Shape plan = dot(Vec3(0), 0.78f, Art::Palette::Paper, -0.06f) + dot(Vec3(0), 0.74f, Art::Palette::Ink, -0.04f);
    plan += Art::Tube(line, 0.022f, 4).Paint(Art::Palette::Paper);
    plan += dot(line.front(), 0.065f, Art::Palette::Cool, 0.04f) + dot(line.back(), 0.065f, Art::Palette::Hot, 0.04f);

    const Template drawing(
        "RoadPlan", [&](Node& root) { root.Add<MeshRenderer>(plan.ToMesh(), Material{.shading = Shading::Unlit}); });
    return RenderPortrait(drawing, {.width = side, .height = side, .yaw = 0, .pitch = 0, .margin = 0.01f});
}

Bitmap RenderPicture(const Json& values, int width, int height) {
    constexpr float PlanShare = 0.38f;
    constexpr float MarginShare = 0.04f;
    const std::string mapId = values.at("road");
    const Json track = ReadTrack(mapId);
    Bitmap picture = RenderView(mapId, track, width, height);
    if (values.value("plan", false)) {
        // Both shares are of the shorter side. At 500 by 310 the plan is 117 pixels and the margin
        // 12, so it is blended in at 371, 181.
        const int side = static_cast<int>(std::min(width, height) * PlanShare);
        const int margin = static_cast<int>(std::min(width, height) * MarginShare);
        picture.Blend(RenderPlan(ShapesOf(track), side), width - side - margin, height - side - margin);
    }
    return picture;
}

} // namespace

Sprite PaintRoadPicture(const Json& values) {
    const int width = static_cast<int>(values.at("size").at(0).get<float>() * PixelsPerUnit);
    const int height = static_cast<int>(values.at("size").at(1).get<float>() * PixelsPerUnit);
    // The lambda holds its own copy of the values, because it runs after the caller's JSON may be
    // gone.
    return Sprite::Whole(Texture::Deferred(width, height, [=] { return RenderPicture(values, width, height); }),
                         PixelsPerUnit);
}

} // namespace Tessaro::Scenes
