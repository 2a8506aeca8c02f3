#pragma once

#include "data/models/BikeStatus.h"
#include "race/bike/BikeBasicEffectController.h"
#include "race/bike/CrashInfo.h"
#include "race/bike/DriftEvaluation.h"

namespace Tessaro {

/// The effects of a race: those that follow the bike's status, and those that answer single happenings. A template
/// that is not set shows nothing. Durations are seconds of game time.
class InGameEffectController : public BikeBasicEffectController {
public:
    // Set by the template.
    Template _gold;
    float _goldEffectDuration = 5;
    Template _hitStone;
    Template _hitSpark;
    Template _dieSpark;
    Template _hitCharacter;
    float _hitEffectDuration = 5;
    Template _booster;
    Template _boosterOverlay;
    Template _wind;
    Template _smoke;
    Template _skidmark;
    Template _evalOops;
    Template _evalSoClose;
    Template _evalNice;
    Template _evalAwesome;
    Template _evalPerfect;
    /// For a drift-grade pop-up that does not report its own end.
    float _evalEffectDuration = 5;
    Ref<Node> _evalParent;
    bool _enableScoreEffect = false;
    Template _scoreTwo;
    Template _scoreFive;
    Template _scoreTen;
    Template _healPrefab;
    Template _overtakeEffectPrefab;
    Vec3 _overtakeEffectLocalPosition{0.34f, 1.453f, 0.689f};

    /// For every physics step; it acts only when the status has changed.
    void SpawnEffect(BikeStatus status, Node& bike, Node& rearWheel, Node& rearWheelModel);
    /// Starts the smoke and the skid mark.
    void SpawnDrift(Node& bike, Node& rearWheel, Node& rearWheelModel);
    void SetSteerForDriftEffect(float steer);

    void SpawnCrashEffect(Bike::BikeCollisionType type, Vec3 position, Vec3 normal);
    void SpawnGoldEffect(Node& gold);
    void SpawnDriftEvalutaionEffect(DriftEvaluation eval);
    void SpawnHeal(Node& head);
    /// `look` is the direction toward the rival.
    void SpawnOvertake(Node& bike, Vec3 look);
    /// Only 2, 5 and 10 are shown.
    void SpawnScore(Node& bike, int score);

    /// Takes back whatever is attached to the bike, so that it does not go with it.
    void OnBikeDestroy();

private:
    void EndDrift();
    void StartBooster(Node& bike);
    void EndBooster();
    void SpawnTimed(const Template& effect, const Pose& pose, float seconds);
    /// Null when the template is not set.
    Node* SpawnOnBike(const Template& effect, const Pose& pose, Node& parent);
    Template PopUpOf(DriftEvaluation eval) const;

    BikeStatus _prevBikeStatus = BikeStatus::NONE;
    Ref<Node> _spawnedBooster;
    Ref<Node> _spawnedWind;
    Ref<Node> _spawnedBoosterOverlay;
    Ref<Trail> _spawnedSkidmark;
    Ref<Node> _spawnedSmoke;
    std::vector<Ref<Node>> _bikeSpawnedEffectList;
};

} // namespace Tessaro
