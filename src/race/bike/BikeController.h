// The player's bike. Each fixed step reads the ControlHub, lets the status rule choose the next BikeStatus, drains
// health, applies that status's motion and hands the result to animation, effects and sound. Contacts come after the
// step and are settled by the next one. Metres, seconds and degrees; health runs from 0 to 1. The bike owns nothing but
// its node's children: whoever assembles it wires in the collaborators and then calls Init.
#pragma once

#include "foundation/BaseController.h"
#include "platform/math/Curve.h"
#include "platform/tween/Tween.h"
#include "race/bike/BikeContacts.h"
#include "race/bike/BikeHandleType.h"
#include "race/bike/BikeMotion.h"
#include "race/bike/BikeTimers.h"
#include "race/bike/IBikeEventListener.h"
#include "race/bike/RiderGaze.h"

namespace Platform {
class Animator;
class BodyRig;
class RigidBody;
class Label;
} // namespace Platform

namespace Tessaro {
class BikeAnimationController;
class BikeAudioPlayer;
class ControlHub;
class InGameEffectController;
class ITutorialInterface;
class PathManager;
} // namespace Tessaro

namespace Tessaro::Bike {

class AbsBikeStatusController;

class BikeController : public BaseController, public BikeTimers {
public:
    static constexpr float RollInSeconds = 2;

    // Set by the template.
    /// The stats that the short form of Init uses.
    float _statMaxSpeed = 30;
    float _statDurability = 30;
    float _statBoostSpeedFactor = 30;
    /// The share of its speed that the bike loses each second in a side crash.
    float _descSpeedWhenCrashSide = 0.1f;
    BikeHandleType HandleType = BikeHandleType::DROP;
    float FrontWheelSizeRatio = 1;
    float RearWheelSizeRatio = 1;
    /// Steers about its own x axis; its first child takes the hand targets.
    Ref<Node> Stem;
    Ref<Node> FrontWheel;
    Ref<Node> RearWheel;
    Ref<Node> RearWheelModel;
    /// Holds the bike's and the rider's models; its roll is the lean.
    Ref<Node> ModelGroup;
    /// Optional; shows the speed.
    Ref<Label> _speedText;

    // Set by the assembly. Without a hub the bike stands still, as it does on display.
    Ref<Tessaro::ControlHub> ControlHub;
    Ref<BikeAudioPlayer> AudioPlayer;
    Ref<InGameEffectController> EffectController;
    Ref<BikeAnimationController> AnimationController;
    Ref<Animator> CharacterAnimator;
    Ref<Animator> BikeAnimator;
    Ref<BodyRig> BodyIK;
    Template IKHandlePositionTemplate;

    // Set by the assembly, or left out.
    Ref<ITutorialInterface> TutorialInterface;
    /// Without a path, walls and rivals are no crashes.
    Ref<Tessaro::PathManager> PathManager;
    /// The seconds that full health lasts at durability 1, by the distance ridden.
    std::optional<Curve> ReduceHealthCurve;
    std::shared_ptr<IBikeEventListener> BikeEventListener;
    bool EnabledBooster = false;
    /// The helmet's factors; 0 for none.
    float BuffGoldRatio = 0;
    float BuffBoosterRatio = 0;
    float BuffHealthRatio = 0;

    /// Rivals knocked down by boosting.
    int KnockDownCount = 0;
    /// The bike is inside a curve and has not crashed there.
    bool CheckGoodCurve = false;

    /// Prepares a race with these three stats, rolls in over the last `introMoveDistance` metres, and is then Ready.
    void Init(float introMoveDistance, float maxSpeed, float durability, float boosterFactor);
    void Init(float introMoveDistance);
    void Ready();
    void StartBike();
    /// The next step fails the race.
    void MissionFailed() { _missionFailed = true; }
    /// A development aid: the next step wins the race with three stars.
    void CheatSuccess() { _cheatingSuccessed = true; }

    /// Charges the booster for one step of drifting.
    void AddBoosterTimer();
    void ResetBoosterTimer();
    /// In seconds.
    float BoosterCapacity() const;
    /// Whether the rider's hands hold the bars.
    void EnableIK(bool on);

    BikeStatus Status() const { return _bikeStatus; }
    /// Writes the status alone; nothing that a change of status brings about happens.
    void SetStatus(BikeStatus status) { _bikeStatus = status; }
    float Health() const { return _health; }
    /// Clamps; in a tutorial the bike never empties.
    void SetHealth(float health);
    /// As SetHealth, and publishes the result.
    void ChangeHealth(float change);
    /// As measured at the start of the last step.
    float CurSpeed() const { return _currentSpeed; }
    float MaxSpeed() const { return _maxSpeedPerSec; }
    /// Divides all loss of health.
    float Durability() const { return _durability; }
    /// A boost's top speed over MaxSpeed.
    float BoosterFactor() const { return _boosterFactor; }
    int PassedRivals() const { return _contacts.PassedRivals(); }
    RigidBody& MyRigidBody();
    /// The rule on this node; the default one is added when there is none.
    AbsBikeStatusController& BikeStatusController();

    /// Calls the listener, if there is one.
    template <class Report, class... Args>
    void Tell(Report report, Args&&... args) const {
        if (BikeEventListener) ((*BikeEventListener).*report)(std::forward<Args>(args)...);
    }

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void OnStep() override;
    void OnFrame() override;
    void OnDestroy() override;

    void RollIn(float distance);
    void SeatRider();
    BikeStatus DrainHealth(BikeStatus next);
    void ChangeStatus(BikeStatus next);
    void ResetValues(BikeStatus next);
    void AnnounceStatus(BikeStatus next);
    void SetFinishData();
    void TriggerAnimations(BikeStatus status);
    void ShowEffects(const std::vector<CrashInfo>& crashes);

    BikeStatus _bikeStatus = BikeStatus::NONE;
    float _maxSpeedPerSec = 80;
    float _durability = 1;
    float _boosterFactor = 1.2f;
    float _health = 1;
    float _currentSpeed = 0;
    bool _cheatingSuccessed = false;
    bool _missionFailed = false;
    /// The crash that the bike is recovering from.
    std::optional<CrashInfo> _crashInfo;

    BikeMotion _motion{*this};
    RiderGaze _gaze;
    BikeContacts _contacts{*this, _gaze};
    Tween _rollIn;
    Ref<Node> _handTargets;
    Ref<RigidBody> _myRigidBody;
    Ref<AbsBikeStatusController> _bikeStatusController;
};

} // namespace Tessaro::Bike

namespace Tessaro {

using Bike::BikeController;

} // namespace Tessaro
