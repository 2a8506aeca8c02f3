/*
 * Moves the sections of a server reply into the model hub and the preferences and keeps each
 * section's checksum beside its data. ApplyBegin and ApplySync share ApplyAllButAchievements,
 * which gives nearly every section to Apply together with the step that stores the data and the
 * setter for its checksum. StoredChecksums reads the same checksums back, so that a request can
 * tell the server what the device holds. A section that is missing from the reply leaves its data
 * and its checksum as they were.
 */
#include "server/api/DataSets.h"

#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/ChecksumPref.h"
#include "foundation/prefs/TessaroPref.h"

#include <algorithm>
#include <limits>

namespace Tessaro::Network::DataSets {
namespace {

using namespace MainModel;
using BoxStep = FreeBoxModel::BoxType;
using Ids = ModelManager::Ids;

constexpr int SecondsPerMinute = 60;

ModelManager& Hub() {
    return *ModelManager::Instance();
}

// The timer needs the exact id "E0010" and minutes other than 0; with 0 minutes left the same id
// falls through to Free. The other three go by prefix and ignore the minutes, so "E0012" gives
// Silver whatever the time. An unknown id also ends as Free.
BoxStep BoxStepOf(std::string_view timeBoxId, int minutesLeft) {
    if (timeBoxId == "E0010" && minutesLeft != 0) return BoxStep::Timer;
    if (timeBoxId.starts_with("E0011")) return BoxStep::Bronze;
    if (timeBoxId.starts_with("E0012")) return BoxStep::Silver;
    if (timeBoxId.starts_with("E0013")) return BoxStep::Gold;
    return BoxStep::Free;
}

// Without a box id the drone time is left alone too.
void SetFreeBox(const TimerData& timers) {
    if (!timers.timeBoxId) return;
    Hub().SetFreeBoxModel(BoxStepOf(*timers.timeBoxId, timers.timeBoxRemainingMinute), timers.timeBoxRemainingMinute);
    // The largest number of minutes whose seconds still fit an int: 35791394 for a 32-bit int,
    // which makes 2147483640 seconds. The clamp has to come before the multiplication, or a huge
    // value would overflow; it also turns negative minutes into 0. 5 minutes become 300 seconds.
    constexpr int MostMinutes = std::numeric_limits<int>::max() / SecondsPerMinute;
    const int droneSeconds = std::clamp(timers.adDroneRemainingMinute, 0, MostMinutes) * SecondsPerMinute;
    Hub().DroneRemainTimes.emplace(droneSeconds);
    CDebug::Log(fmt::format("Set Drone Remain Times {}", droneSeconds));
}

void SetMailBadge(const MailBoxData& mail) {
    Hub().NewMailBox.Set(mail.newMail);
    TessaroPref::SetNewMailBox(mail.newMail);
}

// Negative balances become 0 before the casts, because -1 as an unsigned 32-bit number would be
// stored as 4294967295. The hub and the preferences get the same clamped values.
void SetGoods(const GoodsData& goods) {
    const int gold = std::max(goods.gold, 0);
    const int crank = std::max(goods.crank, 0);
    TessaroPref::SetCurrentGold(static_cast<std::uint32_t>(gold));
    TessaroPref::SetCurrentCrank(static_cast<std::uint32_t>(crank));
    Hub().GoodsModel.Crank.Set(crank);
    Hub().GoodsModel.Gold.Set(gold);
}

// The slot count is stored even when the bikes could not be. Only the result for the bikes is
// returned, and so it alone decides whether Apply stores the checksum.
bool SetGarage(const MyBikeData& garage) {
    const bool stored = Hub().InitMyBikes(garage.mybikes);
    Hub().BikeLimit.Set(garage.slotCount);
    TessaroPref::SetBikeLimit(garage.slotCount);
    return stored;
}

void SetRule(const RuleData& rule) {
    if (rule.reinforce) Hub().InitReinforceRule(*rule.reinforce);
}

/// A step that can fail returns whether it has stored its data. A section without data only changes its checksum.
template <class Data, class Step>
void Apply(const std::optional<Section<Data>>& section, void (*storeChecksum)(const std::string&), Step step) {
    if (!section) return;
    // The step's return type picks the branch at compile time. A step that returns void cannot
    // report a failure, so its checksum is stored whenever it returns.
    if constexpr (std::is_void_v<std::invoke_result_t<Step, Data>>) {
        if (section->data) step(*section->data);
    } else {
        // A step that returns false leaves here, and the old checksum stays in the preferences for
        // StoredChecksums to read. Without data the step is not called at all.
        if (section->data && !step(*section->data)) return;
    }
    storeChecksum(section->checksum);
}

/// The order counts: owned bikes are marked in the catalogue that came just before them.
void ApplyAllButAchievements(const SyncData& sets) {
    using Pref = ChecksumPref;
    Apply(sets.timeGoods, Pref::SetTimeGoodsChecksum, SetFreeBox);
    Apply(sets.mailBox, Pref::SetMailBoxChecksum, SetMailBadge);
    Apply(sets.goods, Pref::SetGoodsChecksum, SetGoods);
    Apply(sets.allBike, Pref::SetAllBikeChecksum, [](const auto& bikes) { return Hub().InitBikes(bikes); });
    Apply(sets.myBike, Pref::SetMyBikeChecksum, SetGarage);
    Apply(sets.rule, Pref::SetRuleChecksum, SetRule);
    // Records without a stage part count as stored: the test stops before InitStageRecord, and the
    // checksum is still taken over.
    Apply(sets.record, Pref::SetRecordChecksum,
          [](const RecordData& records) { return !records.stage || Hub().InitStageRecord(*records.stage); });
    Apply(sets.mission, Pref::SetMissionChecksum, [](const Ids& ids) { return Hub().InitMissionModel(ids); });
    // The hub reports a helmet section without a list itself.
    if (sets.helmet && Hub().UpdateHelmetModel(sets.helmet->data)) Pref::SetHelmetChecksum(sets.helmet->checksum);
    Apply(sets.events, Pref::SetEventChecksum, [](const auto& events) { return Hub().UpdateEventModel(events); });
    // An attendance section without its calendar still asks for the calendar to be shown: the one held already.
    if (sets.attend && !sets.attend->data) Hub().ShowAttendance = true;
    Apply(sets.attend, Pref::SetAttendChecksum, [](const auto& days) { return Hub().UpdateAttendModel(days); });
    Apply(sets.character, Pref::SetCharacterChecksum, TessaroPref::SetCharacters);
}

} // namespace

Checksum StoredChecksums() {
    // Designated initializers have to follow the order in which Checksum declares its members, so
    // a new one must go in at its declared place.
    return {.achievementChecksum = ChecksumPref::GetAchievementChecksum(),
            .allBikeChecksum = ChecksumPref::GetAllBikeChecksum(),
            .characterChecksum = ChecksumPref::GetCharacterChecksum(),
            .goodsChecksum = ChecksumPref::GetGoodsChecksum(),
            .helmetChecksum = ChecksumPref::GetHelmetChecksum(),
            .mailBoxChecksum = ChecksumPref::GetMailBoxChecksum(),
            .missionChecksum = ChecksumPref::GetMissionChecksum(),
            .myBikeChecksum = ChecksumPref::GetMyBikeChecksum(),
            .recordChecksum = ChecksumPref::GetRecordChecksum(),
            .ruleChecksum = ChecksumPref::GetRuleChecksum(),
            .timeGoodsChecksum = ChecksumPref::GetTimeGoodsChecksum(),
            .eventChecksum = ChecksumPref::GetEventChecksum(),
            .attendChecksum = ChecksumPref::GetAttendChecksum()};
}

void ApplyBegin(const SyncData& sets) {
    ApplyAllButAchievements(sets);
    // Achievements go last, when the other sections have had their turn.
    Apply(sets.achievement, ChecksumPref::SetAchievementChecksum,
          [](const Ids& ids) { return Hub().InitAchievements(ids); });
}

// The sets are taken by value because the list of riders may be replaced before they are applied.
void ApplySync(SyncData sets) {
    // Only a list that is there and empty is replaced. A section without data compares unequal to
    // an empty list, so it stays without data and just changes its checksum.
    if (sets.character && sets.character->data == Ids()) sets.character->data = Ids{"MW", "SL"};
    ApplyAllButAchievements(sets);
}

} // namespace Tessaro::Network::DataSets
