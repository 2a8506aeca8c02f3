/*
 * Builds a drone that carries a reward box, and renders it as a short series of still pictures.
 * BuildDrone puts hull, rotors and load under a Body node, so that one looping clip on the root
 * can bob and tilt them together while the root's own pose stays with the caller. DroneSprites
 * builds the same model in each picture and sets the rotors by hand; it finds them through the
 * names Body and Rotor.
 */
#include "art/props/Drone.h"

#include "art/Palette.h"
#include "art/mesh/Solids.h"
#include "art/props/RewardBox.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Portrait.h"

namespace Tessaro::Art {
namespace {

constexpr Vec3 RotorPlace{0.66f, 0.2f, 0.5f};
constexpr float OutlineWidth = 6;
constexpr int PicturePixels = 300;
constexpr float PictureUnits = 240;

Shape Hull() {
    Shape hull =
        Ellipsoid({0.48f, 0.33f, 0.46f}, 18, 12).Paint(Palette::Paper).Stripe(Right, -0.09f, 0.09f, Palette::Hot);
    hull += Ellipsoid({0.36f, 0.19f, 0.2f}, 16, 8).Move({0, -0.02f, -0.31f}).Paint(Palette::Panel);
    hull += Tube({{0, 0.3f, 0.05f}, {0, 0.55f, 0.1f}}, 0.018f).Paint(Palette::Slate);
    hull += Sphere(0.06f).Move({0, 0.58f, 0.1f}).Paint(Palette::Hot).Glow();

    // Holds only what lies on the +x side: one eye, and an arm, a motor and a ring at the front
    // and at the back. MirrorX supplies the other side. The hull stays out of it, as it already
    // lies across the middle and would be doubled.
    Shape side = Ellipsoid({0.055f, 0.08f, 0.03f}).Move({0.13f, 0, -0.49f}).Paint(Palette::Cool).Glow();
    for (const float end : {-1.0f, 1.0f}) {
        const Vec3 rotor = RotorPlace * Vec3(1, 1, end);
        // The arm starts at (0.264, 0, 0.2) for the rear rotor, well inside the hull, so its inner
        // end never shows.
        side += Tube({rotor * Vec3(0.4f, 0, 0.4f), rotor - Up * 0.14f}, 0.055f, 8).Paint(Palette::Slate);
        side += Lathe({{0, -0.24f}, {0.09f, -0.2f}, {0.11f, -0.06f}, {0.05f, 0}, {0, 0.05f}})
                    .Move(rotor)
                    .Paint(Palette::Hot);
        // The rings set the width of the drone: 0.66 + 0.33 + 0.032 is about 1.02 to each side.
        side += Torus(0.33f, 0.032f, 22).Move(rotor).Paint(Palette::Gold);
    }
    return hull + side.MirrorX();
}

void AddRotors(Node& body) {
    const MeshPtr blades = Ellipsoid({0.15f, 0.012f, 0.055f}, 8, 4)
                               .Move({0.15f, 0.02f, 0})
                               .Around(Up, 3)
                               .Paint(Palette::White.WithAlpha(0.8f))
                               .ToMesh();
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        Node& rotor = body.AddChild("Rotor");
        rotor.SetLocalPosition(RotorPlace * Vec3(corner.x, 1, corner.y));
        rotor.Add<MeshRenderer>(blades, Material::Translucent());
        // The product of the signs gives diagonal rotors the same direction and neighbours
        // opposite ones: (1, 1) and (-1, -1) turn by +360, the other two by -360.
        rotor.Add<Animator>(
            Clip(0.22f).Loop().Linear().Rotation("", {{0, Vec3(0)}, {0.22f, {0, 360 * corner.x * corner.y, 0}}}),
            TimeBase::Real);
    }
}

void AddLoad(Node& body) {
    Node& rope = body.AddChild("Rope");
    rope.SetLocalPosition({0, -0.3f, 0});
    rope.Add<MeshRenderer>(Tube({Vec3(0), {0, -0.32f, 0}}, 0.02f).Paint(Palette::Steel).ToMesh(),
                           Material::Inked(OutlineWidth));
    Node& box = rope.AddChild("Box");
    // At scale 0.68 the knot of the bow reaches from about -0.41 to -0.29 below the rope's top, so
    // the rope, which ends at -0.32, runs into it. A new scale needs a new height. As a child of
    // the rope, the box swings with it.
    box.SetLocalPose({{0, -1.02f, 0}, FromEuler({0, 40, 0})});
    box.SetLocalScale(0.68f);
    BuildRewardBox(box, BoxLook::Gold).material.outline = OutlineWidth;
}

} // namespace

void BuildDrone(Node& root) {
    Node& body = root.AddChild("Body");
    body.Add<MeshRenderer>(Hull().ToMesh(), Material::Inked(OutlineWidth));
    AddRotors(body);
    AddLoad(body);
    // Body and rope tilt in opposite directions, so the load swings against the drone. The first
    // and last keys are equal, which closes the loop.
    root.Add<Animator>(Clip(2.4f)
                           .Loop()
                           .Position("Body", {{0, {0, -0.06f, 0}}, {1.2f, {0, 0.06f, 0}}, {2.4f, {0, -0.06f, 0}}})
                           .Rotation("Body", {{0, {0, -10, 5}}, {1.2f, {0, 10, -5}}, {2.4f, {0, -10, 5}}})
                           .Rotation("Body/Rope", {{0, {0, 0, -12}}, {1.2f, {0, 0, 12}}, {2.4f, {0, 0, -12}}}),
                       TimeBase::Real);
}

std::vector<Sprite> DroneSprites() {
    constexpr int Frames = 3;
    constexpr float DegreesBetweenBlades = 120;
    const PortraitSettings view{
        .width = PicturePixels, .height = PicturePixels, .yaw = -8, .pitch = 16, .margin = 0.02f};
    std::vector<Sprite> sprites;
    for (int frame = 0; frame < Frames; ++frame) {
        // The three blades look the same after 120 degrees, so the frames need to cover only that
        // much: 0, 40 and 80. The next step would be 120, which looks like the first frame again.
        const auto build = [frame](Node& root) {
            BuildDrone(root);
            for (Node* part : root.Find("Body")->Children())
                if (part->Name() == "Rotor") part->SetLocalEuler(Up * DegreesBetweenBlades * (float(frame) / Frames));
        };
        sprites.push_back(PortraitSprite({"Drone", build}, view, PicturePixels / PictureUnits));
    }
    return sprites;
}

} // namespace Tessaro::Art
