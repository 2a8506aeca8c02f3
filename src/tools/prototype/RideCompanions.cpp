/*
 * Keeps a camera behind a target and reports when other ground lies below a node. The camera's
 * place is worked out afresh in each frame. The ground checker remembers the last piece: StartGame
 * just records it, while OnFrame, which does not wait for the start, raises NextMap when the piece
 * differs.
 */
#include "tools/prototype/RideCompanions.h"

#include "foundation/GameEventManager.h"
#include "platform/core/Format.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/Tag.h"

namespace Tessaro {

void CameraManager::OnFrame() {
    const Vec3 target = _targetPosition->Position();
    // Flattened, so a pitching target changes neither distance nor height: with heading (0, 0, 1)
    // the camera sits at (0, 2, -5) from it.
    const Vec3 heading = Normalized(_targetPosition->Forward() * Vec3(1, 0, 1));
    GetNode().LookAt(target);
    GetNode().SetPosition(target - heading * zDistance + Up * yDistance);
}

} // namespace Tessaro

namespace Tessaro::Bike {

void GroundChecker::OnActivate() {
    GameEventManager::StopListening(this);
    GameEventManager::StartListening(GameEvent::Start, this, &GroundChecker::StartGame);
}

void GroundChecker::StartGame() {
    if (std::exchange(_gameStarted, true)) return;
    if (const auto hit = Use<PhysicsWorld>().Raycast({.origin = GetNode().Position(), .direction = -Up}))
        _currentGround = hit->collider->GetNode();
}

void GroundChecker::OnFrame() {
    // Starts the ray a little above the node, so that a node level with the ground still hits it.
    constexpr float Lift = 0.1f;
    constexpr float Reach = 100;
    const auto hit = Use<PhysicsWorld>().Raycast({.origin = GetNode().Position() + Up * Lift,
                                                  .direction = -Up,
                                                  .length = Reach,
                                                  .layers = Constants::Layer::GroundBit});
    // A gap keeps the last piece, so landing on it again raises nothing.
    if (!hit) return;
    Node& ground = hit->collider->GetNode();
    if (ground.Tag() != Constants::Tag::Ground || &ground == _currentGround.Get()) return;
    Log::Info(Format("Next MAP!! : {0}, {1}", _currentGround ? _currentGround->Name() : "", ground.Name()));
    _currentGround = ground;
    GameEventManager::TriggerEvent(GameEvent::NextMap);
}

} // namespace Tessaro::Bike
