/*
 * Keeps one shared set of riding constants and turns bike stats into the values used in a race.
 * The set lives on a node copied from a template, made on first use and replaced when another
 * configuration is chosen. Load fills it from JSON, with required curves and optional numbers.
 */
#include "race/bike/BikeBaseConfiguration.h"

#include "race/bike/BikeConstants.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Bike {

namespace {

/// The durability and booster stats are percentages of their base values.
constexpr float FullStat = 100;

} // namespace

const BikeBaseConfiguration& BikeBaseConfiguration::Instance() {
    if (!_instance) {
        SetBikeConfigPath(ConfigPath);
    }
    return *_instance;
}

void BikeBaseConfiguration::SetBikeConfig(bool newConfig) {
    SetBikeConfigPath(newConfig ? ConfigPath : ConfigPathV070);
}

// The new copy is made before the old node is destroyed. A reference taken from Instance() earlier
// belongs to the old node, so fetch it again after a switch.
void BikeBaseConfiguration::SetBikeConfigPath(std::string_view path) {
    Node& copy = Instantiate(Use<Templates>().Require(path));
    copy.KeepAcrossScenes();
    if (_instance) {
        _instance->GetNode().Destroy();
    }
    _instance = copy.Require<BikeBaseConfiguration>();
}

void BikeBaseConfiguration::Load(const Json& document) {
    // at() throws when a curve is missing from the document.
    const auto curve = [&](const char* name) { return Curve::FromJson(document.at(name)); };
    _accelerationCurve = curve("accelerationCurve");
    _gripCurve = curve("gripCurve");
    _driftCurve = curve("driftCurve");
    _driftReduceSpeedCurve = curve("driftReduceSpeedCurve");
    _driftLeanCurve = curve("driftLeanCurve");
    _accelRecoverForwardRatio = curve("accelRecoverForwardRatio");

    // A missing key leaves the field at its current value. A misspelt key therefore goes
    // unnoticed, and the names below must match the document letter for letter.
    const auto read = [&](const char* name, float& field) { field = document.value(name, field); };
    read("lookAtTargetLostDistance", LookAtTargetLostDistance);
    read("baseSpeed", BaseSpeed);
    read("baseMinSpeed", BaseMinSpeed);
    read("baseDurability", BaseDurability);
    read("baseBoosterFactor", BaseBoosterFactor);
    read("zombieTime", ZombieTime);
    read("boosterAccelRatio", BoosterAccelRatio);
    read("boosterRatioFromDrift", BoosterRatioFromDrift);
    read("boosterCurveRotationRatio", BoosterCurveRotationRatio);
    read("boosterFowardRecoverDamping", BoosterFowardRecoverDamping);
    read("baseDriftAngle", BaseDriftAngle);
    read("maxLeanAngle", MaxLeanAngle);
    read("skidSpeedRatio", SkidSpeedRatio);
    read("angleOfFrontCrash", AngleOfFrontCrash);
    read("restoreTimeAtFrontCrash", RestoreTimeAtFrontCrash);
    read("restoreTimeAtSideCrash", RestoreTimeAtSideCrash);

    if (const auto position = document.find("lookAtTargetDefaultPosition"); position != document.end()) {
        const auto [x, y, z] = position->get<std::array<float, 3>>();
        LookAtTargetDefaultPosition = {x, y, z};
    }
}

// Linear in the stat: 0 gives BaseMinSpeed and a stat equal to BaseSpeed gives BaseSpeed, before
// the change from km/h to metres per second. Nothing is clamped, and BaseSpeed must not be 0.
float BikeBaseConfiguration::MaxSpeedOf(float speedStat) const {
    return (BaseMinSpeed + (BaseSpeed - BaseMinSpeed) * speedStat / BaseSpeed) / BikeConstants::KMH_PER_MPS;
}

// The added 1 keeps a bike with a stat of 0 at 1. With a base of 2, a stat of 50 gives 2 and a
// stat of 100 gives 3.
float BikeBaseConfiguration::DurabilityOf(float durabilityStat) const {
    return durabilityStat / FullStat * BaseDurability + 1;
}

float BikeBaseConfiguration::BoosterFactorOf(float boosterStat) const {
    return boosterStat / FullStat * BaseBoosterFactor + 1;
}

} // namespace Tessaro::Bike
