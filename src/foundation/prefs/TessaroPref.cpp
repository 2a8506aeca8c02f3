/*
 * Holds the keys, defaults and small rules behind the game's general saved state. Most accessors
 * pass straight through to one key, whose fallback answers until something has been stored. The
 * rest translate between stored values and richer ones by way of tables: rider ids to bits of one
 * integer, grades to numbers, themes to first-clear flags. The sign-in flags and the nickname
 * belong together, as IsLogin needs both. Nothing is cached here, so InitAll takes effect on the
 * next read.
 */
#include "foundation/prefs/TessaroPref.h"

#include "data/CTime.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/PrefKey.h"
#include "platform/services/SocialSignIn.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Tessaro {
namespace {

// Does two jobs: it is the slot count of a player with nothing stored, and the count at which the
// price table starts. Changing it shifts which price belongs to which slot.
constexpr int FirstBikeLimit = 5;
/// The price of the sixth slot, the seventh, and so on; the last holds for all further ones.
constexpr std::array SlotPrices{1000, 3000, 6000, 10000, 15000, 30000};
constexpr int RefreshGold = 200;
constexpr int ResetRefreshGold = 1000;

constexpr PrefKey<bool> PREF_KEY_IS_FB_LOGIN{"pref_key_is_fb_login", false};
constexpr PrefKey<bool> PREF_KEY_IS_GC_LOGIN{"pref_key_is_gc_login", false};
constexpr PrefKey<bool> PREF_KEY_IS_GUEST_LOGIN{"pref_key_is_guest_login", false};
constexpr PrefKey<std::string> PREF_KEY_NICKNAME{"pref_key_nickname"};
// Read with Find, not Get, so the empty fallback is not used and an id that was never stored comes
// back as an empty optional.
constexpr PrefKey<std::string> PREF_KEY_FB_ID{"pref_key_fb_id"};
constexpr PrefKey<std::string> PREF_KEY_GC_ID{"pref_key_gc_id"};
constexpr PrefKey<std::string> PREF_KEY_GC_NAME{"pref_key_gc_name"};
constexpr PrefKey<std::string> PREF_KEY_CURRENT_CHARACTER{"pref_key_current_character"};
// The owned riders are packed into one integer. The fallback is 1 | 2 = 3, so with nothing stored
// GetCharacters returns "MW" and "SL".
constexpr PrefKey<int> PREF_KEY_MY_CHARACTERS{"pref_key_my_characters",
                                              TessaroPref::CharacterMW | TessaroPref::CharacterSY};
constexpr PrefKey<std::string> PREF_KEY_BIKE_SELECTED_MODEL_ID{"pref_key_bike_selected_model_id"};
constexpr PrefKey<std::string> PREF_KEY_CURRENT_HELMET{"pref_key_current_helmet", "H01"};
constexpr PrefKey<std::uint32_t> PREF_KEY_CURRENT_GOLD{"pref_key_current_gold", 0};
constexpr PrefKey<std::uint32_t> PREF_KEY_CURRENT_CRANK{"pref_key_current_crank", 0};
// The lifetime totals are 64 bits wide, unlike the 32-bit gold and crank balances above.
constexpr PrefKey<std::int64_t> PREF_KEY_TOTAL_GAINED_GOLD{"pref_key_total_gained_gold", 0};
constexpr PrefKey<std::int64_t> PREF_KEY_TOTAL_DISTANCE{"pref_key_total_distance", 0};
constexpr PrefKey<int> PREF_KEY_BIKE_LIMITS{"pref_key_bike_limits", FirstBikeLimit};
constexpr PrefKey<std::int64_t> PREF_KEY_SHOP_TIMER{"pref_key_shop_timer", 0};
constexpr PrefKey<bool> PREF_KEY_NEW_MY_BIKES{"pref_key_new_my_bikes", false};
constexpr PrefKey<bool> PREF_KEY_NEW_BIKE_SHOP{"pref_key_new_bike_shop", false};
constexpr PrefKey<bool> PREF_KEY_NEW_MAIL_BOX{"pref_key_new_mail_box", false};
// For the three tutorial keys true means still due, which is why they start as true and their
// setters store false.
constexpr PrefKey<bool> PREF_KEY_BASIC_TUTORIAL{"pref_key_basic_tutorial", true};
constexpr PrefKey<bool> PREF_KEY_TUTORIAL{"pref_key_tutorial", true};
constexpr PrefKey<bool> PREF_KEY_MY_BIKE_TUTORIAL{"pref_key_my_bike_tutorial", true};
constexpr PrefKey<bool> PREF_KEY_CLEAR_FIRST_STAGE{"pref_key_clear_first_stage", false};
constexpr PrefKey<int> PREF_KEY_OPEN_CHALLENGE{"pref_key_open_challenge", 0};
constexpr PrefKey<bool> PREF_KEY_FAIL_BEFORE_1_3{"pref_key_fail_before_1_3", false};
constexpr PrefKey<int> PREF_KEY_COMPLETED_MISSION{"pref_key_completed_mission", 0};
constexpr PrefKey<int> PREF_KEY_BUFF_EXTRA_GOLD_DAY{"pref_key_buff_extra_gold_day", 0};
constexpr PrefKey<int> PREF_KEY_BUFF_EXTRA_GOLD_COUNT{"pref_key_buff_extra_gold_count", 0};
constexpr PrefKey<std::int64_t> PREF_KEY_FREE_BOX_TIME{"pref_key_free_box_time", 0};
constexpr PrefKey<int> PREF_KEY_FREE_BOX_TYPE{"pref_key_free_box_type", 0};
constexpr PrefKey<LanguagesType> PREF_KEY_CURRENT_LAN{"pref_key_current_lan", LanguagesType::kor};
constexpr PrefKey<bool> PREF_KEY_SKY_CAMERA{"pref_key_sky_camera", false};
constexpr PrefKey<int> PREF_KEY_DATABASE_VER{"pref_key_database_ver", 0};
constexpr PrefKey<int> PREF_KEY_REFRESH_GOLD{"pref_key_refresh_gold"};
constexpr PrefKey<int> PREF_KEY_LAST_REFRESH_DATE{"pref_key_last_refresh_date"};

// Ties a rider's id to the bit that marks it as owned. The bits are stored on the device, so a bit
// must keep its rider, and a new rider needs an unused power of two.
struct Character {
    std::string_view id;
    int bit;
};

// The order of the rows is the order in which GetCharacters lists the riders. The id "SL" goes
// with the bit CharacterSY.
constexpr std::array Characters{Character{"MW", TessaroPref::CharacterMW}, Character{"SL", TessaroPref::CharacterSY},
                                Character{"JH", TessaroPref::CharacterJH}};

// One row joins the three forms of a grade: its text, its field in ReinforceValues and its
// preference key. The getter searches by text and the setter goes through the fields, so both stay
// in step as long as the row is right.
struct GradeRule {
    std::string_view grade;
    // A pointer to member: it names a field without an object, and SetReinforceRule applies it to
    // the struct it is given.
    double ReinforceValues::*value;
    // Has no explicit fallback, so a grade reads as 0 until SetReinforceRule has run.
    PrefKey<double> key;
};

// A new grade needs a row here and a field in ReinforceValues; the order of the rows does not
// matter.
constexpr std::array GradeRules{
    GradeRule{"A", &ReinforceValues::A, {"pref_key_reinforce_a"}},
    GradeRule{"B", &ReinforceValues::B, {"pref_key_reinforce_b"}},
    GradeRule{"C", &ReinforceValues::C, {"pref_key_reinforce_c"}},
    GradeRule{"S", &ReinforceValues::S, {"pref_key_reinforce_s"}},
    GradeRule{"SS", &ReinforceValues::SS, {"pref_key_reinforce_ss"}},
};

// The two game modes have separate flags for the same theme, so a first clear in one does not use
// up the other.
struct ThemeFlags {
    std::string_view themeId;
    PrefKey<bool> challenge;
    PrefKey<bool> road;
};

// The flags start as true, meaning the first clear is still to come. A theme without a row is
// never reported as a first clear.
constexpr std::array FirstClearFlags{
    ThemeFlags{"t001", {"pref_key_challenge_theme1_first_clear", true}, {"pref_key_road_theme1_first_clear", true}},
    ThemeFlags{"t002", {"pref_key_challenge_theme2_first_clear", true}, {"pref_key_road_theme2_first_clear", true}},
    ThemeFlags{"t003", {"pref_key_challenge_theme3_first_clear", true}, {"pref_key_road_theme3_first_clear", true}},
};

// Reads a flag and uses it up in the same call; mode picks the challenge or the road key of the
// theme's row. For "t002" and the road flag, the first call returns true and stores false, the
// second returns false, and the challenge flag is untouched.
bool TakeFirstClear(std::string_view themeId, PrefKey<bool> ThemeFlags::*mode) {
    const auto theme = std::ranges::find(FirstClearFlags, themeId, &ThemeFlags::themeId);
    // An unknown theme leaves before the iterator is dereferenced and before anything is written.
    if (theme == FirstClearFlags.end()) return false;
    const PrefKey<bool>& flag = (*theme).*mode;
    // The old value has to be read before the write below, or the answer would be false every
    // time.
    const bool first = flag.Get();
    flag.Set(false);
    return first;
}

} // namespace

