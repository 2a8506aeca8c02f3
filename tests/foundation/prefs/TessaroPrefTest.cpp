/*
 * Checks the rules that the stored preferences keep between calls. The setters are static and
 * write to shared storage, so each test is a sequence in which later checks depend on earlier
 * calls.
 */
#include "foundation/prefs/TessaroPref.h"

#include "foundation/prefs/AchievementPref.h"
#include "foundation/prefs/NetworkInfoPref.h"
#include "support/StorageTest.h"

namespace {

using namespace Tessaro;
using namespace testing;

using TessaroPrefTest = Testing::StorageTest;

TEST_F(TessaroPrefTest, InitAllBringsBackANewPlayer) {
    NetworkInfoPref::SetReqToken("token");
    NetworkInfoPref::SetLoginKey("prepared");
    TessaroPref::SetBasicTutorial();
    AchievementPref::SetPurchaseBikeCount();
    // The count starts at 1, so a single call makes it 2, and the reset below brings it back to 1.
    EXPECT_EQ(AchievementPref::GetPurchaseBikeCount(), 2);

    TessaroPref::InitAll();
    EXPECT_EQ(NetworkInfoPref::GetReqToken(), std::nullopt);
    // The request token is removed by the reset, whereas the login key falls back to a fixed
    // value.
    EXPECT_EQ(NetworkInfoPref::GetLoginKey(), "qwmrtzpn");
    EXPECT_TRUE(TessaroPref::GetBasicTutorial());
    EXPECT_EQ(AchievementPref::GetPurchaseBikeCount(), 1);
}

TEST_F(TessaroPrefTest, ASignInNeedsANicknameAndAProviderEndsTheGuest) {
    TessaroPref::SetLogin(LoginType::Guest, true);
    // The guest's sign-in is stored, but does not count until there is a nickname.
    EXPECT_FALSE(TessaroPref::IsLogin());
    TessaroPref::SetNickName("Robin");
    // Neither signing out of a provider that was not in use nor signing in with `Error` disturbs
    // the guest.
    TessaroPref::SetLogin(LoginType::FB, false);
    TessaroPref::SetLogin(LoginType::Error, true);
    EXPECT_TRUE(TessaroPref::IsLogin());

    TessaroPref::SetLogin(LoginType::GameCenter, true);
    EXPECT_FALSE(TessaroPref::IsGuestLogin());
    EXPECT_TRUE(TessaroPref::IsLogin());
    TessaroPref::SetLogin(LoginType::GameCenter, false);
    // The guest does not come back once the provider that replaced it signs out.
    EXPECT_FALSE(TessaroPref::IsLogin());
}

TEST_F(TessaroPrefTest, OwnedRidersAreReplacedAndChooseOnlyAMissingRider) {
    EXPECT_THAT(TessaroPref::GetCharacters(), ElementsAre("MW", "SL"));
    // With no rider chosen yet, asking for one throws, even though two are owned.
    EXPECT_THROW(TessaroPref::GetCharacterId(), std::invalid_argument);

    TessaroPref::SetCharacters({"JH", "stranger", "MW"});
    // The unknown id is dropped, and the order is the game's, not that of the list passed in.
    EXPECT_THAT(TessaroPref::GetCharacters(), ElementsAre("MW", "JH"));
    TessaroPref::SetCharacters({"SL"});
    EXPECT_THAT(TessaroPref::GetCharacters(), ElementsAre("SL"));
    // The first replacement filled the missing choice with "JH". The second leaves it alone,
    // although "JH" is no longer owned.
    EXPECT_EQ(TessaroPref::GetCharacterId(), "JH");
}

TEST_F(TessaroPrefTest, SlotPricesRulesAndFirstClears) {
    // The price stays at 30000 from 10 slots on; 4 slots lie below the range and throw.
    for (const auto& [slots, price] : {std::pair{5, 1000}, {9, 15000}, {10, 30000}, {12, 30000}}) {
        TessaroPref::SetBikeLimit(slots);
        EXPECT_EQ(TessaroPref::GetNextInventoryGold(), price);
    }
    TessaroPref::SetBikeLimit(4);
    EXPECT_THROW(TessaroPref::GetNextInventoryGold(), std::invalid_argument);

    TessaroPref::SetReinforceRule({.S = 0.4, .SS = 0.5});
    EXPECT_EQ(TessaroPref::GetReinforceRule("SS"), 0.5);
    EXPECT_THROW(TessaroPref::GetReinforceRule("D"), std::invalid_argument);

    EXPECT_TRUE(TessaroPref::GetAndSetFirstClearChallenge("t002"));
    EXPECT_FALSE(TessaroPref::GetAndSetFirstClearChallenge("t002"));
    EXPECT_TRUE(TessaroPref::GetAndSetFirstClearChallenge("t003"));
    // A theme that is not known never counts as a first clear, not even on the first call.
    EXPECT_FALSE(TessaroPref::GetAndSetFirstClearChallenge("t009"));
}

} // namespace
