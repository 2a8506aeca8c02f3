/*
 * Shows the effects of a race in two ways. A change of bike status starts or ends the drift and
 * boost effects, whose nodes are kept in fields meanwhile. Single events spawn pooled effects,
 * which a timer or a finish signal gives back. Pooled effects attached to the bike or its parts
 * are also listed, so that OnBikeDestroy can return them; it has to run while the bike still
 * exists.
 */
#include "race/bike/InGameEffectController.h"

#include "ingame/hud/DriftEvaluationUiEffectController.h"
#include "platform/core/Pool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"
#include "race/bike/DriftSmokeController.h"
#include "race/bike/EffectController.h"
#include "race/bike/InGameScoreBillboardController.h"
#include "race/course/CoinController.h"

#include <utility>

namespace Tessaro {
namespace {

constexpr float SmokeHeight = 0.1f;
constexpr float RivalHitHeight = 0.5f;
constexpr float GoldSparkleHeight = 1;
constexpr Vec3 ScorePosition{0, 1.8f, 0};

constexpr float BoostingRampSeconds = 0.3f;
constexpr float RestingRampSeconds = 0.05f;
constexpr float PopUpSeconds = 2;
constexpr float HealLingerSeconds = 1;
constexpr float OvertakeSeconds = 5;

// Replaces the height instead of adding to it: {3, 0.4, 7} at height 0.1 becomes {3, 0.1, 7}.
Vec3 AtHeight(Vec3 position, float height) {
    return {position.x, height, position.z};
}

/// Switches on the bike's child of that name, which is made the first time.
Node* ShowUnderBike(Node& bike, const char* name, const Template& effect) {
    Node* child = bike.Find(name);
    // The name is what the lookup above finds at the next boost; without it each boost would add
    // another copy.
    if (!child && effect) child = &Instantiate(effect, &bike, [&](Node& root) { root.SetName(name); });
    if (child) child->SetActive(true);
    return child;
}

} // namespace

void InGameEffectController::SpawnEffect(BikeStatus status, Node& bike, Node& rearWheel, Node& rearWheelModel) {
    // The exchange stores the new status and yields the old one, so a repeated status stops here.
    // A change from DRIFT to DRIFT_PEDAL passes, and SpawnDrift then reuses what is already there.
    if (std::exchange(_prevBikeStatus, status) == status) return;

    if (status == BikeStatus::DRIFT || status == BikeStatus::DRIFT_PEDAL)
        SpawnDrift(bike, rearWheel, rearWheelModel);
    else
        EndDrift();

    if (status == BikeStatus::BOOST)
        StartBooster(bike);
    else
        EndBooster();

    if (status == BikeStatus::FAIL) SpawnOnBike(_dieSpark, bike.WorldPose(), bike);
}

void InGameEffectController::SpawnDrift(Node& bike, Node& rearWheel, Node& rearWheelModel) {
    // One smoke serves all drifts of a bike: it is spawned at the first and afterwards only
    // switched.
    if (!_spawnedSmoke)
        _spawnedSmoke = SpawnOnBike(_smoke, {AtHeight(rearWheel.Position(), SmokeHeight), rearWheel.Rotation()}, bike);
    if (_spawnedSmoke) _spawnedSmoke->Require<EffectController>().EnableEmissions(true);

    // The skid mark is a plain instance under the wheel model, not a pooled one, so it stays out
    // of the list and OnBikeDestroy destroys it.
    if (!_spawnedSkidmark && _skidmark)
        _spawnedSkidmark =
            Instantiate(_skidmark, {AtHeight(rearWheel.Position(), 0)}, &rearWheelModel).Require<Trail>();
    if (_spawnedSkidmark) _spawnedSkidmark->emitting = true;
}

void InGameEffectController::EndDrift() {
    // Only emission stops. Both references stay set for the next drift to pick up.
    if (_spawnedSkidmark) _spawnedSkidmark->emitting = false;
    if (_spawnedSmoke) _spawnedSmoke->Require<EffectController>().EnableEmissions(false);
}

void InGameEffectController::SetSteerForDriftEffect(float steer) {
    // Before the first drift there is no smoke, and the steer value is dropped.
    if (_spawnedSmoke) _spawnedSmoke->Require<DriftSmokeController>().SetSteer(steer);
}

void InGameEffectController::StartBooster(Node& bike) {
    // A set reference means that a boost is showing. Going on would spawn a second overlay and
    // lose the reference to the first.
    if (_spawnedBooster) return;
    _spawnedBooster = ShowUnderBike(bike, BOOST_EFFECT, _booster);
    _spawnedWind = ShowUnderBike(bike, WIND_EFFECT, _wind);
    // The overlay hangs on the camera, not on the bike, so it is not listed and EndBooster alone
    // returns it.
    if (Node* camera = _postProcessingCamera.Get(); camera && _boosterOverlay)
        _spawnedBoosterOverlay = EffectPool().Spawn(_boosterOverlay, camera->WorldPose(), camera);
    SetRearRampSeconds(BoostingRampSeconds);
}

void InGameEffectController::EndBooster() {
    // Each field is cleared as it is read, which makes a second call harmless. Booster and wind
    // are switched off and stay under the bike, while the overlay goes back to the pool.
    if (const Ref<Node> booster = std::exchange(_spawnedBooster, nullptr)) booster->SetActive(false);
    if (const Ref<Node> wind = std::exchange(_spawnedWind, nullptr)) wind->SetActive(false);
    if (const Ref<Node> overlay = std::exchange(_spawnedBoosterOverlay, nullptr)) DespawnEffectPool(*overlay);
    SetRearRampSeconds(RestingRampSeconds);
}

void InGameEffectController::SpawnCrashEffect(Bike::BikeCollisionType type, Vec3 position, Vec3 normal) {
    using enum Bike::BikeCollisionType;
    // A rival is hit at a fixed height and without a rotation; walls and obstacles show the effect
    // at the contact itself, turned along its normal.
    if (type == ENEMY)
        SpawnTimed(_hitCharacter, {AtHeight(position, RivalHitHeight)}, _hitEffectDuration);
    else
        SpawnTimed(type == WALL ? _hitStone : _hitSpark, {position, LookRotation(normal)}, _hitEffectDuration);
}

void InGameEffectController::SpawnGoldEffect(Node& gold) {
    // A coin with its own controller answers the touch itself, and the pooled sparkle is for gold
    // without one.
    if (auto* coin = gold.Get<CoinController>()) return coin->Touch();
    SpawnTimed(_gold, {AtHeight(gold.Position(), GoldSparkleHeight), gold.Rotation()}, _goldEffectDuration);
}

void InGameEffectController::SpawnDriftEvalutaionEffect(DriftEvaluation eval) {
    const Template source = PopUpOf(eval);
    if (!source || !_evalParent) return;
    Node& popUp = EffectPool().Spawn(source, _evalParent.Get());
    popUp.SetLocalPosition(Vec3(0));

    auto* controller = popUp.Get<DriftEvaluationUiEffectController>();
    if (!controller) return EffectPool().DespawnAfter(popUp, _evalEffectDuration);
    controller->Duration = PopUpSeconds;
    // Subscribed before Play, so that an early finish is not missed. The reference to this
    // controller is tested because the pop-up may finish after it is gone.
    controller->FinishEvent.SubscribeOnce(controller->WhileActive(), [self = Ref(this)](Ref<Node> finished) {
        if (self) self->DespawnEffectPool(*finished);
    });
    controller->Play();
}

Template InGameEffectController::PopUpOf(DriftEvaluation eval) const {
    switch (eval) {
    case DriftEvaluation::OOPS: return _evalOops;
    case DriftEvaluation::SO_CLOSE: return _evalSoClose;
    case DriftEvaluation::NICE: return _evalNice;
    case DriftEvaluation::AWESOME: return _evalAwesome;
    case DriftEvaluation::PERFECT: return _evalPerfect;
    }
    // Reached only by a value outside the enum; the caller shows nothing for an empty template.
    return {};
}

void InGameEffectController::SpawnHeal(Node& head) {
    Node* heal = SpawnOnBike(_healPrefab, {head.Position()}, head);
    if (!heal) return;
    const auto* particles = heal->GetInTree<ParticleSystem>();
    // A particle duration of 2 seconds keeps the effect for 3; without a particle system it stays
    // for 1.
    EffectPool().DespawnAfter(*heal, (particles ? particles->settings.duration : 0) + HealLingerSeconds);
}

void InGameEffectController::SpawnOvertake(Node& bike, Vec3 look) {
    Node* effect =
        SpawnOnBike(_overtakeEffectPrefab, {bike.ToWorld(_overtakeEffectLocalPosition), bike.Rotation()}, bike);
    if (!effect) return;
    // The overtake template needs a pointer as its first child, as no check is made.
    Node& pointer = effect->Child(0);
    // LookAt takes a point, so the direction is added to the position: from {1, 1, 0}, a look of
    // {0, 0, 5} aims at {1, 1, 5}.
    pointer.LookAt(pointer.Position() + look);
    EffectPool().DespawnAfter(*effect, OvertakeSeconds);
}

void InGameEffectController::SpawnScore(Node& bike, int score) {
    if (!_enableScoreEffect) return;
    // Any other score gives an empty template, for which SpawnOnBike returns null.
    const Template source = score == 10 ? _scoreTen : score == 5 ? _scoreFive : score == 2 ? _scoreTwo : Template();
    Node* effect = SpawnOnBike(source, {bike.ToWorld(ScorePosition), bike.Rotation()}, bike);
    if (!effect) return;

    auto& billboard = effect->Require<InGameScoreBillboardController>();
    billboard.camera = _postProcessingCamera;
    billboard.callback.SubscribeOnce(billboard.WhileActive(), [self = Ref(this), effect] {
        if (self) self->DespawnEffectPool(*effect);
    });
}

void InGameEffectController::OnBikeDestroy() {
    EndBooster();
    // The smoke is in this list too, so below it is only forgotten. An entry can be null by now,
    // hence the test.
    for (const Ref<Node>& effect : std::exchange(_bikeSpawnedEffectList, {}))
        if (effect) DespawnEffectPool(*effect);
    _spawnedSmoke = nullptr;
    if (const Ref<Trail> skidmark = std::exchange(_spawnedSkidmark, nullptr)) skidmark->GetNode().Destroy();
    // The next bike's first status then counts as a change, even if it equals the last one of this
    // bike.
    _prevBikeStatus = BikeStatus::NONE;
}

void InGameEffectController::SpawnTimed(const Template& effect, const Pose& pose, float seconds) {
    if (effect) EffectPool().DespawnAfter(EffectPool().Spawn(effect, pose), seconds);
}

Node* InGameEffectController::SpawnOnBike(const Template& effect, const Pose& pose, Node& parent) {
    if (!effect) return nullptr;
    const Ref<Node> spawned = EffectPool().Spawn(effect, pose, &parent);
    // The pool can hand out a node that is already listed; a second entry would make OnBikeDestroy
    // return it twice.
    if (std::ranges::find(_bikeSpawnedEffectList, spawned) == _bikeSpawnedEffectList.end())
        _bikeSpawnedEffectList.push_back(spawned);
    return spawned.Get();
}

} // namespace Tessaro
