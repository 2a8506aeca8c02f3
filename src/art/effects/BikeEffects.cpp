/*
 * Equips a bike with its effects by filling the slots of one InGameEffectController. Each slot
 * pairs a name with the function that builds the effect under a root node, and the two durations
 * share one limit for bursts. Score wraps its builder, since that one needs the number as well.
 */
#include "art/effects/BikeEffects.h"

#include "art/effects/MomentEffects.h"
#include "art/effects/RidingEffects.h"
#include "art/effects/WheelEffects.h"
#include "platform/render/CameraDirector.h"

namespace Tessaro::Art {
namespace {

/// Every burst is over by then.
constexpr float BurstSeconds = 1;

Template Score(int score) {
    return {"Score" + std::to_string(score), [score](Node& root) { BuildFloatingScore(root, score); }};
}

} // namespace

InGameEffectController& AddBikeEffects(Node& node, Node* camera) {
    node.Add<ImpulseSource>();
    auto& effects = node.Add<InGameEffectController>();
    effects._postProcessingCamera = camera;
    effects._wheelEffects = WheelEffectTable();

    effects._rearBreakRampEffect = {"RearLight", BuildRearLightTrail};
    effects._smoke = {"DriftSmoke", BuildDriftSmoke};
    effects._skidmark = {"SkidMark", BuildSkidMark};
    effects._booster = {"BoosterFlame", BuildBoosterFlame};
    effects._wind = {"WindCone", BuildWindCone};
    effects._boosterOverlay = {"SpeedLines", BuildSpeedLines};

    effects._hitStone = {"WallHit", BuildWallHit};
    effects._hitSpark = {"ObstacleHit", BuildObstacleHit};
    effects._hitCharacter = {"RivalHit", BuildRivalHit};
    effects._hitEffectDuration = BurstSeconds;
    effects._dieSpark = {"Wreck", BuildWreck};

    effects._gold = {"GoldSparkle", BuildGoldSparkle};
    effects._goldEffectDuration = BurstSeconds;
    effects._healPrefab = {"Heal", BuildHeal};
    effects._overtakeEffectPrefab = {"Overtake", BuildOvertake};
    effects._enableScoreEffect = true;
    // BuildFloatingScore can only draw the figures 0, 1, 2 and 5, so another value needs new
    // strokes in MomentEffects.cpp first, or building it throws.
    effects._scoreTwo = Score(2);
    effects._scoreFive = Score(5);
    effects._scoreTen = Score(10);
    return effects;
}

} // namespace Tessaro::Art
