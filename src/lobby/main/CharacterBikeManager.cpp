/*
 * Builds the lobby's display of the riding bike with its rider, and lets the player turn the
 * camera around it. StartBikeAnimation is the centre: it removes the old bike, then seats the
 * rider, picks the animations, adds effects, places the hand targets and directs the gaze, in that
 * order because later steps use what earlier ones made. Pan gestures and the fling that follows
 * them both go through Orbit, which keeps the angles within their limits and needs a current bike.
 */
#include "lobby/main/CharacterBikeManager.h"

#include "foundation/assets/AssetManager.h"
#include "foundation/assets/LetterCase.h"
#include "foundation/prefs/TessaroPref.h"
#include "lobby/widgets/DisplayBike.h"
#include "platform/animation/Animator.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/input/Gestures.h"
#include "platform/reactive/Timers.h"
#include "platform/render/Renderer.h"
#include "platform/render/SunLight.h"
#include "platform/ui/UiSystem.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeController.h"
#include "race/bike/InGameEffectController.h"

namespace Tessaro {
namespace {

/// The hub's riding bike has this id until the owned bikes are loaded.
constexpr std::string_view PlaceholderBikeId = "111";
// The wait between two looks at the hub while it still holds the placeholder.
constexpr double RetrySeconds = 1;
// How long the rig stays off after a rebuild before the rider begins to look around.
constexpr double GazeDelay = 3;
/// Turns the speed of a finger that lets go into a drag for each frame.
constexpr float FlingShare = 0.01f;

std::string RiderTemplateOf(const std::string& characterId) {
    const std::string id = LowerCase(characterId);
    // The id is in lower case by now, so "JH2" matches and becomes "jh2_femalesize", while "AB1"
    // becomes plain "ab1".
    const bool hasSmallSize = id.find("mw") != std::string::npos || id.find("jh") != std::string::npos;
    return hasSmallSize ? id + "_femalesize" : id;
}

/// As much of `step` as keeps `angle` between -`low` and `high`.
float CutStep(float angle, float step, float low, float high) {
    // A limit of 0 or less leaves its direction free. With `high` 60, a step of 20 from 50 is cut
    // to 10; with `low` 60, a step of -10 from -55 is cut to -5.
    if (high > 0) step = std::min(step, high - angle);
    if (low > 0) step = std::max(step, -low - angle);
    return step;
}

} // namespace

void CharacterBikeManager::OnCreate() {
    Environment& environment = Use<Renderer>().environment;
    // This must come first, as the lines below copy the sun's colour and direction from the
    // environment it is given.
    _lightConfig.SetEnvironmentLight(Use<Random>().Value(), environment);
    _light->color = environment.lighting.sun;
    _light->GetNode().SetRotation(LookRotation(-environment.lighting.sunDirection));
}

void CharacterBikeManager::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::UIMain, this, &CharacterBikeManager::StartBikeAnimation);
    GameEventManager::StartListening(GameEvent::UIChangeCharacter, this, &CharacterBikeManager::ChangeRider);
    _panRecognizer = Use<Input>().Recognise<PanGesture>();
    // A drag that begins on a piece of the interface is left to the interface.
    _panRecognizer->accepts = [](Vec2 point) { return !Use<UiSystem>().Hit(point); };
    _panRecognizer->Updated.Subscribe(this, [this](GestureState state) { OnPan(state); });
}

void CharacterBikeManager::UnRegisterEvent() {
    GameEventManager::StopListening(this);
    _panRecognizer.reset();
}

void CharacterBikeManager::SetShown(bool shown) const {
    _characterCamera->SetActive(shown);
    _background->SetActive(shown);
    _light->SetEnabled(shown);
    // Until the first bike has been built there are no animators to switch.
    for (const Ref<Animator>& animator : {_bikeAnimator, _charAnimator})
        if (animator) animator->GetNode().SetActive(shown);
}

