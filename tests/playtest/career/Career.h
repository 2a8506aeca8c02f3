// A whole career, by touch: a new player signs up, takes the tutorials, clears the roads in order with only what they
// earn, and rides each theme's challenge course after its last road. Races are drawn now and then, so that their
// scenery takes the memory that it would on a screen.
#pragma once

#include "playtest/driver/Session.h"

#include <map>

namespace Playtest {

struct CareerReport {
    /// One line for each race, in order.
    struct Race {
        std::string mapId;
        std::string bikeId;
        int level = 0;
        int stars = 0;
        /// The gold in hand at the start.
        int gold = 0;
        /// Of the whole process, on the result screen.
        double residentMebibytes = 0;
        /// Of the whole process, back on the main screen after the road was cleared or the challenge ridden; the same
        /// screen each time, where the result screen holds more when a box has shown a bike. None for a failed try.
        double homeMebibytes = 0;
    };

    std::vector<Race> races;
    int roadsCleared = 0;
    int challengesRidden = 0;
    /// Attempts at a new road that gave no star.
    int failures = 0;
    /// How often an earlier road had to be ridden again to afford the bike for this one; empty when never.
    std::map<std::string, int> replaysBefore;
    int mailsCollected = 0;
    int bikesBought = 0;
    int enhancements = 0;
};

/// Plays the first `roads` roads in a session that has not begun. A career that stops
/// within a theme rides that theme's challenge course last, so it needs at least five roads.
void PlayCareer(Session& game, int roads, CareerReport& report);

/// The error line that every purchase of cranks writes.
inline constexpr std::string_view ExchangeLine = "EXCHANGE : ";

} // namespace Playtest
