/*
 * Tests shared services from the title screen, where little else can disturb them: music fades,
 * the bike's sound loops and question pop-ups. Playing gives the volumes by clip name, so a test
 * can compare the whole set of sounds at once, and a clip too many fails it as well as a wrong
 * volume. The last test needs no game and checks text functions on their own.
 */
#include "playtest/flows/FlowTest.h"

#include "foundation/CommonUtils.h"
#include "foundation/GameEventManager.h"
#include "foundation/StringUtils.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/prefs/SettingPref.h"
#include "foundation/ui/Messages.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/LocalWebView.h"
#include "platform/ui/UiInspector.h"
#include "server/startup/NickNames.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

/// On the title screen, where the managers exist and nothing else goes on.
class FoundationTest : public FlowTest {
protected:
    FoundationTest() { game.UntilVisible("TapToStart"); }

    /// The volume of each clip that is playing.
    static std::map<std::string, float> Playing() {
        // Sources that play the same clip are added up, so a clip appears once even when it fades
        // out on one source and in on another.
        std::map<std::string, float> volumes;
        for (const AudioSource* source : BikeAudioPlayer::Instance()->GetNode().GetAllInTree<AudioSource>())
            if (source->Clip() && source->IsPlaying()) volumes[source->Clip()->Name()] += source->Volume();
        return volumes;
    }

    static void SwitchMusic(bool on) {
        SettingPref::SetMusicSetting(on);
        GameEventManager::TriggerEvent(GameEvent::EnableBGM);
    }
};

TEST_F(FoundationTest, MusicCrossFadesAndASwitchDuringAFadeInIsObeyed) {
    BikeAudioPlayer& player = *BikeAudioPlayer::Instance();
    // Keeps the pedal loop out of the exact lists of clips below.
    player._enablePedalSound = false;
    player.InitMainMenu();
    game.Wait(3);
    EXPECT_THAT(Playing(), ElementsAre(Pair("MAIN", 0.5f)));

    player.SetInGameMode(MapConstants::THEME::ZEPHYROS, MapConstants::MAP_TYPE::ROAD);
    game.Wait(1);
    // One second in, both clips stand at half of the full 0.5, so a whole fade takes about two
    // seconds. The music is then switched off in the middle of it.
    EXPECT_THAT(Playing(),
                ElementsAre(Pair("MAIN", FloatNear(0.25f, 0.02f)), Pair("ZEPHYROS", FloatNear(0.25f, 0.02f))));
    SwitchMusic(false);
    game.Wait(2.2);
    EXPECT_THAT(Playing(), ElementsAre());

    // The clip that fades out is the one that fades in again; it must not be unloaded under the new source.
    SwitchMusic(true);
    // Half a fade-in is left unfinished, and the music goes off and on again with no frame in
    // between.
    game.Wait(1);
    SwitchMusic(false);
    SwitchMusic(true);
    game.Wait(3);
    EXPECT_THAT(Playing(), ElementsAre(Pair("ZEPHYROS", 0.5f)));
}

TEST_F(FoundationTest, TheBikesLoopsAreSilentDuringAPause) {
    SwitchMusic(false);
    BikeAudioPlayer& player = *BikeAudioPlayer::Instance();
    player.SetInGameMode(MapConstants::THEME::GHOST, MapConstants::MAP_TYPE::ROAD);
    player.SetSpeed(5, 10);
    player.PlayOverlay(AudioItem::BOOSTER_1);
    Use<Clock>().SetTimeScale(0);
    game.Wait(0.2);
    // Both loops are still listed, at volume 0: the pause silences them without stopping them, so
    // they can carry on afterwards.
    EXPECT_THAT(Playing(), ElementsAre(Pair("BOOSTER_1", 0), Pair("PEDAL", 0)));

    Use<Clock>().SetTimeScale(1);
    player.SetSpeed(5, 10);
    game.Wait(0.2);
    EXPECT_THAT(Playing(), ElementsAre(Pair("BOOSTER_1", 0.5f), Pair("PEDAL", 0.25f)));
}

TEST_F(FoundationTest, OnlyThePopUpsFirstClickCountsEvenWhileTimeStandsStill) {
    DisposableGroup owner;
    std::vector<std::string> answers;
    Use<Clock>().SetTimeScale(0);
    AskQuestion(
        owner, "Sure?", "ok", [&] { answers.push_back("yes"); }, "cancel", [&] { answers.push_back("no"); });
    game.Wait(1);
    // Both places are taken before the first click, since the pop-up may be gone after it.
    const Vec2 confirm = FindVisible("Confirm")->bounds.Center();
    const Vec2 cancel = FindVisible("Cancel")->bounds.Center();
    // All three clicks are queued with no frame between them, so the pop-up gets no time to close
    // before the second and third arrive.
    for (const Vec2 point : {confirm, cancel, confirm}) {
        game.Finger(TouchPhase::Began, point);
        game.Finger(TouchPhase::Ended, point);
    }
    game.Frame();
    EXPECT_THAT(answers, ElementsAre("yes"));

    Use<Clock>().SetTimeScale(1);
    game.Wait(0.2);
    ShowMessage(owner, "Done");
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Done") && !game.IsVisible("Cancel"));
}

TEST(TextTest, TimesPricesNamesAndPages) {
    // Hundredths are cut off and not rounded: 83456 ms is 83.456 s and reads 23.45. Minutes run on
    // past 59, and a negative price gets no separators.
    EXPECT_EQ(StringUtils::GetTimeString(83456), "01:23.45");
    EXPECT_EQ(StringUtils::GetTimeString(3'600'000), "60:00.00");
    EXPECT_EQ(CommonUtils::GetPriceFromNumber(1234567), "1,234,567");
    EXPECT_EQ(CommonUtils::GetPriceFromNumber(-5000), "-5000");

    using namespace Scripts::Utils;
    EXPECT_EQ(FilterNickName("a b!_ㄱ힣-😀"), "ab_ㄱ힣-");
    // The arguments are the text so far, the position and the new character. A first letter
    // becomes a capital, a later capital becomes small, and U'\0' means that the character is
    // refused.
    EXPECT_EQ(NickNameValidator::Validate(U"", 0, U'o'), U'O');
    EXPECT_EQ(NickNameValidator::Validate(U"O", 1, U'N'), U'n');
    EXPECT_EQ(NickNameValidator::Validate(U"O'Neil", 6, U'\''), U'\0');

    using Block = LocalWebView::Block;
    // The title and the text between blocks are dropped, the entity is decoded, and the line break
    // with its space shrinks to one space. A tag cut off at the end of the input still lets its
    // paragraph through.
    EXPECT_THAT(LocalWebView::ReadHtml("<title>no</title><h1 id=a>Hi</h1>no<p>a &amp;\n <b>b</b></p><p>cut<i"),
                ElementsAre(Block{true, "Hi"}, Block{false, "a & b"}, Block{false, "cut"}));
}

} // namespace
} // namespace Playtest