bool TessaroPref::IsFbLogin() {
    return PREF_KEY_IS_FB_LOGIN.Get();
}

bool TessaroPref::IsGameCenterLogin() {
    return PREF_KEY_IS_GC_LOGIN.Get();
}

bool TessaroPref::IsGuestLogin() {
    return PREF_KEY_IS_GUEST_LOGIN.Get();
}

std::string TessaroPref::getNickName() {
    return PREF_KEY_NICKNAME.Get();
}

void TessaroPref::SetNickName(const std::string& nickName) {
    PREF_KEY_NICKNAME.Set(nickName);
}

std::optional<std::string> TessaroPref::GetFbId() {
    return PREF_KEY_FB_ID.Find();
}

void TessaroPref::SetFbId(const std::string& id) {
    PREF_KEY_FB_ID.Set(id);
}

std::optional<std::string> TessaroPref::GetGCId() {
    return PREF_KEY_GC_ID.Find();
}

void TessaroPref::SetGcId(const std::string& id) {
    PREF_KEY_GC_ID.Set(id);
}

std::string TessaroPref::GetGcName() {
    return PREF_KEY_GC_NAME.Get();
}

void TessaroPref::SetGcName(const std::string& name) {
    PREF_KEY_GC_NAME.Set(name);
}

void TessaroPref::SetCharacterId(const std::string& id) {
    PREF_KEY_CURRENT_CHARACTER.Set(id);
}

