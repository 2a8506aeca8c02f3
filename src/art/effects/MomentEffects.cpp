/*
 * Builds the short effects of a ride, one function for each, under the root node they are given.
 * Hits on a wall, an obstacle or a rival share AddBang with the wreck and differ in colours,
 * debris and place. The bursts of the hits and of gold pass through AddRoadside, which sets the
 * camera clearance before AddEmitters adds the systems. BuildFloatingScore also makes a mesh of
 * letters and a clip whose final event tells the billboard that it is over.
 */
#include "art/effects/MomentEffects.h"

#include "art/effects/Emitters.h"
#include "art/mesh/Solids.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "race/bike/InGameScoreBillboardController.h"

namespace Tessaro::Art {
namespace {

// Length of the clip, and the time of its last keys and of the finishing event, which have to stay
// together.
constexpr float ScoreSeconds = 1.1f;
constexpr float CameraClearance = 5;

Node& ChildAt(Node& root, const char* name, Vec3 position) {
    Node& child = root.AddChild(name);
    child.SetLocalPosition(position);
    return child;
}

/// For what stays on the road while the camera races on through it.
void AddRoadside(Node& node, std::vector<ParticleSettings> emitters) {
    for (ParticleSettings& settings : emitters)
        settings.cameraClearance = CameraClearance;
    AddEmitters(node, std::move(emitters));
}

/// A comic-strip bang: a jagged star with a paler heart, and sparks.
void AddBang(Node& node, Color color, float size) {
    // Systems are drawn in this order, so the smaller white sparkle must come last to show on top
    // of the bang.
    AddRoadside(node, {ShockRing(Palette::White, size * 1.2f, 0.25f), Sparks(Fire, 26, size * 1.7f),
                       Flash(Mote::Bang, color, size * 0.62f), Flash(Mote::Sparkle, Palette::White, size * 0.45f)});
}

/// The strokes of a character in a box 0.6 wide and 1 high.
std::vector<std::vector<Vec2>> StrokesOf(char character) {
    // A path of three or more points is rounded into a curve, so a sharp corner needs two strokes
    // that share a point, as at the foot of the 2.
    switch (character) {
    case '+': return {{{0, 0.5f}, {0.56f, 0.5f}}, {{0.28f, 0.22f}, {0.28f, 0.78f}}};
    case '0':
        return {{{0.3f, 1},
                 {0.08f, 0.9f},
                 {0, 0.5f},
                 {0.08f, 0.1f},
                 {0.3f, 0},
                 {0.52f, 0.1f},
                 {0.6f, 0.5f},
                 {0.52f, 0.9f},
                 {0.3f, 1}}};
    case '1': return {{{0.08f, 0.8f}, {0.36f, 1}}, {{0.36f, 1}, {0.36f, 0}}};
    case '2': return {{{0.02f, 0.8f}, {0.3f, 1}, {0.56f, 0.78f}, {0.36f, 0.4f}, {0, 0}}, {{0, 0}, {0.6f, 0}}};
    case '5':
        return {{{0.56f, 1}, {0.08f, 1}},
                {{0.08f, 1}, {0.04f, 0.58f}},
                {{0.04f, 0.58f}, {0.38f, 0.6f}, {0.58f, 0.32f}, {0.36f, 0.01f}, {0, 0.08f}}};
    // Reached for 3, 4 and 6 to 9 and for a minus, so such scores fail while the effect is being
    // built.
    default: throw std::invalid_argument("A floating score has no such character");
    }
}

/// Slanted like the display face, centred on the origin and 1 high.
Shape Lettering(const std::string& text) {
    // Width of a cell. For +10 the cells start at -1.38, -0.46 and 0.46, which leaves as much to
    // the left of the origin as to the right.
    constexpr float Advance = 0.92f;
    constexpr float Weight = 0.135f;
    constexpr float Slant = 0.2f;
    Shape shape;
    for (float x = -Advance * static_cast<float>(text.size()) / 2; const char character : text) {
        for (const std::vector<Vec2>& stroke : StrokesOf(character)) {
            std::vector<Vec3> path;
            for (const Vec2 point : stroke)
                path.emplace_back(x + point.x + point.y * Slant, point.y - 0.5f, 0);
            // The tubes are left open; a sphere at each end rounds them off and fills the corners
            // where strokes meet.
            shape += Tube(Spline(path, path.size() > 2 ? 4 : 1), Weight, 8, Ends::Open);
            for (const Vec3 end : {path.front(), path.back()})
                shape += Sphere(Weight, 8, 6).Move(end);
        }
        x += Advance;
    }
    return shape;
}

} // namespace

void BuildWallHit(Node& root) {
    Node& contact = ChildAt(root, "Contact", {0, 0.2f, 0.25f});
    ParticleSettings chips = Debris(Mote::Chip, {Palette::Steel, Palette::Slate, Palette::Paper}, 10, 1.1f);
    chips.direction = {0, 1, 0.7f};
    AddRoadside(contact, {Dust(Palette::Paper.WithAlpha(0.85f), 7, 1.1f), chips});
    AddBang(contact, Palette::Orange, 0.9f);
}

void BuildObstacleHit(Node& root) {
    Node& contact = ChildAt(root, "Contact", {0, 0.3f, 0});
    AddRoadside(contact, {Debris(Mote::Chip, {Palette::Orange, Palette::Paper, Palette::Gold}, 8, 1.1f)});
    AddBang(contact, Palette::Gold, 1);
}

void BuildRivalHit(Node& root) {
    Node& chest = ChildAt(root, "Contact", {0, 0.6f, 0});
    AddRoadside(chest, {Dust(Palette::White.WithAlpha(0.8f), 5, 1),
                        Debris(Mote::Star, {Palette::Gold, Palette::Paper}, 7, 1.4f)});
    AddBang(chest, Palette::Hot, 1.1f);
}

void BuildWreck(Node& root) {
    Node& heap = ChildAt(root, "Heap", {0, 0.5f, 0});
    // Smoke and stars wait half a second, until the flashes of the bang are over, and then loop.
    // The wreck therefore has no end of its own: its node has to be switched off or removed. Smoke
    // settles at about 4 x 1.5 = 6 puffs.
    AddEmitters(heap, {Dust(Palette::Steel.WithAlpha(0.9f), 12, 1.5f),
                       Debris(Mote::Chip, {Palette::Slate, Palette::Hot, Palette::Steel}, 12, 1.4f),
                       {.sprite = SpriteOf(Mote::Puff),
                        .colors = {Palette::Slate.WithAlpha(0.6f)},
                        .rate = 4,
                        .loop = true,
                        .delay = 0.5f,
                        .lifetime = 1.5f,
                        .radius = 0.2f,
                        .spread = 12,
                        .speed = 0.9f,
                        .width = {0.35f, 0.55f},
                        .growth = Spreading,
                        .spin = {-30, 30}},
                       {.sprite = SpriteOf(Mote::Star),
                        .colors = {Palette::Gold},
                        .rate = 3,
                        .loop = true,
                        .delay = 0.5f,
                        .lifetime = 0.9f,
                        .radius = 0.4f,
                        .speed = 0.9f,
                        .width = 0.24f,
                        .growth = Popping,
                        .spin = 200,
                        .fadeOut = 0}});
    AddBang(heap, Palette::Hot, 1.3f);
}

void BuildGoldSparkle(Node& root) {
    ParticleSettings glints = Debris(Mote::Sparkle, Gilt, 8, 0.9f);
    // The recipe would give 0.13 to 0.25 at this size; these are nearly twice as wide, and the
    // cone opens from 65 to 110.
    glints.width = {0.25f, 0.45f};
    glints.spread = 110;
    AddRoadside(root, {Flash(Mote::Glow, Palette::Gold, 0.7f), ShockRing(Palette::Gold, 0.7f, 0.3f), glints});
}

void BuildHeal(Node& root) {
    // About three rings start in 0.6 seconds. Each climbs 2 x 0.6 = 1.2 units, from 0.7 below the
    // root to 0.5 above it, and narrows from 1.7 to about 0.94 on the way.
    AddEmitters(ChildAt(root, "Body", {0, -0.7f, 0}), {{.sprite = SpriteOf(Mote::Ring),
                                                        .additive = 0.3f,
                                                        .colors = {Palette::Health},
                                                        .facing = ParticleFacing::Plane,
                                                        .rate = 5,
                                                        .duration = 0.6f,
                                                        .lifetime = 0.6f,
                                                        .speed = 2,
                                                        .width = 1.7f,
                                                        .growth = {{0, 1}, {1, 0.55f}},
                                                        .fadeIn = 0.15f},
                                                       Flash(Mote::Glow, Palette::Health.WithAlpha(0.7f), 1.2f, 0.5f),
                                                       {.sprite = SpriteOf(Mote::Plus),
                                                        .colors = {Palette::Health, Color::Hex(0xB8FFD0)},
                                                        .rate = 16,
                                                        .duration = 0.7f,
                                                        .lifetime = {0.55f, 0.8f},
                                                        .box = {0, 0.3f, 0},
                                                        .radius = {0.35f, 0.65f},
                                                        .speed = {1.1f, 1.9f},
                                                        .width = {0.2f, 0.34f},
                                                        .growth = Popping,
                                                        .fadeOut = 0}});
}

void BuildOvertake(Node& root) {
    // A gust toward the rival, and chevrons that run ahead past the rider's shoulder.
    ParticleSettings gust = Sparks(Ice, 14, 1.6f);
    // The recipe scatters its sparks all round and lets them fall; a narrow cone without gravity
    // makes them fly straight.
    gust.direction = Forward;
    gust.spread = 22;
    gust.gravity = Vec3(0);
    // On a child of its own, so it can be aimed without turning the chevrons.
    AddEmitters(root.AddChild("Pointer"), {gust});
    AddEmitters(root, {ShockRing(Palette::Cool, 0.6f, 0.3f),
                       {.sprite = SpriteOf(Mote::Chevron),
                        .colors = {Palette::Gold},
                        .endColor = Palette::Paper,
                        .onTop = true,
                        .rate = 10,
                        .duration = 0.3f,
                        .lifetime = 0.5f,
                        .speed = 2.2f,
                        .width = 0.42f,
                        .growth = Popping,
                        .fadeOut = 0.3f}});
}

void BuildFloatingScore(Node& root, int score) {
    // These are thresholds, not exact values: 5 to 9 share one colour and anything below 5
    // another.
    const Color color = score >= 10 ? Palette::Gold : score >= 5 ? Palette::Cool : Palette::Health;
    const float height = score >= 10 ? 0.34f : 0.28f;
    Shape figures = Lettering("+" + std::to_string(score));
    // Painted before scaling, while the letters still reach y 0.5, where the blend is 0.6 toward
    // Paper. After a scale of 0.28 it would only reach about 0.17.
    figures.PaintVertices([&](Vec3 at) { return Lerp(color, Palette::Paper, at.y * 1.2f); }).Scale(height);

    // The clip moves and scales this child by name, so both names must match; the sparks on the
    // root stay where they are.
    Node& text = root.AddChild("Figures");
    text.Add<MeshRenderer>(figures.ToMesh(), Material{.shading = Shading::Unlit, .outline = 4, .fog = false});
    AddEmitters(root, {Sparks({color, Palette::White}, 10, 0.7f)});

    auto& billboard = root.Add<InGameScoreBillboardController>();
    // The figures shoot up to 1.35 times their size at 0.14 seconds, settle at 1 by 0.26, hold
    // until 0.92 and shrink to nothing. They rise 0.4 in the first quarter second and only 0.3 in
    // the rest.
    root.Add<Animator>(Clip(ScoreSeconds)
                           .Position("Figures", {{0, Vec3(0)}, {0.25f, {0, 0.4f, 0}}, {ScoreSeconds, {0, 0.7f, 0}}})
                           .Scale("Figures", {{0, 0}, {0.14f, 1.35f}, {0.26f, 1}, {0.92f, 1}, {ScoreSeconds, 0}})
                           .Event(ScoreSeconds, "OnFinished"))
        .EventRaised.Subscribe(billboard, [&billboard](const std::string&) { billboard.OnFinished(); });
}

} // namespace Tessaro::Art
