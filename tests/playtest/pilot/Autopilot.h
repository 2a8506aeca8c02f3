// The autopilot rides the race of the present scene as a practised player would. It knows only what the screen shows
// (the road up to the fog, what is on it, its own bike, the gauges and the mission) and acts only through one finger,
// a reaction time late. It writes to nothing in the game. Angles are degrees, positive to the right.
#pragma once

#include "playtest/pilot/RacingLine.h"
#include "playtest/pilot/Skill.h"
#include "playtest/pilot/Steering.h"

namespace Tessaro::Bike {
class BikeController;
}

namespace Playtest {

class Autopilot {
public:
    explicit Autopilot(Skill skill = Skill::Practised()) : _skill(skill), _thumb(skill.reactionSeconds) {}

    /// Off, it rides as a player who has not found the booster yet.
    bool usesBooster = true;

    /// Call before each frame. It keeps its hands off while no race is running, and starts afresh after that.
    void Advance(float frameSeconds);
    /// Lifts the finger.
    void Release();

private:
    /// What the pilot keeps in mind during one run.
    struct Run {
        Platform::Ref<Tessaro::Bike::BikeController> bike;
        Steering steering;
        RoadSight sight;
        RacingLine line;
        std::vector<Sighting> sightings;
        float sincePlan = 1;
        /// How long the finger has been where it is: down, or lifted.
        float heldSeconds = 0;
        /// How long the bike has been neither skidding nor boosting.
        float looseSeconds = 0;
        float flickSeconds = 0;
        float sinceFlick = 1;
    };

    bool JoinRace();
    void Plan();
    Thumb::Move Decide(float seconds);
    TurnWish Aim(float frameSeconds) const;
    bool MustRegrip() const;
    bool WantsCharge() const;
    bool WantsBoost(TurnWish turn) const;

    Skill _skill;
    Thumb _thumb;
    std::optional<Run> _run;
};

} // namespace Playtest
