#pragma once

#include "data/records/Checksum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The records of "main/begin" and "main/sync", and the goods and bikes that other replies share with them.
namespace Tessaro::Network::Model::MainModel {

// Where a tap on an event banner leads.
constexpr std::string_view LandingProfile = "PROFILE";
constexpr std::string_view LandingShop = "SHOP";
constexpr std::string_view LandingPurchase = "PURCHASE";
constexpr std::string_view LandingMyBike = "MY_BIKE";
constexpr std::string_view LandingLink = "LINK";
constexpr std::string_view LandingNone = "NONE";

struct TimerData {
    int adDroneRemainingMinute = 0;
    int timeBoxRemainingMinute = 0;
    std::optional<std::string> timeBoxId;
};

struct MailBoxData {
    bool newMail = false;
};

/// One owned bike.
struct MyBike {
    std::string myBikeId; ///< The catalogue id, "-" and a suffix.
    std::string bikeId;
    int speedPlus = 0;
    int durabilityPlus = 0;
    int boosterPlus = 0;
    int reinforceGrade = 0; ///< The enhancement level.
    int reinforceCrank = 0; ///< Cost of the next enhancement.
    int reinforceGold = 0;  ///< Cost of the next enhancement.
    int breakUpCrank = 0;
};

struct MyBikeData {
    int slotCount = 0;
    std::vector<MyBike> mybikes;
};

/// The full balances, never a difference.
struct GoodsData {
    int gold = 0;
    int crank = 0;
};

/// One bike of the catalogue.
struct BikeData {
    std::string bikeId;
    std::string name;
    int speed = 0;
    int durability = 0;
    int booster = 0;
    std::string grade; ///< "C", "B", "A", "S" or "SS".
    int price = 0;
    std::string message;
    bool isShop = false;
};

struct ReinforceRule {
    double A = 0;
    double B = 0;
    double C = 0;
    double SS = 0;
    double S = 0;
};

struct RuleData {
    std::optional<ReinforceRule> reinforce;
};

struct Stage {
    std::string roadId;
    int star = 0;
    int best = 0; ///< Milliseconds on a road, the score on a challenge map.
};

struct RecordData {
    std::optional<std::vector<Stage>> stage;
};

struct EventItem {
    std::string landing; ///< One of the landing constants.
    std::string url;     ///< Address of the banner's picture.
    std::string text;
    std::int64_t endTime = 0;
    std::string link; ///< Opened for `LandingLink`.
};

struct AttendContents {
    std::string rewardForm;
    int gold = 0;
    int crank = 0;
    std::string characterId;
};

struct AttendItem {
    std::optional<AttendContents> contents;
    std::string message;
};

struct AttendReward {
    std::vector<AttendItem> rewards; ///< One for each day of the calendar.
    int days = 0;                    ///< Today's number, from 1.
};

/// One data set, with the checksum that replaces the stored one.
template <typename Data>
struct Section {
    std::optional<Data> data;
    std::string checksum;
};

using TimeGoods = Section<TimerData>;
using MailBox = Section<MailBoxData>;
using MyBikeHeader = Section<MyBikeData>;
using Goods = Section<GoodsData>;
using AllBike = Section<std::vector<BikeData>>;
using Rule = Section<RuleData>;
using Record = Section<RecordData>;
using Mission = Section<std::vector<std::string>>;
using Helmet = Section<std::vector<std::string>>;
using EventData = Section<std::vector<EventItem>>;
using AttendData = Section<AttendReward>;
using CharacterData = Section<std::vector<std::string>>;
using AchievementData = Section<std::vector<std::string>>;

/// A section is present only when its data set changed.
struct SyncData {
    std::optional<TimeGoods> timeGoods;
    std::optional<MailBox> mailBox;
    std::optional<MyBikeHeader> myBike;
    std::optional<Goods> goods;
    std::optional<AllBike> allBike;
    std::optional<Rule> rule;
    std::optional<Record> record;
    std::optional<Mission> mission;
    std::optional<Helmet> helmet;
    std::optional<EventData> events;
    std::optional<AttendData> attend;
    std::optional<CharacterData> character;
    std::optional<AchievementData> achievement;
};

struct BeginReq {
    std::string region;
    std::string language;
    std::string pushToken;
    std::string osType;
    std::string osVersion;
    std::string appVersion;
    std::string device;
    Checksum checksum;
};

struct UpdateData {
    std::string message;
    std::string link; ///< The store page to open.
};

struct ServerCheck {
    std::string message;
};

struct BeginRes {
    std::int64_t currentTime = 0;
    std::optional<UpdateData> update;       ///< Present when the game must be updated.
    std::optional<ServerCheck> serverCheck; ///< Present during maintenance.
    std::optional<SyncData> syncData;
};

} // namespace Tessaro::Network::Model::MainModel

namespace Tessaro {
namespace MainModel = Network::Model::MainModel;
}
