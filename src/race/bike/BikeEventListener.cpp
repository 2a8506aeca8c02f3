/*
 * Turns what the bike reports into race state: a report changes values in the play model, updates
 * the mission counters, or both. Pickups lose their colliders as they are taken, and distance
 * markers also drive the course by way of the ManageBlocks event.
 */
#include "race/bike/BikeEventListener.h"

#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeConstants.h"
#include "race/course/RainbowBoxController.h"
#include "race/missions/MissionManager.h"

#include <utility>

namespace Tessaro {

namespace {

using Listener = BicycleController::BikeEventListener;

constexpr float EliminateScore = 10;
constexpr float CoinFlightHeight = 5;
constexpr float CoinFlightSeconds = 2;

MissionManager& Missions() {
    return *MissionManager::Instance();
}

// T is deduced from both arguments, so the amount must have exactly the total's type; an int
// amount for a float total does not compile.
template <class T>
void Increase(Observable<T>& total, T amount) {
    total.Set(total.Value() + amount);
}

void FlyAway(Node& coin) {
    const Vec3 position = coin.Position();
    MoveTo(coin, {position.x, CoinFlightHeight, position.z}, CoinFlightSeconds);
    // The lambda keeps a reference, so the coin's node has to outlive the two seconds of flight.
    ScaleTo(coin, 0.0f, CoinFlightSeconds).Then([&coin] { coin.SetActive(false); });
}

} // namespace

void Listener::Collided() {
    Missions().OnCollision();
}

void Listener::OnCrashFront() {
    // A crash that empties the health does not get here, as it fails the race first.
    ++Play().DropCount;
}

void Listener::OnTouchGold(Collider& gold) {
    Increase(Play().CollectedGold, 1);
    Missions().CollectGold();
    // The coin stays visible while it flies, so its collider goes at once or it could be collected
    // again.
    gold.SetEnabled(false);
    FlyAway(gold.GetNode());
}

void Listener::OnTouchRainbowBox(Collider& box) {
    Increase(Play().CollectedBox, 1);
    box.SetEnabled(false);
    box.GetNode().Require<RainbowBoxController>().Touch();
}

void Listener::OnTouchDistance(Collider& marker) {
    // exchange returns the old flag, so the first marker only sets it: three markers touched count
    // as two units.
    if (!std::exchange(_enterDistance, true)) return;
    marker.GetNode().SetActive(false);
    Increase(Play().Distance, BikeConstants::DIST_BASE_UNIT);
    Increase(Play().Score, BikeConstants::DIST_BASE_UNIT);
    if (marker.GetNode().Parent()) {
        GameEventManager::TriggerEvent(GameEvent::ManageBlocks, Play().Distance.Value());
    }
}

void Listener::UpdateBoosterStatus(bool start) {
    Missions().UpdateBoosterStatus(start);
    Play().IsBoosterOn = start;
    if (IsDuringTutorial(TutorialStep::BasicStart)) {
        GameEventManager::TriggerEvent(GameEvent::TutorialBooster, start);
    }
}

void Listener::UpdateSpeed(float speed) {
    Play().Velocity.Set(speed);
}

void Listener::UpdateDriftStatus(bool status) {
    Missions().UpdateDriftStatus(status);
}

void Listener::PassEnemy() {
    Missions().OnPassEnemy();
}

void Listener::EliminateEnemy() {
    Missions().OnEliminateEnemy();
    Increase(Play().Score, EliminateScore);
}

void Listener::CrashEnemy() {
    Missions().OnCrashEnemy();
}

void Listener::EliminateObstacle() {
    Missions().OnEliminateObstacle();
    Increase(Play().Score, EliminateScore);
}

void Listener::CrashObstacle() {
    Missions().OnCrashObstacle();
}

} // namespace Tessaro
