#pragma once

#include "foundation/Prelude.h"
#include "platform/math/Curve.h"

namespace Tessaro::Bike {

/// The handling that all bikes share, authored in content/tuning. Speeds are metres per second unless they say km/h,
/// angles are degrees, and a "blend" is the share of the way taken in each step.
class BikeBaseConfiguration : public Component {
public:
    static constexpr const char* ConfigPathV070 = "Bikes/Configuration/V0_7_0";
    static constexpr const char* ConfigPath = "Bikes/Configuration/V0_8_0";

    /// Made from the template at ConfigPath on first use, and kept across scenes.
    static const BikeBaseConfiguration& Instance();
    /// Replaces the instance by the present tuning, or by the older one.
    static void SetBikeConfig(bool newConfig);
    static void SetBikeConfigPath(std::string_view path);

    /// Takes the values that `document` names; the six curves must be among them.
    void Load(const Json& document);

    // What a bike's three stats come to.
    float MaxSpeedOf(float speedStat) const;
    float DurabilityOf(float durabilityStat) const;
    float BoosterFactorOf(float boosterStat) const;

    float GetAcceleration(float speed) const { return _accelerationCurve.Evaluate(speed); }
    /// The blend from the direction of travel toward where a drift points.
    float GetGripCurve(float speed) const { return _gripCurve.Evaluate(speed); }
    /// The share of BaseDriftAngle by which a drift's pedal phase points outside the turn.
    float GetDriftCurve(float speed) const { return _driftCurve.Evaluate(speed); }
    /// The share of its speed that a drift keeps each second, by the share of top speed.
    float GetDriftReduceSpeedCurve(float speedRatio) const { return _driftReduceSpeedCurve.Evaluate(speedRatio); }
    /// The share of MaxLeanAngle for each unit of steer.
    float GetDriftLeanCurve(float speed) const { return _driftLeanCurve.Evaluate(speed); }
    /// The blend from the direction of travel toward the heading, by seconds since a drift, boost or crash.
    float GetAccelRecoverForwardRatio(float seconds) const { return _accelRecoverForwardRatio.Evaluate(seconds); }

    Vec3 LookAtTargetDefaultPosition{0, 0.8f, 1.4f};
    float LookAtTargetLostDistance = 10;
    float BaseSpeed = 90;    ///< km/h at a speed stat of the same number.
    float BaseMinSpeed = 50; ///< km/h at a speed stat of 0.
    float BaseDurability = 1;
    float BaseBoosterFactor = 0.2f;
    float ZombieTime = 2;                     ///< Seconds from empty health to failure.
    float BoosterAccelRatio = 2;              ///< Multiplies the acceleration in a boost.
    float BoosterRatioFromDrift = 0.7f;       ///< Booster seconds for each second of drift.
    float BoosterCurveRotationRatio = 0.2f;   ///< The share of BaseDriftAngle that a boost steers by.
    float BoosterFowardRecoverDamping = 0.3f; ///< The blend toward the steered heading in a boost.
    float BaseDriftAngle = 30;                ///< A drift skids until it has turned this far.
    float MaxLeanAngle = 45;
    float SkidSpeedRatio = 1;      ///< Extra degrees a step for each unit of steer while skidding.
    float AngleOfFrontCrash = 145; ///< Between heading and contact normal; beyond it a crash is head-on.
    float RestoreTimeAtFrontCrash = 1;
    float RestoreTimeAtSideCrash = 2;

private:
    static inline Ref<BikeBaseConfiguration> _instance;

    Curve _accelerationCurve;
    Curve _gripCurve;
    Curve _driftCurve;
    Curve _driftReduceSpeedCurve;
    Curve _driftLeanCurve;
    Curve _accelRecoverForwardRatio;
};

} // namespace Tessaro::Bike
