/*
 * Adds to a scene root the nodes with which a ride is steered, filmed and animated, and hands
 * their components back in one BikeAssembly. The helpers create named children, put components on
 * them and fill their fields from constants or from the tuning JSON. The virtual cameras and the
 * touch input are left disabled, so they do nothing until something enables them. The bike's own
 * tuning takes another path: RegisterBikeTuning stores builders, and these read their file when
 * they run.
 */
#include "scenes/race/RideRig.h"

#include "art/bike/BikeModel.h"
#include "art/effects/BikeEffects.h"
#include "art/rider/RiderAnimations.h"
#include "platform/core/Interpolator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/storage/Resources.h"
#include "race/Tag.h"
#include "race/bike/BikeAnimationController.h"
#include "race/bike/BikeBaseConfiguration.h"
#include "race/bike/BikeCameraController.h"
#include "race/bike/ControlHub.h"
#include "race/bike/UserInputController.h"
#include "race/course/BuildingChecker.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Scenes {

namespace {

// AddRideRig takes the cameras' figures from it and AddRideControls the swipe curve, so it must
// hold the keys of both.
constexpr const char* ControlFigures = "tuning/race_controls.json";
/// Beside the start line, low, looking back at the bike as it rolls in.
constexpr Vec3 IntroPlace{2.6f, 1.1f, 3.6f};
/// The cameras that aim at the bike aim at its rider's hips.
constexpr Vec3 RiderMiddle{0, 0.95f, 0};
/// A taller screen shows more above and below, and never less of the road's width.
constexpr float ReferenceAspect = 9.0f / 16;
constexpr float IntroFieldOfView = 48;
constexpr float OrbitFieldOfView = 86;
/// Long enough to hide the start of the tracking camera's sweep.
constexpr float TrackingBlendSeconds = 1.6f;
constexpr float OrbitBlendSeconds = 0.8f;
// Along z the box runs from -1 (6 - 7) to 13 (6 + 7) in the camera's frame, so it also encloses
// the camera's own place.
constexpr BoxShape LineOfSight{.size = {2, 3, 14}, .center = {0, 0, 6}};
constexpr Color GhostTint{1, 1, 1, 0.2f};

Node& AddSteppedNode(Node& parent, const char* name) {
    Node& node = parent.AddChild(name);
    node.Add<Interpolator>();
    return node;
}

// The shot starts disabled, so adding one does not take the picture away from another. With a
// blendSeconds of 0, as the intro has, no time is given to a blend.
VirtualCamera& AddShot(Node& node, float fieldOfView, float blendSeconds) {
    VirtualCamera& shot = node.Add<VirtualCamera>();
    shot.fieldOfView = fieldOfView;
    shot.blendSeconds = blendSeconds;
    shot.lookOffset = RiderMiddle;
    shot.SetEnabled(false);
    return shot;
}

Node& AddMainCamera(Node& root) {
    Node& node = root.AddChild("Main Camera");
    // The same place as the intro shot's, so the picture need not travel when that shot is enabled
    // first.
    node.SetPosition(IntroPlace);
    node.Add<Camera>().lens.minAspect = ReferenceAspect;
    node.Add<CameraDirector>();
    return node;
}

/// Arches and bunting that come between a high camera and the rider turn into ghosts.
void AddSeeThroughVolume(Node& camera) {
    // A kinematic body follows its node and is not pushed by forces, so the volume can move along
    // with the camera.
    camera.Add<RigidBody>().IsKinematic = true;
    camera.Add<Collider>(LineOfSight, Constants::Layer::View, ColliderKind::Trigger);
    camera.Add<BuildingChecker>().HiddenBuildingMaterial = Material::Translucent(GhostTint);
}

// The tracking camera hangs at the end of a chain, base, back, camera, and each link has an
// Interpolator of its own. Moving the base therefore carries the other two along.
BikeCameraController& AddCameraRig(Node& root, const Json& settings) {
    Node& rig = root.AddChild("CameraRig");
    auto& cameras = rig.Add<BikeCameraController>();
    // The order counts: the plain camera's figures come first and the sky camera's second.
    cameras._cameraConfiguration = {CameraConfiguration::FromJson(settings.at("camera")),
                                    CameraConfiguration::FromJson(settings.at("skyCamera"))};

    Node& intro = rig.AddChild("IntroCamera");
    intro.SetPosition(IntroPlace);
    cameras._introCamera = AddShot(intro, IntroFieldOfView, 0);

    Node& base = AddSteppedNode(rig, "TrackingBase");
    Node& back = AddSteppedNode(base, "TrackingBack");
    cameras._trackingCameraBaseTransform = base;
    cameras._trackingCameraBackTransform = back;
    cameras._trackingCamera =
        AddShot(AddSteppedNode(back, "TrackingCamera"), settings.at("fieldOfView"), TrackingBlendSeconds);
    // The volume belongs to the tracking shot's node, not to the main camera, so it stays with
    // that shot while another one is showing.
    AddSeeThroughVolume(cameras._trackingCamera->GetNode());

    Node& orbit = AddSteppedNode(rig, "OrbitRig");
    // Two switches are off here: the rig's node is inactive and AddShot disables the shot on its
    // child. Both have to be turned on for the orbit.
    orbit.SetActive(false);
    cameras._orbitalCamera = AddShot(orbit.AddChild("OrbitCamera"), OrbitFieldOfView, OrbitBlendSeconds);
    return cameras;
}

// The builder keeps the bare pointer `file` and reads the file when it runs, so pass a string that
// lives as long as the registration, such as a literal.
void RegisterTuning(const char* path, const char* file) {
    Use<Templates>().Register(
        path, [file](Node& root) { root.Add<Bike::BikeBaseConfiguration>().Load(Use<Resources>().ReadJson(file)); });
}

} // namespace

ControlHub& AddRideControls(Node& root) {
    Node& node = root.AddChild("Controls");
    auto& hub = node.Add<ControlHub>();
    auto& input = node.Add<UserInputController>();
    input._sensitiveRatioCurve = Curve::FromJson(Use<Resources>().ReadJson(ControlFigures).at("swipeGain"));
    input.BoosterType = UserInputController::BoosterInputType::UP_SWIPE;
    // Nothing is steered by touch until the input is enabled. It sits on the hub's node, where it
    // can be reached from the returned hub.
    input.SetEnabled(false);
    return hub;
}

BikeAssembly AddRideRig(Node& root) {
    const Json settings = Use<Resources>().ReadJson(ControlFigures);
    Node& camera = AddMainCamera(root);
    auto& animation = root.AddChild("BikeAnimation").Add<BikeAnimationController>();
    Art::SetUpBikeAnimation(animation);
    // Braced initializers run from left to right, so the children are added as controls, effects,
    // camera rig. The main camera has to exist before this, because the effects are given its
    // node.
    return {.controlHub = AddRideControls(root),
            .effectController = Art::AddBikeEffects(root.AddChild("BikeEffects"), &camera),
            .animationController = animation,
            .cameraController = AddCameraRig(root, settings),
            .handTargetTemplates = Art::HandTargetTemplates()};
}

void RegisterBikeTuning() {
    RegisterTuning(Bike::BikeBaseConfiguration::ConfigPath, "tuning/bike_V0_8_0.json");
    RegisterTuning(Bike::BikeBaseConfiguration::ConfigPathV070, "tuning/bike_V0_7_0.json");
}

} // namespace Tessaro::Scenes
