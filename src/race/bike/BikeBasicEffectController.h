#pragma once

#include "foundation/BaseController.h"

namespace Platform {
class Pool;
class Trail;
} // namespace Platform

namespace Tessaro {

/// A SPREAD effect covers the wheel and grows with it; a POINT effect keeps its size.
enum class WheelEffectType { SPREAD, POINT };

struct WheelEffect {
    WheelEffectType type = WheelEffectType::SPREAD;
    /// Its name begins with "E_", and its root carries a particle system.
    Template effect;
};

/// The effects of one enhance level.
struct WheelEffectGroup {
    std::vector<WheelEffect> frontEffect;
    std::vector<WheelEffect> rearEffect;
};

/// What a bike shows wherever it is seen, in a race or in the lobby: wheel effects, the rear light's trail and camera
/// shakes. Effects come from the pool "Effects", which every controller of a scene shares. A wheel may be null.
class BikeBasicEffectController : public BaseController {
public:
    static constexpr const char* BOOST_EFFECT = "BoostEffect";
    static constexpr const char* WIND_EFFECT = "WindEffect";

    // Set by the template.
    /// Carries the screen overlays; floating scores turn toward it.
    Ref<Node> _postProcessingCamera;
    /// Entry k is for enhance level k + 1.
    std::vector<WheelEffectGroup> _wheelEffects;
    Template _rearBreakRampEffect;

    /// Readies the pool.
    void Init() { EffectPool(); }

    /// Replaces the wheels' effects by those of an enhance level; a level that the table lacks changes nothing.
    void SpawnWheelEffect(int realLevel, Node* frontWheel, Node* rearWheel);
    void DespawnWheelEffect(Node* wheel);
    /// Returns every pooled particle effect on the wheels, whatever its name.
    void DespawnWheelEffectPool(Node* frontWheel, Node* rearWheel);
    void SpawnRearRampTrailer(Node* rearWheel);
    /// Harmless for an effect that is back already, and once the pool is gone.
    void DespawnEffectPool(Node& effect);
    /// Needs an ImpulseSource on this node.
    void ShakeCamera(Vec3 position, Vec3 velocity);

protected:
    Pool& EffectPool();
    void SetRearRampSeconds(float seconds);

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void SpawnOnWheel(const std::vector<WheelEffect>& effects, Node* wheel);

    Ref<Pool> _effectPool;
    Ref<Trail> _spawnedRearBreakRamp;
};

} // namespace Tessaro
