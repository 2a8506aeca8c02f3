#pragma once

#include "foundation/prefs/LanguagesType.h"
#include "foundation/prefs/LoginType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessaro {

/// The enhancement rule's value for each bike grade.
struct ReinforceValues {
    double A = 0, B = 0, C = 0, S = 0, SS = 0;
};

/// The general state that the game keeps between runs. Like its four siblings in this folder it has one getter, which
/// holds the default, and one setter per key; no other code touches a key. Main thread only.
class TessaroPref {
public:
    // The bits of the set of owned riders.
    static constexpr int CharacterMW = 1;
    static constexpr int CharacterSY = 2;
    static constexpr int CharacterJH = 4;

    /// Deletes every stored preference, those of the other four classes too.
    static void InitAll();

    // The account.

    /// Whether a sign-in is stored.
    static bool IsLogin();
    /// Signing in with a provider ends the guest sign-in.
    static void SetLogin(LoginType type, bool value);
    static bool IsFbLogin();
    static bool IsGameCenterLogin();
    static bool IsGuestLogin();
    /// Empty until the player has signed up.
    static std::string getNickName();
    static void SetNickName(const std::string& nickName);
    static std::optional<std::string> GetFbId();
    static void SetFbId(const std::string& id);
    static std::optional<std::string> GetGCId();
    static void SetGcId(const std::string& id);
    static std::string GetGcName();
    static void SetGcName(const std::string& name);

    // What the player owns.

    /// The rider in use. Throws `std::invalid_argument` while none is chosen.
    static std::string GetCharacterId();
    static void SetCharacterId(const std::string& id);
    /// The owned riders, in the order "MW", "SL", "JH".
    static std::vector<std::string> GetCharacters();
    /// Replaces the owned riders; the first becomes the rider in use when none is chosen.
    static void SetCharacters(const std::vector<std::string>& ids);
    /// The owned bike in use; the text before the first "-" is its catalogue id.
    static std::string GetCurrentBikeId();
    static void SetCurrentBikeId(const std::string& myBikeId);
    static std::string GetCurrentHelmet();
    static void SetCurrentHelmet(const std::string& helmetId);
    static std::uint32_t GetCurrentGold();
    static void SetCurrentGold(std::uint32_t gold);
    static std::uint32_t GetCurrentCrank();
    static void SetCurrentCrank(std::uint32_t crank);
    static std::int64_t GetTotalGold();
    static void SetTotalGold(std::int64_t gold);
    static std::int64_t GetTotalDistance();
    static void SetTotalDistance(std::int64_t metres);

    // The garage and the shop.

    /// The number of garage slots.
    static int GetBikeLimit();
    static void SetBikeLimit(int slots);
    /// The gold price of one more slot. Throws `std::invalid_argument` with fewer slots than a new player has.
    static int GetNextInventoryGold();
    /// Throws `std::invalid_argument` for a grade other than "A", "B", "C", "S" and "SS".
    static double GetReinforceRule(std::string_view grade);
    static void SetReinforceRule(const ReinforceValues& rule);
    /// When the shop's offer was last refreshed, in milliseconds of server time; 0 when no period runs.
    static std::int64_t GetLastShopTimer();
    static void SetLastShopTimer(std::int64_t time);
    /// The gold price of a paid refresh of the shop's offer.
    static int GetRefreshGold();
    static void UpdateRefreshGold(bool reset);

    // The lobby's badges.

    static bool IsNewMyBike();
    static void SetNewMyBike(bool isNew);
    static bool IsNewBikeShop();
    static void SetNewBikeShop(bool isNew);
    static bool GetNewMailBox();
    static void SetNewMailBox(bool isNew);

    // The tutorials: each getter tells whether it is still due, each setter marks it done.

    static bool GetBasicTutorial();
    static void SetBasicTutorial();
    /// The booster tutorial.
    static bool GetTutorial();
    static void SetTutorial();
    static bool GetMyBikeTutorial();
    static void SetMyBikeTutorial();

    // Progress.

    /// True the first time it is asked for a theme, false ever after and for an unknown theme.
    static bool GetAndSetFirstClearChallenge(std::string_view themeId);
    static bool GetAndSetFirstClearRoad(std::string_view themeId);
    static bool IsFirstClear();
    static void SetFirstClear(bool cleared);
    /// How often the player followed the new-challenge pop-up; the setter adds 1.
    static int GetChallengePopUp();
    static void SetChallengePopUp();
    /// The third road was failed once.
    static bool GetFailBefore_1_3();
    static void SetFailBefore_1_3();
    static int GetCompletedMission();
    static void SetCompletedMission(int count);

    // Daily and timed rewards.

    static int GetBuffExtraGoldDay();
    static void SetBuffExtraGoldDay(int day);
    static int GetBuffExtraGoldCount();
    static void SetBuffExtraGoldCount(int count);
    static std::int64_t GetLastBoxTime();
    static void SetLastBoxTime(std::int64_t time);
    static int GetLastBoxType();
    static void SetLastBoxType(int type);

    // This device.

    static LanguagesType GetCurrentLan();
    static void SetCurrentLan(LanguagesType language);
    /// The race is seen from above.
    static bool GetSkyCamera();
    static void SetSkyCamera(bool on);
    /// The schema version of the local database; 0 before it is set up.
    static int GetCurrentDataBaseVersion();
    static void SetCurrentDataBaseVersion(int version);
};

} // namespace Tessaro