std::string TessaroPref::GetCurrentBikeId() {
    return PREF_KEY_BIKE_SELECTED_MODEL_ID.Get();
}

void TessaroPref::SetCurrentBikeId(const std::string& myBikeId) {
    PREF_KEY_BIKE_SELECTED_MODEL_ID.Set(myBikeId);
}

std::string TessaroPref::GetCurrentHelmet() {
    return PREF_KEY_CURRENT_HELMET.Get();
}

void TessaroPref::SetCurrentHelmet(const std::string& helmetId) {
    PREF_KEY_CURRENT_HELMET.Set(helmetId);
}

std::uint32_t TessaroPref::GetCurrentGold() {
    return PREF_KEY_CURRENT_GOLD.Get();
}

void TessaroPref::SetCurrentGold(std::uint32_t gold) {
    PREF_KEY_CURRENT_GOLD.Set(gold);
}

std::uint32_t TessaroPref::GetCurrentCrank() {
    return PREF_KEY_CURRENT_CRANK.Get();
}

void TessaroPref::SetCurrentCrank(std::uint32_t crank) {
    PREF_KEY_CURRENT_CRANK.Set(crank);
}

std::int64_t TessaroPref::GetTotalGold() {
    return PREF_KEY_TOTAL_GAINED_GOLD.Get();
}

