// The rider showroom behind the main screen: the chosen rider, helmet and bike, built anew whenever that screen is
// shown, and a camera that the player swings around them. Angles are degrees.
#pragma once

#include "foundation/BaseController.h"
#include "platform/animation/AnimatorController.h"
#include "race/course/EnvironmentLightConfig.h"

namespace Platform {
class Animator;
class BodyRig;
class PanGesture;
class SunLight;
enum class GestureState;
} // namespace Platform

namespace Tessaro {

class InGameEffectController;
namespace Bike {
class BikeController;
}

class CharacterBikeManager : public BaseController {
public:
    // Set by the scene.
    AnimatorController _dropBikeAnimator;
    AnimatorController _bullhornBikeAnimator;
    AnimatorController _aeroBikeAnimator;
    AnimatorController _riseBikeAnimator;
    AnimatorController _flatBikeAnimator;
    /// By BikeHandleType.
    std::vector<Template> _ikHandlePositionPrefabs;
    /// The rider's gaze moves from the first, which is local, to the second, which is in the world.
    Vec3 _lookAtTargetDefaultPosition{0, 0.8f, 1.4f};
    Vec3 _lookAtTargetFianlPosition{0, 0.8f, 1.4f};
    float _lookFrontDuration = 1;
    Ref<InGameEffectController> _effectController;
    /// The camera hangs on this pivot's x axis.
    Ref<Node> _cameraBase;
    Vec3 _cameraBaseRotation{0, -50, 0};
    Ref<Node> _characterCamera;
    Ref<Node> _background;
    EnvironmentLightConfig _lightConfig;
    Ref<SunLight> _light;

    /// Degrees for each pixel of drag and second of frame time; 0 turns orbiting off.
    float OrbitSpeed = 1;
    /// A bound of 0 or less is no bound.
    float OrbitXMaxBottomDegrees = 5;
    float OrbitXMaxTopDegrees = 20;
    float OrbitYMaxDegrees = 45;
    /// The share of a fling that is left after each frame.
    float OrbitInertia = 0.925f;

    /// What is on show.
    std::string CharacterId = "mw";
    std::string BikeId = "2002";
    std::string HelmetId = "H01";

    void Pause() { SetShown(false); }
    void Resume() { SetShown(true); }
    /// Builds the showroom; hears `GameEvent::UIMain`.
    void StartBikeAnimation();
    void TouchCharacter() const;
    Routine StartSmokeEffect(Ref<Bike::BikeController> bike);
    AnimatorController GetAnimator(const Bike::BikeController& bike) const;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    void SetShown(bool shown) const;
    void ChangeRider();
    void RemoveBike();
    BodyRig& SeatRider(Bike::BikeController& bike);
    void AddEffects(const Bike::BikeController& bike, int level) const;
    void PlaceHands(const Bike::BikeController& bike, BodyRig& rig) const;
    void DirectGaze(BodyRig& rig);

    void OnPan(GestureState state);
    void Orbit(Vec2 drag);
    void TurnCamera(Vec3 axis, float degrees) const;

    Ref<Bike::BikeController> _curBike;
    Ref<Animator> _bikeAnimator;
    Ref<Animator> _charAnimator;
    Subscription _retry;
    std::shared_ptr<PanGesture> _panRecognizer;
    float xDegrees = 0;
    float yDegrees = 0;
    Vec2 panVelocity{0};
};

} // namespace Tessaro
