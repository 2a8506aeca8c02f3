/*
 * Keeps one checksum string per data set in the stored preferences, each behind a key of its own.
 * A getter and its setter go through the same key, and this class caches nothing, so the
 * preferences are the only state they share. A key with no stored value reads as an empty string,
 * the same as one that was emptied. ClearChecksum relies on that: it resets the whole group by
 * writing empty strings and leaves other preferences alone.
 */
#include "foundation/prefs/ChecksumPref.h"

#include "foundation/prefs/PrefKey.h"

namespace Tessaro::Model::Pref {
namespace {

// The literal is the name in storage and must keep its exact spelling: under any other name a
// value saved earlier would no longer be found and the getter would return an empty string. No
// fallback is given, so it is the empty string.
constexpr PrefKey<std::string> PREF_KEY_MISSION_CHECKSUM{"pref_key_mission_checkusm"};
constexpr PrefKey<std::string> PREF_KEY_GOODS_CHECKSUM{"pref_key_goods_checksum"};
constexpr PrefKey<std::string> PREF_KEY_RULE_CHECKSUM{"pref_key_rule_checksum"};
constexpr PrefKey<std::string> PREF_KEY_TIME_GOODS_CHECKSUM{"pref_key_time_goods_checksum"};
constexpr PrefKey<std::string> PREF_KEY_ALL_BIKE_CHECKSUM{"pref_key_all_bike_checksum"};
constexpr PrefKey<std::string> PREF_KEY_MY_BIKE_CHECKSUM{"pref_key_my_bike_checksum"};
constexpr PrefKey<std::string> PREF_KEY_EVENT_CHECKSUM{"pref_key_event_checksum"};
constexpr PrefKey<std::string> PREF_KEY_MAIL_BOX_CHECKSUM{"pref_key_mail_box_checksum"};
// As with the mission key, the spelling of the literal is part of the stored data and stays as it
// is even if the constant is renamed.
constexpr PrefKey<std::string> PREF_KEY_RECORD_CHECKSUM{"pref_key_record_checkusm"};
constexpr PrefKey<std::string> PREF_KEY_HELMET_CHECKSUM{"pref_key_helmet_checksum"};
constexpr PrefKey<std::string> PREF_KEY_ATTEND_CHECKSUM{"pref_key_attend_checksum"};
constexpr PrefKey<std::string> PREF_KEY_CHARACTER_CHECKSUM{"pref_key_character_checksum"};
constexpr PrefKey<std::string> PREF_KEY_ACHIEVEMENT_CHECKSUM{"pref_key_achievement_checksum"};

} // namespace

std::string ChecksumPref::GetMissionChecksum() {
    // Get turns an absent value into an empty string, so a caller cannot tell "not stored" from
    // "stored empty".
    return PREF_KEY_MISSION_CHECKSUM.Get();
}

void ChecksumPref::SetMissionChecksum(const std::string& checksum) {
    // Replaces the earlier checksum without comparing the two; passing an empty string has the
    // same effect as clearing this one entry.
    PREF_KEY_MISSION_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetGoodsChecksum() {
    return PREF_KEY_GOODS_CHECKSUM.Get();
}

void ChecksumPref::SetGoodsChecksum(const std::string& checksum) {
    PREF_KEY_GOODS_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetRuleChecksum() {
    return PREF_KEY_RULE_CHECKSUM.Get();
}

void ChecksumPref::SetRuleChecksum(const std::string& checksum) {
    PREF_KEY_RULE_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetTimeGoodsChecksum() {
    return PREF_KEY_TIME_GOODS_CHECKSUM.Get();
}

void ChecksumPref::SetTimeGoodsChecksum(const std::string& checksum) {
    PREF_KEY_TIME_GOODS_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetAllBikeChecksum() {
    return PREF_KEY_ALL_BIKE_CHECKSUM.Get();
}

void ChecksumPref::SetAllBikeChecksum(const std::string& checksum) {
    PREF_KEY_ALL_BIKE_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetMyBikeChecksum() {
    return PREF_KEY_MY_BIKE_CHECKSUM.Get();
}

void ChecksumPref::SetMyBikeChecksum(const std::string& checksum) {
    PREF_KEY_MY_BIKE_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetEventChecksum() {
    return PREF_KEY_EVENT_CHECKSUM.Get();
}

void ChecksumPref::SetEventChecksum(const std::string& checksum) {
    PREF_KEY_EVENT_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetMailBoxChecksum() {
    return PREF_KEY_MAIL_BOX_CHECKSUM.Get();
}

void ChecksumPref::SetMailBoxChecksum(const std::string& checksum) {
    PREF_KEY_MAIL_BOX_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetRecordChecksum() {
    return PREF_KEY_RECORD_CHECKSUM.Get();
}

void ChecksumPref::SetRecordChecksum(const std::string& checksum) {
    PREF_KEY_RECORD_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetHelmetChecksum() {
    return PREF_KEY_HELMET_CHECKSUM.Get();
}

void ChecksumPref::SetHelmetChecksum(const std::string& checksum) {
    PREF_KEY_HELMET_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetAttendChecksum() {
    return PREF_KEY_ATTEND_CHECKSUM.Get();
}

void ChecksumPref::SetAttendChecksum(const std::string& checksum) {
    PREF_KEY_ATTEND_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetCharacterChecksum() {
    return PREF_KEY_CHARACTER_CHECKSUM.Get();
}

void ChecksumPref::SetCharacterChecksum(const std::string& checksum) {
    PREF_KEY_CHARACTER_CHECKSUM.Set(checksum);
}

std::string ChecksumPref::GetAchievementChecksum() {
    return PREF_KEY_ACHIEVEMENT_CHECKSUM.Get();
}

void ChecksumPref::SetAchievementChecksum(const std::string& checksum) {
    PREF_KEY_ACHIEVEMENT_CHECKSUM.Set(checksum);
}

// Walks a hand-written list of the keys above, so a new checksum key has to be added here as well
// or its data set would keep its old checksum after a clear.
void ChecksumPref::ClearChecksum() {
    // The braces form an initializer list, which works because the keys all have the one type
    // PrefKey<std::string>. Entries that already read as empty are skipped to save a write: with
    // only the goods and mail box checksums filled, two writes happen.
    for (const auto& key :
         {PREF_KEY_MISSION_CHECKSUM, PREF_KEY_GOODS_CHECKSUM, PREF_KEY_RULE_CHECKSUM, PREF_KEY_TIME_GOODS_CHECKSUM,
          PREF_KEY_ALL_BIKE_CHECKSUM, PREF_KEY_MY_BIKE_CHECKSUM, PREF_KEY_EVENT_CHECKSUM, PREF_KEY_MAIL_BOX_CHECKSUM,
          PREF_KEY_RECORD_CHECKSUM, PREF_KEY_HELMET_CHECKSUM, PREF_KEY_ATTEND_CHECKSUM, PREF_KEY_CHARACTER_CHECKSUM,
          PREF_KEY_ACHIEVEMENT_CHECKSUM})
        if (!key.Get().empty()) key.Set("");
}

} // namespace Tessaro::Model::Pref