void TessaroPref::SetTotalGold(std::int64_t gold) {
    PREF_KEY_TOTAL_GAINED_GOLD.Set(gold);
}

std::int64_t TessaroPref::GetTotalDistance() {
    return PREF_KEY_TOTAL_DISTANCE.Get();
}

void TessaroPref::SetTotalDistance(std::int64_t metres) {
    PREF_KEY_TOTAL_DISTANCE.Set(metres);
}

int TessaroPref::GetBikeLimit() {
    return PREF_KEY_BIKE_LIMITS.Get();
}

void TessaroPref::SetBikeLimit(int slots) {
    PREF_KEY_BIKE_LIMITS.Set(slots);
}

std::int64_t TessaroPref::GetLastShopTimer() {
    return PREF_KEY_SHOP_TIMER.Get();
}

void TessaroPref::SetLastShopTimer(std::int64_t time) {
    PREF_KEY_SHOP_TIMER.Set(time);
}

bool TessaroPref::IsNewMyBike() {
    return PREF_KEY_NEW_MY_BIKES.Get();
}

void TessaroPref::SetNewMyBike(bool isNew) {
    PREF_KEY_NEW_MY_BIKES.Set(isNew);
}

bool TessaroPref::IsNewBikeShop() {
    return PREF_KEY_NEW_BIKE_SHOP.Get();
}

void TessaroPref::SetNewBikeShop(bool isNew) {
    PREF_KEY_NEW_BIKE_SHOP.Set(isNew);
}

bool TessaroPref::GetNewMailBox() {
    return PREF_KEY_NEW_MAIL_BOX.Get();
}

void TessaroPref::SetNewMailBox(bool isNew) {
    PREF_KEY_NEW_MAIL_BOX.Set(isNew);
}

bool TessaroPref::GetBasicTutorial() {
    return PREF_KEY_BASIC_TUTORIAL.Get();
}

void TessaroPref::SetBasicTutorial() {
    PREF_KEY_BASIC_TUTORIAL.Set(false);
}

bool TessaroPref::GetTutorial() {
    return PREF_KEY_TUTORIAL.Get();
}

void TessaroPref::SetTutorial() {
    PREF_KEY_TUTORIAL.Set(false);
}

bool TessaroPref::GetMyBikeTutorial() {
    return PREF_KEY_MY_BIKE_TUTORIAL.Get();
}

void TessaroPref::SetMyBikeTutorial() {
    PREF_KEY_MY_BIKE_TUTORIAL.Set(false);
}

bool TessaroPref::IsFirstClear() {
    return PREF_KEY_CLEAR_FIRST_STAGE.Get();
}

void TessaroPref::SetFirstClear(bool cleared) {
    PREF_KEY_CLEAR_FIRST_STAGE.Set(cleared);
}

int TessaroPref::GetChallengePopUp() {
    return PREF_KEY_OPEN_CHALLENGE.Get();
}

void TessaroPref::SetChallengePopUp() {
    // Reads the count and writes it back plus one, so the first call turns the default 0 into 1.
    // The two steps are not one atomic operation.
    PREF_KEY_OPEN_CHALLENGE.Add(1);
}

bool TessaroPref::GetFailBefore_1_3() {
    return PREF_KEY_FAIL_BEFORE_1_3.Get();
}

void TessaroPref::SetFailBefore_1_3() {
    PREF_KEY_FAIL_BEFORE_1_3.Set(true);
}

int TessaroPref::GetCompletedMission() {
    return PREF_KEY_COMPLETED_MISSION.Get();
}

