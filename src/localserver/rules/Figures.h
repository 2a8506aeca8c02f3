#pragma once

#include "localserver/rules/Reward.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace LocalServer {

struct CatalogueBike {
    std::string bikeId;
    std::string grade;
    int speed = 0;
    int durability = 0;
    int booster = 0;
    int price = 0;
    bool isShop = false;
    Text name;
    Text message;
};

/// A bike at one level of enhancement. Costs are those of the next attempt, for a bike of grade C.
struct EnhanceLevel {
    int speedPlus = 0;
    int durabilityPlus = 0;
    int boosterPlus = 0;
    int chance = 0; ///< Percent.
    int gold = 0;
    int crank = 0;
};

struct Grade {
    int costPercent = 100;
    int breakUpCrank = 0; ///< At level 0.
    int shopWeight = 0;   ///< How often a bike of this grade is drawn for the shop's offer.
    double chancePerCrank = 0;
};

struct GarageFigures {
    std::map<std::string, Grade> grades;
    std::vector<EnhanceLevel> levels; ///< From level 0 to the highest.
    int chancePerFailure = 0;         ///< Percentage points.
    int breakUpRefundPercent = 0;     ///< Of the cranks that the bike's levels cost.
    std::vector<int> slotPrices;      ///< From the first added slot on; the last price repeats, at any count.
};

/// One line of a box's table. It names exactly one kind of prize; amounts are `[least, most]`.
struct Prize {
    int weight = 0;
    std::vector<int> gold;
    std::vector<int> crank;
    std::string bikeGrade;
    std::string characterId;
};

struct TimeBoxStep {
    std::string boxId;
    int price = 0;
};

struct BoxFigures {
    std::map<std::string, std::vector<Prize>> tables;
    std::set<std::string> playBoxes;
    std::vector<TimeBoxStep> timeBoxes; ///< The first is free and starts the cycle.
    int timeBoxMinutes = 0;
    int droneMinutes = 0;
    int goldStep = 1;        ///< Gold prizes are multiples of this.
    int spareRiderCrank = 0; ///< Given in place of a rider who is already owned.
};

struct StoreOffer {
    std::string itemId;
    int gold = 0;
    int crank = 0;
    Text title;
    Text message;
};

struct ShopFigures {
    int offerSize = 0;
    int renewalPrice = 0;
    std::vector<StoreOffer> store;
};

struct AttendanceDay {
    Reward reward;
    Text message;
};

struct CalendarFigures {
    std::vector<AttendanceDay> days;
    AttendanceDay laterLastDay; ///< Replaces the last day from the second calendar on.
};

struct Banner {
    std::string landing;
    std::string picture; ///< A file in the "pictures" folder.
    Text text;
};

struct NewAccountFigures {
    int gold = 0;
    int crank = 0;
    int slots = 0;
    std::string bikeId;
    std::vector<std::string> riders;
    std::set<std::string> helmets;
    Reward welcome;
    int shortestNickname = 0; ///< In code points.
    int longestNickname = 0;
    std::set<std::string> reservedNicknames; ///< In lower case.
};

struct ProgressFigures {
    std::set<std::string> roads;
    std::set<std::string> challenges;
    std::map<std::string, std::string> missionBoxes; ///< Mission id to a key of `boxRewards`.
    std::map<std::string, Reward> boxRewards;
    Reward rainbowBox;
    std::map<std::string, Reward> tutorials;
    std::string garageTutorial;
    std::set<std::string> achievements;
    std::map<std::string, std::string> achievementHelmets;
};

struct MailFigures {
    Text sender;
    int lifeDays = 0;
    int pageSize = 0;
    Letter welcome;
    Letter tutorial;
    Letter mission;
    Letter rainbow;
    Letter attendance;
    Letter fullGarage;
    Letter gift;
};

/// The figures that a designer tunes: one member for each file of content/server.
struct Figures {
    std::vector<CatalogueBike> bikes;
    GarageFigures garage;
    BoxFigures boxes;
    ShopFigures shop;
    CalendarFigures attendance;
    std::vector<Banner> events;
    NewAccountFigures newAccount;
    ProgressFigures progress;
    MailFigures mail;

    /// Throws when a file is missing or malformed, or names a bike, grade or box that does not exist.
    static Figures Load(const std::filesystem::path& folder);

    /// Refuses an id that the catalogue lacks.
    const CatalogueBike& Bike(std::string_view bikeId) const;
};

} // namespace LocalServer
