#include "playtest/pilot/Autopilot.h"

#include "platform/core/SceneTree.h"
#include "platform/physics/RigidBody.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeController.h"
#include "race/bike/ControlHub.h"
#include "race/bike/UserInputController.h"
#include "race/missions/MissionManager.h"

namespace Playtest {

using namespace Tessaro;
using Goal = RMissionModel::RMissionType;

namespace {

constexpr float PlanSeconds = 0.2f;

// Aiming.
constexpr float ShortestAim = 5;
/// Half would be exact; less turns in early, which makes up for the time that a tap takes to bite.
constexpr float BendShare = 0.15f;
/// The finger goes down for a heading this far off or a line this bent, and stays for a share of that.
constexpr float ErrorToTouch = 1.2f;
constexpr float RateToTouch = 9;
constexpr float ShareToStay = 0.4f;

// The finger, in seconds.
constexpr float ShortestLift = 0.05f;
constexpr float ShortestTouch = 0.15f;
/// These two come on top of the reaction time.
constexpr float TouchShowsAfter = 0.15f;
constexpr float FlickShowsAfter = 0.3f;
constexpr float FlickSeconds = 0.085f;

// The booster.
/// Seconds worth firing for when nothing but time counts.
constexpr float UsefulCharge = 1;
/// Seconds kept in hand for the boost to start late or the target to be reached late.
constexpr float ChargeMargin = 0.3f;
/// The finger is not taken off the steering in or just before a turn harder than this.
constexpr float CalmRate = 42;
constexpr float CalmError = 3;

Goal MissionGoal() {
    return MissionManager::Instance()->GetRMissionType();
}

float BoostSecondsAsked() {
    return MissionManager::Instance()->NeedMissionTimerUIOnRoad();
}

/// A road that counts something has been won once the gauge shows three stars; from there on only finishing matters.
bool Chases(Goal goal) {
    return MissionGoal() == goal && Play().Star.Value() < MaxStars;
}

float HeadingOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

/// Wanders between -1 and 1, and does not repeat within a race.
float Wobble() {
    const double time = Use<Clock>().Time();
    return static_cast<float>(std::sin(1.7 * time) + std::sin(4.1 * time)) / 2;
}

} // namespace

void Autopilot::Advance(float frameSeconds) {
    if (!JoinRace()) {
        Release();
        return;
    }
    Run& run = *_run;
    run.sight.Look(*run.bike->PathManager, run.bike->GetNode().Position());
    if ((run.sincePlan += frameSeconds) >= PlanSeconds) {
        Plan();
    }

    const bool bites = run.bike->Status() == BikeStatus::DRIFT || run.bike->Status() == BikeStatus::BOOST;
    run.looseSeconds = bites ? 0 : run.looseSeconds + frameSeconds;

    const bool wasDown = run.steering.IsDown();
    _thumb.Advance(Decide(frameSeconds), frameSeconds);
    run.heldSeconds = run.steering.IsDown() == wasDown ? run.heldSeconds + frameSeconds : 0;
    run.sinceFlick += frameSeconds;
}

void Autopilot::Release() {
    _thumb.Release();
    _run.reset();
}

bool Autopilot::JoinRace() {
    if (!ModelManager::InstanceExists() || Hub().PlayStatus.Value() != ModelManager::GameStatus::Running) return false;
    if (_run && _run->bike) return true;

    auto* bike = Use<SceneTree>().FindComponent<BikeController>();
    if (!bike || !bike->PathManager) return false;
    const auto& input = bike->ControlHub->GetNode().Require<UserInputController>();
    _run.emplace(Run{
        .bike = bike, .steering = Steering(input._sensitiveRatioCurve), .sight = RoadSight(Play().Distance.Value())});
    return true;
}

void Autopilot::Plan() {
    Run& run = *_run;
    const BikeController& bike = *run.bike;
    const bool boosting = bike.Status() == BikeStatus::BOOST;
    const float knockDownValue = Chases(Goal::Eliminate) ? 40 : MissionGoal() == Goal::Invalid ? 3 : 0;
    const bool sparesRivals = MissionGoal() == Goal::FairPlay || MissionGoal() == Goal::Passing;

    run.sincePlan = 0;
    run.sightings = run.sight.Sightings();
    run.line.Plan(run.sight, run.sightings,
                  {.speed = std::max(bike.CurSpeed(), bike.MaxSpeed() / 2),
                   .pickupValue = Chases(Goal::Gold) ? 6.0f : 1.0f,
                   .boostSeconds = boosting ? bike.BoostTimer - ChargeMargin : -RoadSight::Range,
                   .obstacleValue = knockDownValue,
                   .rivalValue = sparesRivals ? -100 : knockDownValue});
}

Thumb::Move Autopilot::Decide(float seconds) {
    Run& run = *_run;
    if (run.flickSeconds > 0) {
        run.flickSeconds -= seconds;
        run.sinceFlick = 0;
        return run.flickSeconds > 0 ? run.steering.Flick(seconds) : run.steering.Lift();
    }

    const bool down = run.steering.IsDown();
    if (down ? MustRegrip() : run.heldSeconds < ShortestLift) return run.steering.Lift();

    const TurnWish turn = Aim(seconds);
    if (usesBooster && WantsBoost(turn)) {
        run.flickSeconds = FlickSeconds;
        return run.steering.Flick(seconds);
    }
    const float share = down ? ShareToStay : 1;
    const bool mustTurn = std::abs(turn.error) > ErrorToTouch * share || std::abs(turn.rate) > RateToTouch * share;
    const bool touches = mustTurn || WantsCharge() || run.bike->Status() == BikeStatus::BOOST ||
                         (down && run.heldSeconds < ShortestTouch);
    return touches ? run.steering.Hold(turn, seconds) : run.steering.Lift();
}

// Aims from where the bike will be when the finger acts, along the arc that meets the line a little further on.
TurnWish Autopilot::Aim(float frameSeconds) const {
    const Run& run = *_run;
    const float speed = run.bike->CurSpeed();
    Vec3 position = run.bike->GetNode().Position();
    float heading = HeadingOf(run.bike->GetNode().Forward());
    for (const Thumb::Move& move : _thumb.Pending()) {
        heading += move.turn * _skill.foresight;
        position += AngleAxis(heading, Up) * Forward * speed * frameSeconds;
    }

    const float from = speed * _skill.reactionSeconds;
    const float reach = std::max(speed * _skill.aimSeconds, ShortestAim);
    const auto onLine = [&](float ahead) {
        return run.sight.PointAt({ahead, run.line.SideAt(run.sight.Distance() + ahead)});
    };
    const Vec3 target = onLine(from + reach);
    const float bearing = DeltaAngle(heading, HeadingOf(target - position)) + _skill.wobbleDegrees * Wobble();
    // On a bend even a bike that is right on the line sees its target off to one side.
    const float expected = run.sight.Bend(from, from + reach) * BendShare;
    return {.rate = 2 * bearing * std::max(speed, ShortestAim) / reach, .error = bearing - expected};
}

// A new touch makes a sliding bike bite again, and wakes a finger that a crash or a pause has made the game forget.
bool Autopilot::MustRegrip() const {
    return _run->heldSeconds > _skill.reactionSeconds + TouchShowsAfter && _run->looseSeconds > ShortestLift;
}

bool Autopilot::WantsCharge() const {
    const BikeController& bike = *_run->bike;
    const bool needsBoosts = Chases(Goal::Eliminate) || Chases(Goal::Booster) || Chases(Goal::TinyBooster);
    // A drift does not accelerate, so it waits for the bike to be up to speed.
    const float pace = bike.Status() == BikeStatus::DRIFT ? 0.7f : 0.95f;
    return needsBoosts && bike.BoostTimer < bike.BoosterCapacity() && bike.CurSpeed() > pace * bike.MaxSpeed();
}

bool Autopilot::WantsBoost(TurnWish turn) const {
    const Run& run = *_run;
    const BikeController& bike = *run.bike;
    if (bike.Status() == BikeStatus::BOOST || !bike.EnabledBooster ||
        run.sinceFlick < _skill.reactionSeconds + FlickShowsAfter)
        return false;
    if (std::abs(turn.rate) > CalmRate || std::abs(turn.error) > CalmError) return false;
    if (std::abs(run.sight.Bend(0, bike.CurSpeed())) > CalmRate) return false;

    if (Chases(Goal::Eliminate)) {
        return std::ranges::any_of(run.sightings, [&](const Sighting& sighting) {
            const float seconds = SecondsTo(sighting, bike.MaxSpeed() * bike.BoosterFactor());
            return sighting.kind != Sighting::Kind::Pickup && seconds > UsefulCharge &&
                   seconds + 3 * ChargeMargin < bike.BoostTimer;
        });
    }
    const bool countsBoosts = Chases(Goal::Booster) || Chases(Goal::TinyBooster);
    return bike.BoostTimer >= (countsBoosts ? BoostSecondsAsked() + ChargeMargin / 3 : UsefulCharge);
}

} // namespace Playtest