void TessaroPref::SetCompletedMission(int count) {
    PREF_KEY_COMPLETED_MISSION.Set(count);
}

int TessaroPref::GetBuffExtraGoldDay() {
    return PREF_KEY_BUFF_EXTRA_GOLD_DAY.Get();
}

void TessaroPref::SetBuffExtraGoldDay(int day) {
    PREF_KEY_BUFF_EXTRA_GOLD_DAY.Set(day);
}

int TessaroPref::GetBuffExtraGoldCount() {
    return PREF_KEY_BUFF_EXTRA_GOLD_COUNT.Get();
}

void TessaroPref::SetBuffExtraGoldCount(int count) {
    PREF_KEY_BUFF_EXTRA_GOLD_COUNT.Set(count);
}

std::int64_t TessaroPref::GetLastBoxTime() {
    return PREF_KEY_FREE_BOX_TIME.Get();
}

void TessaroPref::SetLastBoxTime(std::int64_t time) {
    PREF_KEY_FREE_BOX_TIME.Set(time);
}

int TessaroPref::GetLastBoxType() {
    return PREF_KEY_FREE_BOX_TYPE.Get();
}

void TessaroPref::SetLastBoxType(int type) {
    PREF_KEY_FREE_BOX_TYPE.Set(type);
}

LanguagesType TessaroPref::GetCurrentLan() {
    return PREF_KEY_CURRENT_LAN.Get();
}

void TessaroPref::SetCurrentLan(LanguagesType language) {
    PREF_KEY_CURRENT_LAN.Set(language);
}

bool TessaroPref::GetSkyCamera() {
    return PREF_KEY_SKY_CAMERA.Get();
}

void TessaroPref::SetSkyCamera(bool on) {
    PREF_KEY_SKY_CAMERA.Set(on);
}

int TessaroPref::GetCurrentDataBaseVersion() {
    return PREF_KEY_DATABASE_VER.Get();
}

void TessaroPref::SetCurrentDataBaseVersion(int version) {
    PREF_KEY_DATABASE_VER.Set(version);
}

void TessaroPref::InitAll() {
    // Getters fall back to their defaults afterwards: the nickname is empty, so IsLogin is false,
    // and the garage is back to 5 slots. Values the caller still needs must be read before this.
    Platform::Use<Platform::Preferences>().DeleteAll();
}

bool TessaroPref::IsLogin() {
    // A sign-in flag alone is not enough: until a nickname is stored the player counts as not
    // signed in, and no token refresh is started.
    if (getNickName().empty()) return false;
    // TryUse can yield null where the service is not available, so the pointer is tested before
    // IsSignedIn is called on it.
    if (auto* social = Platform::TryUse<Platform::SocialSignIn>(); IsFbLogin() && social && social->IsSignedIn()) {
        social->RefreshToken(social, [](const auto& result) {
            CDebug::Log("Success Refresh Token : " + (result ? result->error : ""));
        });
    }
    // Decided by the stored flags alone. The refresh started above does not change the answer,
    // whatever its outcome.
    return IsFbLogin() || IsGameCenterLogin() || IsGuestLogin();
}

// Passing false clears only the flag of the given type. The Facebook and Game Center flags are
// independent, so both can be set at once.
void TessaroPref::SetLogin(LoginType type, bool value) {
    switch (type) {
    // Returns at once, so a guest sign-in leaves the provider flags as they are and skips the
    // guest reset at the end.
    case LoginType::Guest: PREF_KEY_IS_GUEST_LOGIN.Set(value); return;
    case LoginType::FB: PREF_KEY_IS_FB_LOGIN.Set(value); break;
    case LoginType::GameCenter: PREF_KEY_IS_GC_LOGIN.Set(value); break;
    // LoginType::Error describes a failed attempt and has no flag, so nothing is stored.
    default: return;
    }
    // Only a successful provider sign-in replaces the guest one; signing out of a provider must
    // not touch the guest flag.
    if (value) PREF_KEY_IS_GUEST_LOGIN.Set(false);
}

