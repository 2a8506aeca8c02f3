/*
 * Builds the 3D stage behind the menu: a turned stand for the bike, a podium on a stretch of road,
 * effects, a sun and a camera. AddShowroom puts a CharacterBikeManager on the stand and hands it
 * these parts through its fields. The scenery, light and camera are siblings of the stand, so
 * turning the stand leaves them where they are. The backdrop and the light both come from the same
 * Theme, which keeps them in tune.
 */
#include "scenes/menu/Showroom.h"

#include "art/Palette.h"
#include "art/bike/BikeModel.h"
#include "art/effects/BikeEffects.h"
#include "art/mesh/Solids.h"
#include "art/rider/RiderAnimations.h"
#include "art/world/WorldArt.h"
#include "art/world/WorldNodes.h"
#include "foundation/CullingLayer.h"
#include "lobby/main/CharacterBikeManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SunLight.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;

constexpr MapConstants::THEME Theme = MapConstants::Themes[1];
/// The camera looks down the road, along +z; the bike stands across it, turned a little toward the camera.
constexpr float BikeHeading = 116;
constexpr Vec3 CameraPlace{0, 1.05f, -4.9f};
constexpr float CameraPitch = 3.6f;
/// The podium stands this far along the backdrop, where nothing hangs over the road.
constexpr float RoadAhead = 15;
constexpr float PodiumRadius = 1.02f;
constexpr float PodiumHeight = 0.09f;

/// A dark drum with a ring of light, and a pool of light under the bike.
Shape Podium() {
    constexpr int Sides = 40;
    // Each point is a radius and a height. The bands share their end points, so the drum has no
    // gaps: from a foot of 1.13 to the rim at 1.10, then inward through 1.06, 1.00 and 0.96 to the
    // centre.
    const auto band = [](Vec2 outer, Vec2 inner, Color color) { return Lathe({outer, inner}, Sides).Paint(color); };
    // The distance from the centre is the blend factor: 0 gives the warm colour, and the pool's
    // edge at 0.96 is almost wholly violet.
    const auto pool = [](Vec3 at) { return Lerp(Color::Hex(0xFFE9D2), Color::Hex(0x8F7FC4), glm::length(at)); };
    constexpr float Rim = PodiumRadius + 0.08f;
    Shape podium = band({Rim + 0.03f, -PodiumHeight}, {Rim, 0}, Palette::Panel);
    podium += band({Rim, 0}, {PodiumRadius + 0.04f, 0}, Palette::Ink);
    podium += band({PodiumRadius + 0.04f, 0}, {PodiumRadius - 0.02f, 0}, Palette::Cool);
    podium += band({PodiumRadius - 0.02f, 0}, {PodiumRadius - 0.06f, 0}, Palette::Ink);
    podium += band({PodiumRadius - 0.06f, 0}, {0, 0}, {}).PaintVertices(pool);
    return podium;
}

Node& AddBackground(Node& stage) {
    Node& background = stage.AddChild("Scenery").AddChild("Background");
    background.AddChild("Podium").Add<MeshRenderer>(Podium().ToMesh(), Material{.shading = Shading::Unlit});
    Node& road = background.AddChild("Road");
    // The road lies 0.09 lower, level with the podium's foot, so the podium's top is at height 0.
    road.SetLocalPosition({0, -PodiumHeight, -RoadAhead});
    AddBackdrop(road, Theme);
    return background;
}

/// The theme's evening, but with the light on the rider's face.
EnvironmentLightConfig Evening() {
    constexpr Vec3 KeyLight{32, -32, 0};
    // This is a copy, so the theme's own style keeps its light. Below, the last stage takes over
    // the first one's rotation, sky, equator and main light colour, so these no longer differ
    // between the two.
    EnvironmentLightConfig light = Use<WorldArt>().Style(Theme).light;
    light.first.mainLightRotation = light.last.mainLightRotation = KeyLight;
    light.last.skyColor = light.first.skyColor;
    light.last.equatorColor = light.first.equatorColor;
    light.last.mainLightColor = light.first.mainLightColor;
    return light;
}

void AddCamera(Node& stage, CharacterBikeManager& showroom) {
    constexpr Vec3 FacingAlongX{0, 90, 0};
    Node& base = stage.AddChild("CameraBase");
    base.SetLocalEuler(FacingAlongX);
    Node& eye = base.AddChild("ShowroomCamera");
    // The pose is given in world space after the base has been turned, so the camera stands at
    // CameraPlace in spite of the base's 90 degrees. A local pose would be swung round with the
    // base.
    eye.SetWorldPose({CameraPlace, FromEuler({CameraPitch, 0, 0})});
    auto& camera = eye.Add<Camera>();
    camera.lens = {.fieldOfView = 50, .near = 0.5f, .minAspect = 0.54f};
    // The complement draws every layer except these two.
    camera.layers = ~(MaskOf(CullingLayer::Gacha) | MaskOf(CullingLayer::CurrentBike));

    showroom._cameraBase = base;
    showroom._cameraBaseRotation = FacingAlongX;
    showroom._characterCamera = eye;
    showroom.OrbitSpeed = 9;
}

} // namespace

CharacterBikeManager& AddShowroom(Node& parent) {
    Node& stage = parent.AddChild("Showroom");
    Node& stand = stage.AddChild("Stand");
    stand.SetLocalEuler({0, BikeHeading, 0});

    auto& showroom = stand.Add<CharacterBikeManager>();
    // All five bike fields get the same animator.
    showroom._dropBikeAnimator = showroom._bullhornBikeAnimator = showroom._aeroBikeAnimator =
        showroom._riseBikeAnimator = showroom._flatBikeAnimator = ShowroomAnimator();
    showroom._ikHandlePositionPrefabs = HandTargetTemplates();
    showroom._lookAtTargetDefaultPosition = {0, 1.3f, 4};
    showroom._lookAtTargetFianlPosition = CameraPlace + Vec3(2, 0.2f, 0);
    showroom._effectController = AddBikeEffects(stage.AddChild("Effects"));
    // Podium and road hang under this one node, so the manager can treat them as a whole.
    showroom._background = AddBackground(stage);
    showroom._lightConfig = Evening();
    showroom._light = stage.AddChild("Sun").Add<SunLight>();
    AddCamera(stage, showroom);
    return showroom;
}

} // namespace Tessaro::Scenes
