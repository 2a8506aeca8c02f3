/*
 * Turns the wheel node at a constant rate once the Start event has come, and derives its radius
 * from the collider found on activation.
 */
#include "race/bike/WheelController.h"

#include "platform/physics/Collider.h"

namespace Tessaro {
namespace {

constexpr float DegreesPerSecond = 300;

} // namespace

float WheelController::Radius() const {
    // Needs the collider from OnActivate; a world scale of 0.7 gives 0.35.
    return _collider->GetNode().WorldScale().y / 2;
}

void WheelController::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::Start, this, &WheelController::StartGame);
}

void WheelController::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

void WheelController::OnActivate() {
    BaseController::OnActivate();
    _collider = GetNode().GetInTree<Collider>();
}

void WheelController::OnFrame() {
    if (_started) GetNode().Rotate(Right * DegreesPerSecond * Use<Clock>().Delta());
}

} // namespace Tessaro