std::string TessaroPref::GetCharacterId() {
    std::string id = PREF_KEY_CURRENT_CHARACTER.Get();
    // Throwing keeps an empty id from being passed on as if it were a rider. SetCharacterId, or
    // SetCharacters with a non-empty list, has to run first.
    if (id.empty()) throw std::invalid_argument("Cannot find current character");
    return id;
}

std::vector<std::string> TessaroPref::GetCharacters() {
    const int owned = PREF_KEY_MY_CHARACTERS.Get();
    std::vector<std::string> ids;
    // Tests each rider's bit in table order. A stored 5 is 1 + 4 and gives "MW" and "JH".
    for (const Character& character : Characters)
        if (owned & character.bit) ids.emplace_back(character.id);
    return ids;
}

void TessaroPref::SetCharacters(const std::vector<std::string>& ids) {
    int owned = 0;
    // Goes through the table rather than the list, so duplicate ids set their bit once and ids
    // without a row add nothing. The list "JH", "MW" gives 4 | 1 = 5.
    for (const Character& character : Characters)
        if (std::ranges::count(ids, character.id) > 0) owned |= character.bit;
    PREF_KEY_MY_CHARACTERS.Set(owned);
    // Here the caller's order counts, not the table's: with "JH", "MW" and no rider chosen, "JH"
    // is selected. The check for an empty list must come first because front() needs an element,
    // and a rider already chosen is kept.
    if (!ids.empty() && PREF_KEY_CURRENT_CHARACTER.Get().empty()) SetCharacterId(ids.front());
}

int TessaroPref::GetNextInventoryGold() {
    const int limit = GetBikeLimit();
    // Must precede the lookup: the subtraction below would go negative and turn into a huge
    // size_t, which the clamp would quietly price as the last slot.
    if (limit < FirstBikeLimit) throw std::invalid_argument("current Limit : " + std::to_string(limit));
    // The index is the number of slots beyond the first 5, capped at the last entry. With 5 slots
    // the next costs 1000, with 7 it costs 6000, and from 10 on it stays at 30000.
    return SlotPrices[std::min<size_t>(limit - FirstBikeLimit, SlotPrices.size() - 1)];
}

double TessaroPref::GetReinforceRule(std::string_view grade) {
    // Compares the whole text and respects case, so "S" and "SS" are different rows and "a" is not
    // found.
    const auto rule = std::ranges::find(GradeRules, grade, &GradeRule::grade);
    if (rule == GradeRules.end()) throw std::invalid_argument(std::string(grade) + " not supported argument");
    return rule->key.Get();
}

void TessaroPref::SetReinforceRule(const ReinforceValues& rule) {
    // Writes all the grades in one pass. A field the caller left alone is stored as 0, replacing
    // the earlier value, so pass a fully filled struct.
    for (const GradeRule& grade : GradeRules)
        grade.key.Set(rule.*grade.value);
}

int TessaroPref::GetRefreshGold() {
    return RefreshGold;
}

void TessaroPref::UpdateRefreshGold(bool reset) {
    if (reset) return PREF_KEY_REFRESH_GOLD.Set(ResetRefreshGold);
    CDebug::Log("Current refresh gold : " + std::to_string(RefreshGold));
    PREF_KEY_REFRESH_GOLD.Set(2 * RefreshGold);
    PREF_KEY_LAST_REFRESH_DATE.Set(CTime::Instance().GetCurrentDay());
}

bool TessaroPref::GetAndSetFirstClearChallenge(std::string_view themeId) {
    return TakeFirstClear(themeId, &ThemeFlags::challenge);
}

bool TessaroPref::GetAndSetFirstClearRoad(std::string_view themeId) {
    return TakeFirstClear(themeId, &ThemeFlags::road);
}

} // namespace Tessaro
