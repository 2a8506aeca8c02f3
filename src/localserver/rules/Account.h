#pragma once

#include "localserver/rules/Reward.h"
#include "localserver/rules/Time.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace LocalServer {

struct OwnedBike {
    std::string myBikeId;
    std::string bikeId;
    int level = 0;
    int failures = 0; ///< Failed attempts at the next level; each improves the chance.
};

struct MapRecord {
    int star = 0;
    int best = 0; ///< The lowest time on a road, the highest score on a challenge map.
};

struct Mail {
    int serial = 0;
    Millis createTime = 0;
    Letter letter;
    std::optional<Reward> reward;
    bool read = false;
    bool infinity = false;
};

/// Everything that the server remembers of one player, apart from tokens and provider links.
struct Account {
    std::int64_t id = 0;
    std::string nickName;
    std::string language = "english";
    Millis lastSeen = 0;
    int lastSerial = 0; ///< Numbers bikes and mail; never reused.

    int gold = 0;
    int crank = 0;
    int slots = 0;
    std::vector<OwnedBike> bikes;
    /// Counts the changes to goods and bikes. It goes into their checksums, so that a game that missed a reply is put
    /// right even when later changes have brought the figures back to what they were.
    std::int64_t revision = 0;
    std::set<std::string> collectedBikes; ///< Catalogue ids ever owned.
    std::vector<std::string> riders;      ///< In the order won: a fresh game takes the first.
    std::set<std::string> helmets;

    std::map<std::string, MapRecord> records;
    std::set<std::string> missions;
    std::set<std::string> achievements;
    std::set<std::string> tutorials;
    bool lessonEnhanced = false; ///< The garage tutorial's free level has been given.

    std::vector<Mail> mail; ///< Oldest first.
    bool newMail = false;

    int timeBoxesOpened = 0; ///< In the cycle that ends at `timeBoxCycleEnd`.
    Millis timeBoxCycleEnd = 0;
    Millis droneReturn = 0;

    int daysAttended = 0;
    std::int64_t lastAttendedDay = -1; ///< Days since 1970 UTC.

    bool eventAlert = true;
    bool nightGameAlert = true;
};

} // namespace LocalServer