void CharacterBikeManager::StartBikeAnimation() {
    CharacterId = TessaroPref::GetCharacterId();
    HelmetId = TessaroPref::GetCurrentHelmet();
    // Goes before the placeholder check, so while the owned bikes are loading no bike is shown and
    // `_curBike` is null.
    RemoveBike();

    const CurrentMyBikeModel& riding = Hub().CurrentMyBikeModel;
    if (riding.BikeId == PlaceholderBikeId) {
        // Each try that still finds the placeholder plans the next one; RemoveBike cancels a
        // planned try, so an event in between does not start a second chain.
        _retry = After(this, RetrySeconds, [this] { StartBikeAnimation(); });
        return;
    }
    BikeId = riding.BikeId;

    BikeController& bike = AddDisplayBike(GetNode(), BikeId);
    _curBike = bike;
    _bikeAnimator = bike.GetNode().GetInTree<Animator>();
    BodyRig& rig = SeatRider(bike);
    // Bike and rider get the same controller, chosen by the handlebar. SeatRider has to run before
    // this, since it sets `_charAnimator`.
    _bikeAnimator->SetController(GetAnimator(bike));
    _charAnimator->SetController(GetAnimator(bike));
    AddEffects(bike, riding.EnhancedLevel);
    PlaceHands(bike, rig);
    DirectGaze(rig);

    _cameraBase->SetEuler(_cameraBaseRotation);
    // Both angles count the turns made since the base rotation, so they start again from 0 with
    // it, and a fling still running is stopped.
    xDegrees = yDegrees = 0;
    panVelocity = Vec2(0);
}

void CharacterBikeManager::ChangeRider() {
    // While paused it waits for the main screen's return, which rebuilds it.
    if (_characterCamera->IsActive()) StartBikeAnimation();
}

void CharacterBikeManager::RemoveBike() {
    _retry.Dispose();
    StopRoutines();
    // The reference is emptied before the node is destroyed, so a repeated call finds nothing to
    // do and Orbit stops turning.
    if (const auto bike = std::exchange(_curBike, nullptr)) bike->GetNode().Destroy();
}

BodyRig& CharacterBikeManager::SeatRider(BikeController& bike) {
    AssetManager& assets = *AssetManager::Instance();
    Node& rider = assets.GetGamePrefab(GameAssetType::Characters, RiderTemplateOf(CharacterId));
    // The rider hangs from the bike and the helmet from the rider's head, which is why RemoveBike
    // destroys the bike's node alone.
    rider.SetParent(bike.ModelGroup.Get());
    _charAnimator = rider.Require<Animator>();

    auto& rig = rider.Require<BodyRig>();
    Node& helmet = assets.GetGamePrefab(GameAssetType::Helmets, HelmetId);
    helmet.SetParent(rig.Head.Get());
    helmet.SetLocalPosition(Vec3(0));
    return rig;
}

AnimatorController CharacterBikeManager::GetAnimator(const BikeController& bike) const {
    switch (bike.HandleType) {
    case BikeHandleType::DROP: return _dropBikeAnimator;
    case BikeHandleType::BULLHORN: return _bullhornBikeAnimator;
    case BikeHandleType::AERO: return _aeroBikeAnimator;
    case BikeHandleType::RISE: return _riseBikeAnimator;
    case BikeHandleType::FLAT: return _flatBikeAnimator;
    }
    // Reached only by a value outside the enumeration, which gets an empty controller.
    return {};
}

void CharacterBikeManager::AddEffects(const BikeController& bike, int level) const {
    _effectController->Init();
    _effectController->SpawnWheelEffect(level, bike.FrontWheel.Get(), bike.RearWheel.Get());
    _effectController->SpawnRearRampTrailer(bike.RearWheel.Get());
}

void CharacterBikeManager::PlaceHands(const BikeController& bike, BodyRig& rig) const {
    // The prefabs must stand in the order of BikeHandleType; `at` throws if the list is too short
    // for the handlebar.
    const Template& source = _ikHandlePositionPrefabs.at(static_cast<std::size_t>(bike.HandleType));
    const Node& targets = Instantiate(source, &bike.Stem->Child(0));
    for (const auto& [hand, name] : {std::pair(&rig.LeftHand, "LeftHand"), std::pair(&rig.RightHand, "RightHand")}) {
        hand->target = targets.Find(name);
        // The targets are only made ready here: at weight 0 they do not pull the hands yet.
        hand->positionWeight = hand->rotationWeight = 0;
    }
}

