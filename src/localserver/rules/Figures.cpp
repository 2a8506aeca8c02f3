/*
 * Loads the game's figures from a folder of JSON files and checks that they fit together. The
 * MapFields overloads tie JSON names to struct fields, and nested structs are mapped through
 * overloads of their own. Once all files are read, the checks follow ids from one file to another
 * and throw on the first fault. Code elsewhere relies on this when it looks up a grade or a
 * mission's reward without testing for it.
 */
#include "localserver/rules/Figures.h"

#include "localserver/rules/Refusal.h"
#include "localserver/rules/RewardFields.h"
#include "localserver/storage/Files.h"

#include <algorithm>

namespace LocalServer {

// The MapFields overloads stay outside the unnamed namespace below, because code in the Platform
// namespace can find them only through the namespace of their argument types.
void MapFields(auto& map, CatalogueBike& it) {
    map("bikeId", it.bikeId)("grade", it.grade)("price", it.price)("isShop", it.isShop);
    map("speed", it.speed)("durability", it.durability)("booster", it.booster);
    map("name", it.name)("message", it.message);
}

void MapFields(auto& map, EnhanceLevel& it) {
    map("speedPlus", it.speedPlus)("durabilityPlus", it.durabilityPlus)("boosterPlus", it.boosterPlus);
    map("chance", it.chance)("gold", it.gold)("crank", it.crank);
}

void MapFields(auto& map, Grade& it) {
    map("costPercent", it.costPercent)("breakUpCrank", it.breakUpCrank);
    map("shopWeight", it.shopWeight)("chancePerCrank", it.chancePerCrank);
}

// "grades" is looked up by the grade name that each catalogue bike carries.
void MapFields(auto& map, GarageFigures& it) {
    map("grades", it.grades)("levels", it.levels)("chancePerFailure", it.chancePerFailure);
    map("breakUpRefundPercent", it.breakUpRefundPercent)("slotPrices", it.slotPrices);
}

// A prize is meant to use just one of gold, crank, bikeGrade and characterId; CheckTable counts
// them.
void MapFields(auto& map, Prize& it) {
    map("weight", it.weight)("gold", it.gold)("crank", it.crank);
    map("bikeGrade", it.bikeGrade)("characterId", it.characterId);
}

void MapFields(auto& map, TimeBoxStep& it) {
    map("boxId", it.boxId)("price", it.price);
}

// "tables" holds the prizes by box id, while "playBoxes" and "timeBoxes" refer to those ids.
// CheckReferences makes sure that each reference has its table.
void MapFields(auto& map, BoxFigures& it) {
    map("tables", it.tables)("playBoxes", it.playBoxes)("timeBoxes", it.timeBoxes);
    map("timeBoxMinutes", it.timeBoxMinutes)("droneMinutes", it.droneMinutes);
    map("goldStep", it.goldStep)("spareRiderCrank", it.spareRiderCrank);
}

void MapFields(auto& map, StoreOffer& it) {
    map("itemId", it.itemId)("gold", it.gold)("crank", it.crank)("title", it.title)("message", it.message);
}

void MapFields(auto& map, ShopFigures& it) {
    map("offerSize", it.offerSize)("renewalPrice", it.renewalPrice)("store", it.store);
}

void MapFields(auto& map, AttendanceDay& it) {
    map("reward", it.reward)("message", it.message);
}

// The later last day stands apart from the list of days, so code that goes through all rewards has
// to add it separately.
void MapFields(auto& map, CalendarFigures& it) {
    map("days", it.days)("laterLastDay", it.laterLastDay);
}

void MapFields(auto& map, Banner& it) {
    map("landing", it.landing)("picture", it.picture)("text", it.text);
}

void MapFields(auto& map, NewAccountFigures& it) {
    map("gold", it.gold)("crank", it.crank)("slots", it.slots)("bikeId", it.bikeId);
    map("riders", it.riders)("helmets", it.helmets)("welcome", it.welcome);
    map("shortestNickname", it.shortestNickname)("longestNickname", it.longestNickname);
    map("reservedNicknames", it.reservedNicknames);
}

// A mission leads to its reward in two steps: "missionBoxes" gives a box id, and "boxRewards"
// gives the reward for that id. Several missions can thus share one reward.
void MapFields(auto& map, ProgressFigures& it) {
    map("roads", it.roads)("challenges", it.challenges)("rainbowBox", it.rainbowBox);
    map("missionBoxes", it.missionBoxes)("boxRewards", it.boxRewards);
    map("tutorials", it.tutorials)("garageTutorial", it.garageTutorial);
    map("achievements", it.achievements)("achievementHelmets", it.achievementHelmets);
}

void MapFields(auto& map, MailFigures& it) {
    map("sender", it.sender)("lifeDays", it.lifeDays)("pageSize", it.pageSize);
    map("welcome", it.welcome)("tutorial", it.tutorial)("mission", it.mission)("rainbow", it.rainbow);
    map("attendance", it.attendance)("fullGarage", it.fullGarage)("gift", it.gift);
}

namespace {

void ReadFigures(const std::filesystem::path& file, auto& figures) {
    const auto text = ReadWholeFile(file);
    if (!text) throw std::runtime_error("Cannot read " + file.string());
    // Covers both the parsing and the mapping, so that either kind of error is reported with the
    // name of its file.
    try {
        Platform::ReadJson(Json::parse(*text), figures);
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// The fault completes the sentence begun here, so it starts with a verb, as in "lack the box".
void Check(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error("The server's figures " + fault);
}

bool IsRange(const std::vector<int>& amounts) {
    // The size is tested first because the rest reads both elements. {50, 100} and {50, 50} pass;
    // {50}, {0, 100} and {100, 50} do not.
    return amounts.size() == 2 && amounts[0] > 0 && amounts[0] <= amounts[1];
}

void CheckTable(const Figures& figures, const std::string& boxId, const std::vector<Prize>& table) {
    Check(!table.empty(), "leave the box " + boxId + " empty");
    for (const Prize& prize : table) {
        // A grade counts only if some catalogue bike has it, so a prize can't promise a bike from
        // an empty group.
        const bool isBike = std::ranges::count(figures.bikes, prize.bikeGrade, &CatalogueBike::grade) > 0;
        // Each test adds 0 or 1. A prize with valid ranges for both gold and crank comes to 2 and
        // is refused, as is one that offers nothing and comes to 0.
        const int kinds = IsRange(prize.gold) + IsRange(prize.crank) + isBike + !prize.characterId.empty();
        Check(prize.weight > 0 && kinds == 1, "hold a malformed prize in the box " + boxId);
    }
}

void CheckBox(const Figures& figures, const std::string& boxId) {
    Check(figures.boxes.tables.contains(boxId), "lack the box " + boxId);
}

void CheckBike(const Figures& figures, const std::string& bikeId) {
    // Exactly one: a duplicate is refused as well, because Figures::Bike returns the first match
    // and the second could never be reached.
    Check(std::ranges::count(figures.bikes, bikeId, &CatalogueBike::bikeId) == 1, "need one bike " + bikeId);
}

// Gathers the rewards that are written out in the figures, as opposed to the prizes drawn from the
// tables. A reward added to the figures elsewhere has to be added here too, or its box and bike
// ids go unchecked.
std::vector<Reward> FixedRewards(const Figures& figures) {
    std::vector<Reward> rewards{figures.newAccount.welcome, figures.progress.rainbowBox,
                                figures.attendance.laterLastDay.reward};
    for (const AttendanceDay& day : figures.attendance.days)
        rewards.push_back(day.reward);
    for (const auto& [tutorialId, reward] : figures.progress.tutorials)
        rewards.push_back(reward);
    for (const auto& [missionId, boxId] : figures.progress.missionBoxes) {
        // Comes before the lookup, whose own exception would not say which mission is at fault.
        Check(figures.progress.boxRewards.contains(boxId), "lack the reward of the mission " + missionId);
        rewards.push_back(figures.progress.boxRewards.at(boxId));
    }
    return rewards;
}

/// A slip in the content should stop the server at its start, not fail a player's request weeks later.
void CheckReferences(const Figures& figures) {
    Check(!figures.garage.levels.empty() && !figures.garage.slotPrices.empty() && !figures.boxes.timeBoxes.empty() &&
              !figures.attendance.days.empty() && figures.boxes.goldStep > 0,
          "are incomplete");
    CheckBike(figures, figures.newAccount.bikeId);
    for (const CatalogueBike& bike : figures.bikes) {
        // Looks each bike up in the list it came from, which finds ids that occur twice.
        CheckBike(figures, bike.bikeId);
        Check(figures.garage.grades.contains(bike.grade), "lack the grade " + bike.grade);
    }
    for (const auto& [boxId, table] : figures.boxes.tables)
        CheckTable(figures, boxId, table);
    for (const std::string& boxId : figures.boxes.playBoxes)
        CheckBox(figures, boxId);
    for (const TimeBoxStep& step : figures.boxes.timeBoxes)
        CheckBox(figures, step.boxId);
    // A reward names its box or bike by id, so the id is followed only for the form that uses it.
    for (const Reward& reward : FixedRewards(figures)) {
        if (reward.IsBox()) CheckBox(figures, reward.boxId);
        if (reward.rewardForm == Form::Bike) CheckBike(figures, reward.bikeId);
    }
}

} // namespace

Figures Figures::Load(const std::filesystem::path& folder) {
    Figures figures;
    ReadFigures(folder / "bikes.json", figures.bikes);
    ReadFigures(folder / "garage.json", figures.garage);
    ReadFigures(folder / "boxes.json", figures.boxes);
    ReadFigures(folder / "shop.json", figures.shop);
    ReadFigures(folder / "attendance.json", figures.attendance);
    ReadFigures(folder / "events.json", figures.events);
    ReadFigures(folder / "new-account.json", figures.newAccount);
    ReadFigures(folder / "progress.json", figures.progress);
    ReadFigures(folder / "mail.json", figures.mail);
    // Waits for all the files, since the references cross them: the new account's bike is in
    // bikes.json, and the prizes in boxes.json name grades of those bikes.
    CheckReferences(figures);
    return figures;
}

const CatalogueBike& Figures::Bike(std::string_view bikeId) const {
    const auto found = std::ranges::find(bikes, bikeId, &CatalogueBike::bikeId);
    // Ids from requests arrive here too, so an unknown one is refused as a request and not
    // reported as a fault in the figures. The returned reference points into this object and lasts
    // no longer than its list of bikes.
    Require(found != bikes.end(), Code::NotFound, "There is no such bike.");
    return *found;
}

} // namespace LocalServer
