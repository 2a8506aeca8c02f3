#pragma once

#include "playtest/driver/Session.h"

namespace Tessaro::Bike {
class BikeController;
}

namespace Playtest {

struct BikeChoice {
    std::string id;
    int level = 0;
};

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
    /// Where to save a picture of the first roll-in, drift, boost, overtake, knock-down, crash and end; empty for none.
    std::filesystem::path shots;
    /// Ends the ride early when it gives true.
    std::function<bool()> until;
};

/// Waits for the start, and has the autopilot ride until the race ends. Returns a hash of the bike's state in every
/// step of the race.
std::uint64_t Ride(Session& game, const RideOptions& options = {});

} // namespace Playtest
