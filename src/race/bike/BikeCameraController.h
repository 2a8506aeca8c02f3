#pragma once

#include "foundation/BaseController.h"
#include "race/bike/CameraConfiguration.h"

#include <array>

namespace Platform {
class RigidBody;
class VirtualCamera;
} // namespace Platform

namespace Tessaro {

namespace Bike {
class BikeController;
}

/// Directs the three cameras of a race: the intro watches the bike roll in, the tracking camera rides behind it, and
/// the orbit camera circles it after a win. The rigs move in fixed steps; the scene interpolates them.
class BikeCameraController : public BaseController {
public:
    // Set by the scene.
    Ref<VirtualCamera> _introCamera;
    /// A child of the back transform, which is a child of the base.
    Ref<VirtualCamera> _trackingCamera;
    /// Follows the bike's position and heading.
    Ref<Node> _trackingCameraBaseTransform;
    /// Carries the distance behind the bike and the roll.
    Ref<Node> _trackingCameraBackTransform;
    /// Its parent is the orbit rig.
    Ref<VirtualCamera> _orbitalCamera;
    float _cameraChangeSec = 2;
    /// The normal view and the view from the sky.
    std::array<CameraConfiguration, 2> _cameraConfiguration;

    /// The configuration in use.
    CameraConfiguration Config;
    Ref<RigidBody> UserBikeRigidbody;
    bool OrbitalMode = false;

    void SetCharacter(Node& bike, RigidBody& body);
    void EnableSkyCamera(bool enable);

    bool EnableCollider() const { return _enableCollider; }
    /// Switches the rig's colliders, which find the buildings that are in the way.
    void SetEnableCollider(bool enable);

    // The tuning panel.
    float TimeScale() const { return Use<Clock>().TimeScale(); }
    void SetTimeScale(float scale) { Use<Clock>().SetTimeScale(scale); }
    void SetDamping(float value) { Tune(&CameraConfiguration::Damping, value); }
    void SetDownAngle(float value) { Tune(&CameraConfiguration::DownAngleRatio, value); }
    void SetHeight(float value) { Tune(&CameraConfiguration::Height, value); }
    void SetBack(float value) { Tune(&CameraConfiguration::Back, value); }
    void SetZoomIn(float value) { Tune(&CameraConfiguration::ZoomInMax, value); }
    void SetZoomOut(float value) { Tune(&CameraConfiguration::ZoomOutMax, value); }
    void SetZoomSpeed(float value) { Tune(&CameraConfiguration::ZoomSpeed, value); }
    void SetAdditionalDriftAngle(float value) { Tune(&CameraConfiguration::AdditionalDriftAngle, value); }
    void SetLeanDamp(float value) { Tune(&CameraConfiguration::LeanDamping, value); }
    void DisableLean(bool disable);

private:
    void OnCreate() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void OnStep() override;

    void StartIntro();
    void OnReady() { _isReady = true; }
    void Show(const Ref<VirtualCamera>& camera);
    void Track();
    float FaceAndChooseZoom();
    void Orbit();
    void Tune(float CameraConfiguration::*field, float value);

    Ref<Bike::BikeController> _targetBikeController;
    bool _isReady = false;
    bool _enableCollider = true;
    float _prevLeanAngle = 0;
    /// Starts in front of the bike, so that the first race opens with a sweep.
    float _prevZoomRatio = -1;
    CameraConfiguration _debugConfig;
    CameraConfiguration _baseConfig;
    Subscription _statusObserver;
    Subscription _intro;
};

} // namespace Tessaro
