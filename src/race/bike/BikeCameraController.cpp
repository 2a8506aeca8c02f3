/*
 * Switches between the intro, tracking and orbit cameras and moves the last two rigs in fixed
 * steps. SetCharacter must supply the bike first, since a step without a target does nothing.
 * StartIntro shows the intro and sets a timer for the tracking camera, but that rig moves only
 * after the Ready event. Play status sets OrbitalMode, which goes before tracking. Track eases
 * zoom and roll from the values of the step before and reads Config afresh, so a changed view acts
 * from the next step.
 */
#include "race/bike/BikeCameraController.h"

#include "foundation/prefs/TessaroPref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/reactive/Timers.h"
#include "platform/render/VirtualCamera.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeController.h"

namespace Tessaro {

namespace {

/// The orbit camera stands at this share of the tracking camera's height and distance.
constexpr float OrbitShare = 0.5f;

} // namespace

void BikeCameraController::SetCharacter(Node& bike, RigidBody& body) {
    _introCamera->lookAt = bike;
    UserBikeRigidbody = body;
    _targetBikeController = body.GetNode().Require<BikeController>();
    OrbitalMode = false;
    // After a restart the blend from the intro must not set out for where the last run ended.
    _trackingCameraBaseTransform->SetWorldPose(bike.WorldPose());

    _statusObserver.Dispose();
    if (ModelManager::InstanceExists()) {
        _statusObserver = Hub().PlayStatus.Subscribe(this, [this](ModelManager::GameStatus status) {
            OrbitalMode = status == ModelManager::GameStatus::Success;
        });
    }
}

void BikeCameraController::EnableSkyCamera(bool enable) {
    Config = _cameraConfiguration[enable ? 1 : 0];
}

void BikeCameraController::SetEnableCollider(bool enable) {
    _enableCollider = enable;
    for (Collider* collider : GetNode().GetAllInTree<Collider>(Include::Inactive)) {
        collider->SetEnabled(enable);
    }
}

void BikeCameraController::DisableLean(bool disable) {
    if (disable) {
        SetLeanDamp(0);
    } else {
        Config = _baseConfig;
    }
}

void BikeCameraController::OnCreate() {
    EnableSkyCamera(TessaroPref::GetSkyCamera());
    _baseConfig = _debugConfig = Config;
}

void BikeCameraController::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::CreateLevel, this, &BikeCameraController::StartIntro);
    GameEventManager::StartListening(GameEvent::Ready, this, &BikeCameraController::OnReady);
}

void BikeCameraController::UnRegisterEvent() {
    GameEventManager::StopListening(this);
    OrbitalMode = false;
}

void BikeCameraController::OnStep() {
    if (!_targetBikeController) return;
    if (OrbitalMode) {
        Orbit();
        return;
    }
    // An inactive rig tells Orbit to set itself up again, so it must be switched off once orbiting
    // ends.
    if (Node& orbitRig = *_orbitalCamera->GetNode().Parent(); orbitRig.IsActive()) {
        orbitRig.SetActive(false);
    }
    if (_isReady) {
        Track();
    }
}

void BikeCameraController::StartIntro() {
    _isReady = false;
    Show(_introCamera);
    // A timer left from an earlier intro would cut the new one short.
    _intro.Dispose();
    _intro = After(this, _cameraChangeSec, [this] { Show(_trackingCamera); });
}

void BikeCameraController::Show(const Ref<VirtualCamera>& camera) {
    for (const Ref<VirtualCamera>& each : {_introCamera, _trackingCamera, _orbitalCamera}) {
        each->SetEnabled(each == camera);
    }
}

void BikeCameraController::Track() {
    _trackingCameraBaseTransform->SetPosition(_targetBikeController->GetNode().Position());
    // The zoom multiplies both distance and height. With Back at 6, a zoom of 1 puts the camera at
    // z = -6, and a zoom of -1 puts it at z = 6, ahead of the bike.
    const float zoom = Lerp(_prevZoomRatio, FaceAndChooseZoom(), Config.ZoomSpeed * Clock::StepSeconds);
    // Brings the angle to the short way round: a lean of 350 degrees becomes -10, so a LeanRatio
    // of 0.5 gives -5 and not 175.
    const float bikeLean = DeltaAngle(0, _targetBikeController->ModelGroup->LocalEuler().z);
    const float roll = LerpAngle(_prevLeanAngle, bikeLean * Config.LeanRatio, Config.LeanDamping);

    Node& back = *_trackingCameraBackTransform;
    back.SetLocalPosition({back.LocalPosition().x, back.LocalPosition().y, -zoom * Config.Back});
    back.SetLocalEuler({back.LocalEuler().x, back.LocalEuler().y, roll});

    Node& camera = _trackingCamera->GetNode();
    camera.SetLocalPosition({camera.LocalPosition().x, zoom * Config.Height, camera.LocalPosition().z});
    // The view runs from the camera to a point ViewTargetHeight above the base. With that height
    // at 1 and the camera 3 up and 6 back, it is (0, -2, 6), a downward pitch of about 18 degrees.
    const Vec3 view = Up * Config.ViewTargetHeight - (back.LocalPosition() + camera.LocalPosition());
    camera.SetLocalEuler({SignedAngle(Forward, view, Right), 0, 0});

    _prevZoomRatio = zoom;
    _prevLeanAngle = roll;
}

// In a drift or a boost the camera looks where the bike goes, not where it points.
float BikeCameraController::FaceAndChooseZoom() {
    const BikeStatus status = _targetBikeController->Status();
    const bool drifting = status == BikeStatus::DRIFT || status == BikeStatus::DRIFT_PEDAL;
    const Quat heading = _targetBikeController->GetNode().Rotation();
    if (!drifting && status != BikeStatus::BOOST) {
        _trackingCameraBaseTransform->SetRotation(heading);
        return 1;
    }
    _trackingCameraBaseTransform->SetRotation(LookRotation(UserBikeRigidbody->Velocity, Up, heading));
    // ZoomInMax is the zoom itself, but ZoomOutMax is what is added to the normal 1: 0.3 gives
    // 1.3.
    return drifting ? Config.ZoomInMax : Config.ZoomOutMax + 1;
}

void BikeCameraController::Orbit() {
    Node& bike = _targetBikeController->GetNode();
    Node& rig = *_orbitalCamera->GetNode().Parent();
    rig.SetPosition(bike.Position());
    // Only the first step of an orbit takes the bike's heading and places the camera; with Height
    // 3 and Back 6 it stands at (0, 1.5, -3). Later steps follow the position and add to the
    // rotation.
    if (!rig.IsActive()) {
        rig.SetRotation(bike.Rotation());
        _orbitalCamera->GetNode().SetLocalPosition(Vec3(0, Config.Height, -Config.Back) * OrbitShare);
        _orbitalCamera->lookAt = bike;
        rig.SetActive(true);
        Show(_orbitalCamera);
    }
    rig.Rotate(Up * Config.OrbitalSpeed * Clock::StepSeconds);
}

void BikeCameraController::Tune(float CameraConfiguration::*field, float value) {
    _debugConfig.*field = value;
    Config = _debugConfig;
}

} // namespace Tessaro
