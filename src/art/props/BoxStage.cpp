/*
 * Builds the scene in which a reward box falls, shakes and bursts open, and hands its moving parts
 * to the caller. BuildBoxStage hangs scenery, camera, box, effects and prize parents under one
 * stage node. The box, the camera and the item each get an animator with a state "Open", and the
 * clips find their targets by node path, so node names and clip paths have to change together. All
 * of it runs in real time, which keeps the landing dust in step with the fall. The burst and the
 * afterglow start switched off and wait for the caller.
 */
#include "art/props/BoxStage.h"

#include "art/effects/Emitters.h"
#include "art/props/Backdrop.h"
#include "art/props/RewardBox.h"
#include "foundation/CullingLayer.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace Tessaro::Art {
namespace {

constexpr Vec3 FarAway{0, -600, 0};
constexpr Vec3 CloseView{0, 2.5f, -6};
constexpr Vec3 WideView{0, 3.25f, -6.6f};
constexpr Vec3 PrizePlace{0, 2.15f, -0.3f};
// The same height at which BuildRewardBox puts its Lid node. Another value here would leave the
// lid floating above the body or sunk into it whenever a clip holds it at rest.
constexpr Vec3 LidAtRest{0, 0.74f, 0};
constexpr float BoxHeading = 32;
// Shared by the camera, the walls and the item, so that walls and item stay square to the view. No
// camera clip has a rotation track, so this pitch holds throughout.
constexpr float ViewPitch = 17;

/// One shake to each side, `strength` degrees wide, with the lid straining.
Clip Rattle(float seconds, float strength) {
    // The tilt is over after four of the six beats and the stretch after five, which leaves a
    // short pause before the next shake. Each track ends on the value it began with, so the clip
    // can loop without a jump. The lid hops by strength times 0.016: 0.08 at strength 5, 0.176 at
    // 11.
    const float beat = seconds / 6;
    const auto tilt = [&](float side) { return Vec3(0, BoxHeading, side * strength); };
    return Clip(seconds)
        .Rotation("Box",
                  {{0, tilt(0)}, {beat, tilt(1)}, {beat * 2, tilt(-1)}, {beat * 3, tilt(0.6f)}, {beat * 4, tilt(0)}})
        .Stretch("Box",
                 {{0, Vec3(1)}, {beat, {0.95f, 1.1f, 0.95f}}, {beat * 4, {1.05f, 0.93f, 1.05f}}, {beat * 5, Vec3(1)}})
        .Position("Box/Lid",
                  {{0, LidAtRest}, {beat * 1.5f, LidAtRest + Up * strength * 0.016f}, {beat * 3.5f, LidAtRest}});
}

AnimatorController BoxMoves() {
    // The box touches the ground at 0.32 s, hops to 0.4 and lands again at 0.6 s. The stretch
    // follows this: tall until 0.29 s, flattest at 0.35 s, just after the first contact, and
    // squashed again at 0.63 s. Moving a contact means moving the stretch keys beside it, and the
    // delay of the landing dust.
    const Clip drop =
        Clip(0.8f)
            .Position("Box",
                      {{0, {0, 5, 0}}, {0.2f, {0, 2.6f, 0}}, {0.32f, Vec3(0)}, {0.47f, {0, 0.4f, 0}}, {0.6f, Vec3(0)}})
            .Rotation("Box", {{0, {0, BoxHeading - 150, 0}}, {0.6f, {0, BoxHeading, 0}}})
            .Stretch("Box", {{0, {0.85f, 1.25f, 0.85f}},
                             {0.29f, {0.85f, 1.25f, 0.85f}},
                             {0.35f, {1.25f, 0.7f, 1.25f}},
                             {0.48f, {0.95f, 1.08f, 0.95f}},
                             {0.63f, {1.08f, 0.88f, 1.08f}},
                             {0.8f, Vec3(1)}});
    // Opening can interrupt a shake at any moment, so the single keys for rotation and position
    // hold the box upright and on the ground for the whole clip. The lid keeps its size until 0.55
    // s and then shrinks to nothing as it flies off.
    const Clip open = Clip(0.7f)
                          .Rotation("Box", {{0, {0, BoxHeading, 0}}})
                          .Position("Box", {{0, Vec3(0)}})
                          .Stretch("Box", {{0, {1.25f, 0.7f, 1.25f}},
                                           {0.12f, {0.85f, 1.3f, 0.85f}},
                                           {0.3f, {1.05f, 0.92f, 1.05f}},
                                           {0.45f, Vec3(1)}})
                          .Position("Box/Lid", {{0, LidAtRest}, {0.15f, {0.6f, 3, 0.3f}}, {0.7f, {3.5f, 8, 2}}})
                          .Rotation("Box/Lid", {{0, Vec3(0)}, {0.7f, {80, 120, -260}}})
                          .Scale("Box/Lid", {{0, 1}, {0.55f, 1}, {0.7f, 0}});
    // Drop, Stir and the first round of Strain take 0.8 + 0.55 + 0.42 = 1.77 s. Strain then
    // repeats until the box is opened. Open names no next state, and its last keys leave the lid
    // at scale 0.
    return AnimatorController({{.name = "Drop", .clip = drop, .next = "Stir"},
                               {.name = "Stir", .clip = Rattle(0.55f, 5), .next = "Strain"},
                               {.name = "Strain", .clip = Rattle(0.42f, 11).Loop()},
                               {.name = "Open", .clip = open}});
}

AnimatorController CameraMoves() {
    // Approach starts a quarter farther out than CloseView and arrives after 1.8 s, about when the
    // first Strain ends. Open begins at CloseView, and its blend softens the change if the box is
    // opened while the camera is still on its way. It swings 5 percent past WideView before it
    // settles.
    return AnimatorController(
        {{.name = "Approach", .clip = Clip(1.8f).Position("", {{0, CloseView * 1.25f}, {1.8f, CloseView}})},
         {.name = "Open",
          .clip = Clip(0.6f).Position("", {{0, CloseView}, {0.2f, WideView * 1.05f}, {0.6f, WideView}}),
          .blend = 0.1f}});
}

AnimatorController ItemMoves() {
    // The last keys of the rise equal the first keys of the hover in position, scale and rotation,
    // so the item passes from one to the other without a jump. The full turn runs from -360 to 0
    // so that it ends on the plain angle the hover starts from.
    const Clip rise = Clip(0.7f)
                          .Position("", {{0, {0, 0.5f, 0}}, {0.3f, PrizePlace + Up * 0.25f}, {0.7f, PrizePlace}})
                          .Scale("", {{0, 0}, {0.3f, 1.2f}, {0.55f, 1}})
                          .Rotation("", {{0, {ViewPitch, -360, 0}}, {0.7f, {ViewPitch, 0, 0}}});
    const Clip hover =
        Clip(2.4f)
            .Loop()
            .Position("", {{0, PrizePlace}, {1.2f, PrizePlace + Up * 0.12f}, {2.4f, PrizePlace}})
            .Scale("", {{0, 1}})
            .Rotation("", {{0, {ViewPitch, 0, 0}}, {1.2f, {ViewPitch, 30, 0}}, {2.4f, {ViewPitch, 0, 0}}});
    // A clip of no length with scale 0 keeps whatever hangs under the item parent out of sight
    // until the box opens.
    return AnimatorController({{.name = "Hidden", .clip = Clip(0).Scale("", {{0, 0}})},
                               {.name = "Open", .clip = rise, .next = "Hover"},
                               {.name = "Hover", .clip = hover}});
}

Camera& AddBoxCamera(Node& stage, float depth) {
    Node& node = stage.AddChild("Camera");
    node.SetLocalPose({CloseView, FromEuler({ViewPitch, 0, 0})});
    auto& camera = node.Add<Camera>();
    // The far plane of 40 is enough for the stage, whose walls stand only a few units behind the
    // box, and falls well short of the 600 units between the stage and its root.
    camera.lens = {.fieldOfView = 48, .near = 1, .far = 40, .minAspect = 0.5f};
    camera.depth = depth;
    camera.layers = MaskOf(CullingLayer::Gacha);
    camera.background = Background::Color;
    camera.backgroundColor = Palette::Ink;
    camera.environment.emplace();
    return camera;
}

/// Hangs `distance` behind a point above the box, square to the camera.
Node& AddWall(Node& parent, const char* name, float height, float distance, const Shape& shape,
              const Material& material) {
    Node& wall = parent.AddChild(name);
    // The wall is pushed back along the tilted line of sight, not along z, and so sinks a little
    // as it recedes. The mesh sits on a child because Spin writes the whole local rotation: on the
    // wall itself it would wipe out the pitch. Callers therefore get the face, which is free to
    // turn.
    const Quat facing = FromEuler({ViewPitch, 0, 0});
    wall.SetLocalPose({Up * height + facing * Forward * distance, facing});
    Node& face = wall.AddChild("Face");
    face.Add<MeshRenderer>(shape.ToMesh(), material);
    return face;
}

void AddBoxScenery(Node& stage) {
    // Its last stop is Ink, the camera's background colour, so the rim of the disc does not show.
    // The beams stand half a unit nearer to the camera.
    AddWall(stage, "Glow", 0.3f, 5,
            Halo(7.5f, {Color::Hex(0x5C4BB0), Color::Hex(0x383878), Palette::Panel, Palette::Ink}),
            {.shading = Shading::Unlit, .order = 1});
    Spin(AddWall(stage, "Beams", 0.3f, 4.5f, Sunburst(8, 12, Palette::Violet.WithAlpha(0.22f)), Material::Glow()), 50);
    const Color shade = Palette::Ink.WithAlpha(0.75f);
    // Three equal stops keep the middle dark and leave the fade to the last third, from about 0.87
    // to 1.3.
    stage.AddChild("Shadow").Add<MeshRenderer>(
        Halo(1.3f, {shade, shade, shade, shade.WithAlpha(0)}).Rotate(Vec3(90, 0, 0)).ToMesh(),
        Material{.shading = Shading::Unlit, .blending = Blending::Alpha, .order = 1});

    ParticleSettings landing = Dust(Palette::Steel.WithAlpha(0.8f), 12, 0.8f);
    // The moment at which the Drop clip first brings the box to the ground.
    landing.delay = 0.32f;
    landing.radius = 0.6f;
    landing.speed = 0.3f;
    landing.outward = {2, 3.5f};
    AddEmitters(stage.AddChild("Landing"), {landing}, TimeBase::Real);
}

Node& AddBurst(Node& stage) {
    Node& burst = stage.AddChild("Burst");
    burst.SetActive(false);
    burst.SetLocalPosition({0, 1, -0.9f});
    AddEmitters(burst,
                {Flash(Mote::Glow, Palette::Paper, 2.4f, 0.3f), ShockRing(Palette::Gold, 2.4f, 0.5f),
                 Sparks(Gilt, 40, 2.4f), Debris(Mote::Star, Gilt, 10, 1.7f), Confetti(80, 2.6f)},
                TimeBase::Real);
    return burst;
}

Node& AddAfterglow(Node& stage) {
    Node& afterglow = stage.AddChild("Afterglow");
    afterglow.SetActive(false);
    // The three Ink stops at the end make the disc plain background colour from 7.1 outward. This
    // wall and its beams stand nearer than the pair in AddBoxScenery.
    const Colors dawn{Color::Hex(0xFFE9A0), Palette::Orange,      Color::Hex(0xC9477E),
                      Color::Hex(0x5C3A96), Color::Hex(0x30306A), Palette::Panel,
                      Palette::Ink,         Palette::Ink,         Palette::Ink};
    AddWall(afterglow, "Glow", 2.7f, 3.5f, Halo(9.5f, dawn), {.shading = Shading::Unlit, .order = 1});
    Spin(AddWall(afterglow, "Beams", 2.6f, 3, Sunburst(6, 12, Palette::Gold.WithAlpha(0.3f)), Material::Glow()), 22);
    Node& glints = afterglow.AddChild("Glints");
    glints.SetLocalPosition(PrizePlace);
    AddEmitters(glints, {Twinkles(Gilt, 14, {1.3f, 1.2f, 0.6f}, 0.36f)}, TimeBase::Real);
    return afterglow;
}

Node& AddGoldParent(Node& stage) {
    Node& frame = stage.AddChild("GoldFrame");
    // The quarter turn points the frame's z axis straight down, which is why a lower local z lifts
    // the gold. The child turns back by 100 degrees, which leaves the heap leaning 10 degrees
    // toward the camera, so that the tops of the coins show.
    frame.SetLocalPose({PrizePlace - Up * 0.55f, FromEuler({90, 0, 0})});
    Node& gold = frame.AddChild("GoldParent");
    gold.SetLocalEuler({-100, 0, 0});
    return gold;
}

} // namespace

BoxStageParts BuildBoxStage(Node& root, float cameraDepth) {
    Node& stage = root.AddChild("Stage");
    stage.SetLocalPosition(FarAway);
    stage.SetLayer(CullingLayer::Gacha);
    AddBoxScenery(stage);

    Camera& camera = AddBoxCamera(stage, cameraDepth);
    Node& stand = stage.AddChild("Stand");
    Node& item = stage.AddChild("ItemParent");
    // The initialisers run from top to bottom, so the box and its lid exist before the stand gets
    // its animator. That animator sits on the stand and not on the box, because its paths begin
    // with "Box".
    return {.camera = camera,
            .boxRenderer = BuildRewardBox(stand.AddChild("Box"), BoxLook::Paper),
            .boxAnimator = stand.Add<Animator>(BoxMoves(), TimeBase::Real),
            .camAnimator = camera.GetNode().Add<Animator>(CameraMoves(), TimeBase::Real),
            .itemAnimator = item.Add<Animator>(ItemMoves(), TimeBase::Real),
            .effect = AddBurst(stage),
            .loopEffect = AddAfterglow(stage),
            .itemParent = item,
            .goldParent = AddGoldParent(stage)};
}

} // namespace Tessaro::Art
