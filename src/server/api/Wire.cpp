/*
 * Translates request records into JSON text and reply text into records. Each MapFields overload
 * pairs JSON keys with members, and the mapper passed in decides the direction: writing takes the
 * values out, while JsonFieldReader fills them in. A call of map can be followed directly by
 * another, hence the chains. Write and Read are the two entry points, and Read also unwraps the
 * envelope of code, message and result. A new record needs a MapFields overload and, if it is sent
 * or read on its own, a line in the lists at the end.
 */
#include "server/api/Wire.h"

#include "data/records/AccountRecords.h"
#include "data/records/BikeRecords.h"
#include "data/records/ItemRecords.h"
#include "data/records/MailRecords.h"
#include "data/records/PlayRecords.h"
#include "data/records/SettingRecords.h"
#include "data/records/ShopRecords.h"
#include "data/records/StoreRecords.h"
#include "platform/net/JsonFields.h"

// Requests are only written and replies only read, so the former are const here.

namespace Tessaro::Network {

// Written only, as part of BeginReq. Its names cannot be derived from the keys of SyncData by
// adding a suffix: eventChecksum goes with events, in the plural.
void MapFields(auto& map, const Checksum& it) {
    map("achievementChecksum", it.achievementChecksum)("allBikeChecksum", it.allBikeChecksum);
    map("characterChecksum", it.characterChecksum)("goodsChecksum", it.goodsChecksum);
    map("helmetChecksum", it.helmetChecksum)("mailBoxChecksum", it.mailBoxChecksum);
    map("missionChecksum", it.missionChecksum)("myBikeChecksum", it.myBikeChecksum);
    map("recordChecksum", it.recordChecksum)("ruleChecksum", it.ruleChecksum);
    map("timeGoodsChecksum", it.timeGoodsChecksum)("eventChecksum", it.eventChecksum);
    map("attendChecksum", it.attendChecksum);
}

void MapFields(auto& map, TermResult& it) {
    map("policy", it.policy)("privacy", it.privacy);
}

namespace Model {

void MapFields(auto& map, const PrepareReq& it) {
    map("language", it.language);
}

void MapFields(auto& map, PrepareRes& it) {
    map("key", it.key);
}

void MapFields(auto& map, const LoginReq& it) {
    map("providerType", it.providerType)("providerId", it.providerId)("loginKey", it.loginKey);
}

void MapFields(auto& map, LoginRes& it) {
    map("reqToken", it.reqToken)("nickName", it.nickName)("doJoin", it.doJoin)("tutorials", it.tutorials);
}

void MapFields(auto& map, const GuestLoginReq& it) {
    map("nickName", it.nickName)("loginKey", it.loginKey);
}

// The provider pair of LoginReq and the nickName of GuestLoginReq, with the loginKey that both of
// those send.
void MapFields(auto& map, const JoinReq& it) {
    map("providerType", it.providerType)("providerId", it.providerId)("nickName", it.nickName);
    map("loginKey", it.loginKey);
}

void MapFields(auto& map, JoinRes& it) {
    map("reqToken", it.reqToken);
}

void MapFields(auto& map, const ProviderReq& it) {
    map("providerType", it.providerType)("providerId", it.providerId);
}

// The keys of ProviderReq plus enforce. Their different order has no effect, because JSON objects
// are unordered.
void MapFields(auto& map, const EnforceProviderReq& it) {
    map("providerId", it.providerId)("providerType", it.providerType)("enforce", it.enforce);
}

void MapFields(auto& map, ProviderRes& it) {
    map("exist", it.exist)("gold", it.gold)("crank", it.crank)("bikeCount", it.bikeCount)("days", it.days);
}

} // namespace Model

namespace Model::MainModel {

void MapFields(auto& map, TimerData& it) {
    map("adDroneRemainingMinute", it.adDroneRemainingMinute)("timeBoxRemainingMinute", it.timeBoxRemainingMinute);
    map("timeBoxId", it.timeBoxId);
}

void MapFields(auto& map, MailBoxData& it) {
    map("newMail", it.newMail);
}

void MapFields(auto& map, MyBike& it) {
    map("myBikeId", it.myBikeId)("bikeId", it.bikeId)("speedPlus", it.speedPlus)("durabilityPlus", it.durabilityPlus);
    map("boosterPlus", it.boosterPlus)("reinforceGrade", it.reinforceGrade)("reinforceCrank", it.reinforceCrank);
    map("reinforceGold", it.reinforceGold)("breakUpCrank", it.breakUpCrank);
}

// The key is mybikes with a small b, unlike myBike in SyncData. JSON treats the two as different
// names, so the spelling has to stay.
void MapFields(auto& map, MyBikeData& it) {
    map("slotCount", it.slotCount)("mybikes", it.mybikes);
}

void MapFields(auto& map, GoodsData& it) {
    map("gold", it.gold)("crank", it.crank);
}

void MapFields(auto& map, BikeData& it) {
    map("bikeId", it.bikeId)("name", it.name)("speed", it.speed)("durability", it.durability)("booster", it.booster);
    map("grade", it.grade)("price", it.price)("message", it.message)("isShop", it.isShop);
}

void MapFields(auto& map, ReinforceRule& it) {
    map("A", it.A)("B", it.B)("C", it.C)("SS", it.SS)("S", it.S);
}

void MapFields(auto& map, RuleData& it) {
    map("reinforce", it.reinforce);
}

void MapFields(auto& map, Stage& it) {
    map("roadId", it.roadId)("star", it.star)("best", it.best);
}

void MapFields(auto& map, RecordData& it) {
    map("stage", it.stage);
}

void MapFields(auto& map, EventItem& it) {
    map("landing", it.landing)("url", it.url)("text", it.text)("endTime", it.endTime)("link", it.link);
}

void MapFields(auto& map, AttendContents& it) {
    map("rewardForm", it.rewardForm)("gold", it.gold)("crank", it.crank)("characterId", it.characterId);
}

void MapFields(auto& map, AttendItem& it) {
    map("contents", it.contents)("message", it.message);
}

void MapFields(auto& map, AttendReward& it) {
    map("rewards", it.rewards)("days", it.days);
}

// One overload covers the sections of different data sets: the mapper goes on from data to the
// fields of Data, so a record used as Data needs a MapFields of its own.
template <class Data>
void MapFields(auto& map, Section<Data>& it) {
    map("data", it.data)("checksum", it.checksum);
}

// Thirteen keys, as many as Checksum has. The record is read both inside BeginRes and as a result
// of its own, so a change here reaches both replies.
void MapFields(auto& map, SyncData& it) {
    map("timeGoods", it.timeGoods)("mailBox", it.mailBox)("myBike", it.myBike)("goods", it.goods);
    map("allBike", it.allBike)("rule", it.rule)("record", it.record)("mission", it.mission)("helmet", it.helmet);
    map("events", it.events)("attend", it.attend)("character", it.character)("achievement", it.achievement);
}

// The checksums go out as a nested object, not as keys beside the others: {"region": ...,
// "checksum": {"goodsChecksum": ...}}.
void MapFields(auto& map, const BeginReq& it) {
    map("region", it.region)("language", it.language)("pushToken", it.pushToken)("osType", it.osType);
    map("osVersion", it.osVersion)("appVersion", it.appVersion)("device", it.device)("checksum", it.checksum);
}

// ForceUpdatePresenter::SetData takes this record and ignores an empty message or link, so the
// server can replace either one alone.
void MapFields(auto& map, UpdateData& it) {
    map("message", it.message)("link", it.link);
}

void MapFields(auto& map, ServerCheck& it) {
    map("message", it.message);
}

void MapFields(auto& map, BeginRes& it) {
    map("currentTime", it.currentTime)("update", it.update)("serverCheck", it.serverCheck)("syncData", it.syncData);
}

} // namespace Model::MainModel

namespace Model::PlayModel {

void MapFields(auto& map, const EndStageReq& it) {
    map("roadId", it.roadId)("star", it.star)("gold", it.gold)("distance", it.distance)("record", it.record);
}

// Unlike EndStageReq this sends score and rainbow, and no star.
void MapFields(auto& map, const EndChallengeReq& it) {
    map("roadId", it.roadId)("gold", it.gold)("distance", it.distance)("record", it.record)("score", it.score);
    map("rainbow", it.rainbow);
}

void MapFields(auto& map, EndStageRes& it) {
    map("goods", it.goods);
}

void MapFields(auto& map, const CompleteMissionReq& it) {
    map("missionId", it.missionId)("message", it.message);
}

void MapFields(auto& map, const CompleteAchievement& it) {
    map("achievementId", it.achievementId);
}

void MapFields(auto& map, const CompleteTutorial& it) {
    map("tutorialId", it.tutorialId)("skip", it.skip);
}

void MapFields(auto& map, CompleteTutorialRes& it) {
    map("reward", it.reward);
}

} // namespace Model::PlayModel

namespace Model::BikeModel {

void MapFields(auto& map, const ReinforceReq& it) {
    map("myBikeId", it.myBikeId)("tutorial", it.tutorial);
}

// Here success is a field of the result, so a reply can arrive and parse well and still carry
// false. Test it apart from the success of the call.
void MapFields(auto& map, ReinforceRes& it) {
    map("success", it.success)("myBike", it.myBike)("goods", it.goods)("addChance", it.addChance);
}

void MapFields(auto& map, const BreakUpReq& it) {
    map("myBikeId", it.myBikeId);
}

void MapFields(auto& map, BreakUpRes& it) {
    map("goods", it.goods);
}

void MapFields(auto& map, const PurchaseReq& it) {
    map("bikeId", it.bikeId);
}

void MapFields(auto& map, PurchaseRes& it) {
    map("myBike", it.myBike)("goods", it.goods);
}

void MapFields(auto& map, AddSlotRes& it) {
    map("slot", it.slot)("goods", it.goods);
}

} // namespace Model::BikeModel

namespace Model::MailBoxModel {

// Shares rewardForm, gold, crank and characterId with AttendContents and adds the keys for boxes
// and bikes. OpenRes has rewardType in place of rewardForm.
void MapFields(auto& map, MailContent& it) {
    map("rewardForm", it.rewardForm)("crank", it.crank)("gold", it.gold)("characterId", it.characterId);
    map("boxType", it.boxType)("boxId", it.boxId)("bikeId", it.bikeId);
}

void MapFields(auto& map, MailItem& it) {
    map("createTime", it.createTime)("mailId", it.mailId)("sender", it.sender)("title", it.title);
    map("message", it.message)("mailType", it.mailType)("read", it.read)("contents", it.contents);
    map("infinity", it.infinity);
}

void MapFields(auto& map, const ListReq& it) {
    map("lastMailId", it.lastMailId);
}

// hasMore works with the lastMailId of ListReq: the list can be fetched in pieces, each request
// naming the mail where the last piece ended.
void MapFields(auto& map, ListRes& it) {
    map("hasMore", it.hasMore)("list", it.list);
}

void MapFields(auto& map, const ReadReq& it) {
    map("mailId", it.mailId);
}

} // namespace Model::MailBoxModel

namespace Model::ItemModel {

void MapFields(auto& map, const PlayBoxReq& it) {
    map("playBoxId", it.playBoxId);
}

void MapFields(auto& map, const TimeBoxReq& it) {
    map("timeBoxId", it.timeBoxId);
}

// Sends the same single key as MailBoxModel::ReadReq, so the JSON does not show which of the two
// was meant; the address it is sent to has to.
void MapFields(auto& map, const MailBoxReq& it) {
    map("mailId", it.mailId);
}

// StoreApi::Exchange reads its reply as this record too and takes goods from it, so changing that
// key also affects the store.
void MapFields(auto& map, OpenRes& it) {
    map("rewardType", it.rewardType)("gold", it.gold)("crank", it.crank)("goods", it.goods)("myBike", it.myBike);
    map("bikeId", it.bikeId)("characterId", it.characterId);
}

} // namespace Model::ItemModel

namespace Model::ShopModel {

// A separate type from MainModel::BikeData despite the name: it has the same keys except isShop. A
// key that changes for both has to be changed in both places.
void MapFields(auto& map, BikeData& it) {
    map("bikeId", it.bikeId)("name", it.name)("speed", it.speed)("durability", it.durability)("booster", it.booster);
    map("grade", it.grade)("price", it.price)("message", it.message);
}

void MapFields(auto& map, const ListReq& it) {
    map("gold", it.gold);
}

void MapFields(auto& map, ListRes& it) {
    map("goods", it.goods)("bikes", it.bikes);
}

} // namespace Model::ShopModel

namespace Model::StoreModel {

void MapFields(auto& map, StoreItem& it) {
    map("itemId", it.itemId)("itemType", it.itemType)("price", it.price)("title", it.title)("message", it.message);
    map("startTime", it.startTime)("endTime", it.endTime)("bikeId", it.bikeId)("deltaCrank", it.deltaCrank);
    map("deltaGold", it.deltaGold);
}

// One of three records named ListRes. The mailbox puts its entries under list, the shop under
// bikes and the store under storeItems.
void MapFields(auto& map, ListRes& it) {
    map("storeItems", it.storeItems);
}

void MapFields(auto& map, const StoreExchangeReq& it) {
    map("itemId", it.itemId);
}

} // namespace Model::StoreModel

namespace Model::SettingModel {

void MapFields(auto& map, GetRes& it) {
    map("providerTypes", it.providerTypes)("eventAlert", it.eventAlert)("nightGameAlert", it.nightGameAlert);
}

// Here key is itself a JSON name, so a setting goes out as {"key": "eventAlert", "value": ...}.
// OneField would turn eventAlert into the name instead.
void MapFields(auto& map, const SetReq& it) {
    map("key", it.key)("value", it.value);
}

} // namespace Model::SettingModel

namespace Wire {

// Maps nothing, which lets a request without fields go through Write like the others. It stands in
// Wire because the templates in Platform find an overload by argument-dependent lookup, in the
// namespace of the record.
void MapFields(auto&, const Empty&) {}

// The JSON name comes from the data: {"mailId", "7"} becomes {"mailId": "7"}, with the value
// always a string. The key is a bare pointer, so its text must live until Write returns.
void MapFields(auto& map, const OneField& it) {
    map(it.key, it.value);
}

// The request stays const all the way, so a reply record, whose MapFields takes a non-const
// reference, cannot be written by mistake.
template <class Request>
std::string Write(const Request& request) {
    return Platform::ToJsonText(Platform::WriteJson(request));
}

// Parses the text, checks its outer shape and then fills the envelope. The envelope is local, so
// an exception on the way leaves the caller with no half-filled record.
template <class Result>
Model::CodeResponse<Result> Read(std::string_view text) {
    const Platform::Json json = Platform::ParseUntrustedJson(text);
    // Texts such as [] and null are valid JSON but have no fields to look up, so they are refused
    // here.
    if (!json.is_object()) throw Platform::JsonMismatch("expected an object");
    Model::CodeResponse<Result> envelope;
    Platform::JsonFieldReader map{json};
    map("code", envelope.code)("message", envelope.message);
    // For Empty the result key is not even looked at, so a reply reads the same whether the server
    // leaves it out, sends null or sends something else.
    if constexpr (!std::same_as<Result, Empty>) map("result", envelope.result);
    return envelope;
}

// The body of Write is visible only in this file, so these lines create the code that other files
// link to. A request type not listed compiles at its caller and then fails to link. Nested records
// such as Checksum need no line.
template std::string Write(const Empty&);
template std::string Write(const OneField&);
template std::string Write(const Model::PrepareReq&);
template std::string Write(const Model::LoginReq&);
template std::string Write(const Model::GuestLoginReq&);
template std::string Write(const Model::JoinReq&);
template std::string Write(const Model::ProviderReq&);
template std::string Write(const Model::EnforceProviderReq&);
template std::string Write(const Model::MainModel::BeginReq&);
template std::string Write(const Model::PlayModel::EndStageReq&);
template std::string Write(const Model::PlayModel::EndChallengeReq&);
template std::string Write(const Model::PlayModel::CompleteMissionReq&);
template std::string Write(const Model::PlayModel::CompleteAchievement&);
template std::string Write(const Model::PlayModel::CompleteTutorial&);
template std::string Write(const Model::BikeModel::ReinforceReq&);
template std::string Write(const Model::BikeModel::BreakUpReq&);
template std::string Write(const Model::BikeModel::PurchaseReq&);
template std::string Write(const Model::MailBoxModel::ListReq&);
template std::string Write(const Model::MailBoxModel::ReadReq&);
template std::string Write(const Model::ItemModel::PlayBoxReq&);
template std::string Write(const Model::ItemModel::TimeBoxReq&);
template std::string Write(const Model::ItemModel::MailBoxReq&);
template std::string Write(const Model::ShopModel::ListReq&);
template std::string Write(const Model::StoreModel::StoreExchangeReq&);
template std::string Write(const Model::SettingModel::SetReq&);

// The same for replies. Result appears only in the return type, so callers have to name it, as in
// Read<TermResult>(text), while here the declared return type selects it.
template Model::CodeResponse<Empty> Read(std::string_view);
template Model::CodeResponse<TermResult> Read(std::string_view);
template Model::CodeResponse<Model::PrepareRes> Read(std::string_view);
template Model::CodeResponse<Model::LoginRes> Read(std::string_view);
template Model::CodeResponse<Model::JoinRes> Read(std::string_view);
template Model::CodeResponse<Model::ProviderRes> Read(std::string_view);
template Model::CodeResponse<Model::MainModel::SyncData> Read(std::string_view);
template Model::CodeResponse<Model::MainModel::BeginRes> Read(std::string_view);
template Model::CodeResponse<Model::PlayModel::EndStageRes> Read(std::string_view);
template Model::CodeResponse<Model::PlayModel::CompleteTutorialRes> Read(std::string_view);
template Model::CodeResponse<Model::BikeModel::ReinforceRes> Read(std::string_view);
template Model::CodeResponse<Model::BikeModel::BreakUpRes> Read(std::string_view);
template Model::CodeResponse<Model::BikeModel::PurchaseRes> Read(std::string_view);
template Model::CodeResponse<Model::BikeModel::AddSlotRes> Read(std::string_view);
template Model::CodeResponse<Model::MailBoxModel::ListRes> Read(std::string_view);
template Model::CodeResponse<Model::ItemModel::OpenRes> Read(std::string_view);
template Model::CodeResponse<Model::ShopModel::ListRes> Read(std::string_view);
template Model::CodeResponse<Model::StoreModel::ListRes> Read(std::string_view);
template Model::CodeResponse<Model::SettingModel::GetRes> Read(std::string_view);

} // namespace Wire
} // namespace Tessaro::Network