void CharacterBikeManager::DirectGaze(BodyRig& rig) {
    // The target belongs to this node and not to the bike, so it outlives a rebuild; it is created
    // once and afterwards only moved back to its start.
    Node* target = GetNode().Find("LookTargetParent/LookTarget");
    if (!target) target = &GetNode().AddChild("LookTargetParent").AddChild("LookTarget");
    target->SetLocalPosition(_lookAtTargetDefaultPosition);

    rig.SetEnabled(false);
    rig.Gaze.target = target;
    rig.Gaze.headWeight = 1;
    rig.Gaze.eyesWeight = 0;
    // The timer is tied to the rig, which the callback holds by reference and which can be
    // replaced before the delay is over.
    After(rig, GazeDelay, [this, &rig, target] {
        rig.SetEnabled(true);
        MoveTo(*target, _lookAtTargetFianlPosition, _lookFrontDuration);
    });
}

void CharacterBikeManager::TouchCharacter() const {
    for (const Ref<Animator>& animator : {_bikeAnimator, _charAnimator})
        if (animator) animator->SetTrigger("Touch");
}

// The bike is taken by value because the coroutine goes on after its caller has returned, and
// needs its own copy after the wait.
Routine CharacterBikeManager::StartSmokeEffect(Ref<BikeController> bike) {
    co_await Seconds(1);
    _effectController->SpawnDrift(bike->GetNode(), *bike->RearWheel, *bike->RearWheelModel);
}

void CharacterBikeManager::OnPan(GestureState state) {
    switch (state) {
    // A new touch stops the fling of the last one. During the drag the velocity stays 0, so
    // OnLateFrame adds nothing to it.
    case GestureState::Began: panVelocity = Vec2(0); break;
    case GestureState::Executing: Orbit(_panRecognizer->Delta()); break;
    // A finger that lets go at (800, 0) leaves a drag of (8, 0), which OnLateFrame applies and
    // then scales by OrbitInertia frame after frame.
    case GestureState::Ended: panVelocity = _panRecognizer->Velocity() * FlingShare; break;
    case GestureState::Possible: break;
    }
}

void CharacterBikeManager::OnLateFrame() {
    Orbit(panVelocity);
    panVelocity *= OrbitInertia;
}

void CharacterBikeManager::Orbit(Vec2 drag) {
    const Vec2 wanted = drag * OrbitSpeed * Use<Clock>().Delta();
    // TurnCamera takes its centre from `_curBike` without a check, so this one must stay ahead of
    // it.
    if (!_curBike || wanted == Vec2(0)) return;

    const float sideways = CutStep(yDegrees, wanted.x, OrbitYMaxDegrees, OrbitYMaxDegrees);
    // The angle grows by the cut step, not the wanted one, so it matches what the camera really
    // turned.
    yDegrees += sideways;
    TurnCamera(Up, sideways);

    // Up and down have limits of their own. The axis is read after the sideways turn, so it
    // follows the camera's new heading.
    const float downward = CutStep(xDegrees, wanted.y, OrbitXMaxTopDegrees, OrbitXMaxBottomDegrees);
    xDegrees += downward;
    TurnCamera(-_cameraBase->Forward(), downward);
}

void CharacterBikeManager::TurnCamera(Vec3 axis, float degrees) const {
    const Quat turn = AngleAxis(degrees, axis);
    const Vec3 centre = _curBike->GetNode().Position();
    // Turning the offset from the bike and the rotation by the same amount keeps the distance and
    // the framing: 4 units away stays 4 units away. Normalising keeps rounding errors from piling
    // up over many small turns.
    _cameraBase->SetWorldPose(
        {centre + turn * (_cameraBase->Position() - centre), glm::normalize(turn * _cameraBase->Rotation())});
}

} // namespace Tessaro
