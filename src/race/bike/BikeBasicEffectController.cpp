/*
 * Hangs pooled effects on a bike's wheels, keeps one trail behind the rear wheel and emits camera
 * shakes. Spawning clears a wheel first and then takes instances from the shared pool, which is
 * looked up on first need or when the map is created. The children of a wheel are the only record
 * of what was spawned there, so despawning searches them by name or by component. The trail is
 * instantiated and destroyed outside the pool.
 */
#include "race/bike/BikeBasicEffectController.h"

#include "platform/core/Pool.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"
#include "race/bike/BikeConstants.h"

namespace Tessaro {
namespace {

constexpr std::string_view WheelEffectPrefix = "E_";

} // namespace

void BikeBasicEffectController::SpawnWheelEffect(int realLevel, Node* frontWheel, Node* rearWheel) {
    // Levels count from 1, so level 3 reads entry 2.
    if (realLevel < 1 || realLevel > std::ssize(_wheelEffects)) return;
    const WheelEffectGroup& group = _wheelEffects[realLevel - 1];
    SpawnOnWheel(group.frontEffect, frontWheel);
    SpawnOnWheel(group.rearEffect, rearWheel);
}

void BikeBasicEffectController::SpawnOnWheel(const std::vector<WheelEffect>& effects, Node* wheel) {
    if (!wheel) return;
    // Without this, the effects of the former level would stay on the wheel beside the new ones.
    DespawnWheelEffect(wheel);
    for (const auto& [type, effect] : effects) {
        if (!effect) continue;
        Node& spawned = EffectPool().Spawn(effect, wheel->WorldPose(), wheel);
        spawned.SetLocalScale(1);
        if (type != WheelEffectType::SPREAD) continue;
        for (ParticleSystem* system : spawned.GetAllInTree<ParticleSystem>())
            system->scalesWithTree = true;
    }
}

void BikeBasicEffectController::DespawnWheelEffect(Node* wheel) {
    if (!wheel) return;
    for (Node* child : wheel->Children())
        if (child->Name().starts_with(WheelEffectPrefix)) DespawnEffectPool(*child);
}

void BikeBasicEffectController::DespawnWheelEffectPool(Node* frontWheel, Node* rearWheel) {
    for (Node* wheel : {frontWheel, rearWheel}) {
        if (!wheel) continue;
        for (Node* child : wheel->Children())
            if (child->IsActive() && child->Get<ParticleSystem>()) DespawnEffectPool(*child);
    }
}

void BikeBasicEffectController::SpawnRearRampTrailer(Node* rearWheel) {
    if (_spawnedRearBreakRamp) _spawnedRearBreakRamp->GetNode().Destroy();
    _spawnedRearBreakRamp = nullptr;
    // The trail hangs beside the wheel, not on it, so the wheel's own turning does not carry it
    // round.
    if (rearWheel && _rearBreakRampEffect)
        _spawnedRearBreakRamp = Instantiate(_rearBreakRampEffect, rearWheel->Parent()).Require<Trail>();
}

void BikeBasicEffectController::DespawnEffectPool(Node& effect) {
    // Reads the field rather than EffectPool(), so returning an effect does not look up a pool.
    if (_effectPool) _effectPool->Despawn(effect);
}

void BikeBasicEffectController::ShakeCamera(Vec3 position, Vec3 velocity) {
    if (const auto* source = GetNode().Get<ImpulseSource>()) source->Emit(position, velocity);
}

Pool& BikeBasicEffectController::EffectPool() {
    if (!_effectPool) _effectPool = Use<Pools>().Get(BikeConstants::EFFECT_POOL);
    return *_effectPool;
}

void BikeBasicEffectController::SetRearRampSeconds(float seconds) {
    if (_spawnedRearBreakRamp) _spawnedRearBreakRamp->seconds = seconds;
}

void BikeBasicEffectController::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::CreateMap, this, &BikeBasicEffectController::Init);
}

void BikeBasicEffectController::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

} // namespace Tessaro
