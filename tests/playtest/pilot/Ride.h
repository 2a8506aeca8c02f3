#pragma once

#include "playtest/driver/Session.h"
#include "playtest/pilot/Skill.h"

namespace Tessaro::Bike {
class BikeController;
}

namespace Playtest {

struct BikeChoice {
    std::string id;
    int level = 0;
};

inline constexpr int RoadCount = 45;

/// "ROAD0101" for 0, and so on through the themes.
std::string RoadId(int road);

/// The bike that a road's source names; the starter bike for a challenge course.
BikeChoice BikeMeantFor(const std::string& mapId);

/// Makes the map the hub's current stage, as the stage screen does. Throws for an unknown map.
void ChooseStage(const std::string& mapId);

/// Takes a session that has been signed up ahead through the start-up and straight to the map's race, locked or not.
void OpenRace(Session& game, const std::string& mapId);

/// The player's bike in the present scene, or null.
Tessaro::Bike::BikeController* PlayersBike();

struct RideOptions {
    /// Nobody touches the screen.
    bool idle = false;
    Skill skill = Skill::Practised();
    /// Draws a frame this often; never at 0.
    double drawEverySeconds = 0;
    /// Where to save a picture of the first roll-in, drift, boost, overtake, knock-down, crash and end; empty for none.
    std::filesystem::path shots;
    /// Ends the ride early when it gives true.
    std::function<bool()> until;
};

/// Waits for the start, and has the autopilot ride until the race ends. Returns a hash of the bike's state in every
/// step of the race.
std::uint64_t Ride(Session& game, const RideOptions& options = {});

} // namespace Playtest
