/*
 * Checks what the player sees and touches during a race: banner and count down, HUD, booster ring,
 * pause panel and steering. The tests act through taps, drags and the back key, and compare the
 * screen with the race state in Play() and the stored settings. Where timing matters they wait
 * until just before and just after the expected moment, so changing a duration in the game means
 * changing the waits here.
 */
#include "foundation/prefs/SettingPref.h"
#include "ingame/hud/InGamePlayViewController.h"
#include "platform/core/SceneTree.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/UiRect.h"
#include "playtest/driver/RaceSteps.h"
#include "playtest/flows/FlowTest.h"
#include "race/bike/ControlHub.h"
#include "support/EventCounter.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using GameStatus = ModelManager::GameStatus;
using Testing::EventCounter;

class RaceScreensFlow : public FlowTest {
protected:
    void Open(const std::string& mapId) {
        SignUpToRide(game, mapId, 0);
        OpenRace(game, mapId);
    }

    static InGamePlayViewController& Hud() {
        // Inactive objects are included because the HUD is hidden while the banner shows. The
        // result is dereferenced unchecked, so a race scene must be loaded.
        return *Use<SceneTree>().FindComponent<InGamePlayViewController>(Include::Inactive);
    }

    /// The number that a row of digit pictures shows.
    static int Read(const Digits& digits, DigitWriter::Size size) {
        int number = 0;
        // The row holds its lowest digit first, so it is read from the back: pictures of 7 and 4
        // in that order give 4, then 4 * 10 + 7 = 47. A picture without width is skipped, and one
        // that matches no digit adds nothing.
        for (auto image = digits.rbegin(); image != digits.rend(); ++image) {
            for (int digit = 0; digit < 10 && (*image)->GetRect().Width() > 0; ++digit) {
                if ((*image)->GetSprite() ==
                    NumberSpriteManager::GetNumberSprite(Hud()._numberImageAtlas, size, digit).sprite)
                    number = number * 10 + digit;
            }
        }
        return number;
    }

    /// The steering that a finger held on the left half gives; positive is to the left.
    float SteerByHoldingLeft() {
        game.Finger(TouchPhase::Began, game.At(0.2f, 0.4f));
        game.Wait(0.2);
        // Read while the finger is still down. The frame after the release lets the game take it
        // in, so the touch does not reach into the caller's next step.
        const float steer = Use<SceneTree>().FindComponent<ControlHub>()->TurnRatio;
        game.Finger(TouchPhase::Ended, game.At(0.2f, 0.4f));
        game.Frame();
        return steer;
    }

    static GameStatus Status() { return Hub().PlayStatus.Value(); }
};

TEST_F(RaceScreensFlow, TheCountDownStartsTheRaceOnceAfterTheBanner) {
    // Both counters exist before the race opens, so events sent while it loads are counted too.
    const EventCounter missions(GameEvent::UIGameMission);
    const EventCounter starts(GameEvent::Start);
    Open("ROAD0104");
    game.Until("the mission", [&] { return missions.Count() == 1; });
    const double briefed = Use<Clock>().Time();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Grab 7 coins"));
    EXPECT_FALSE(game.IsVisible("Hud"));

    UntilRaceRuns(game);
    // Measured from the mission event to the running race, so it covers the banner and the count
    // down.
    EXPECT_NEAR(Use<Clock>().Time() - briefed, 6.3, 0.06);
    EXPECT_TRUE(game.IsVisible("Hud"));
    // Time for a repeated start to show up in the count.
    game.Wait(4);
    EXPECT_EQ(starts.Count(), 1);
    EXPECT_FALSE(game.IsVisible("CountDown") || game.IsVisible("MissionBanner"));

    // A race without a mission skips the banner, and a second request replaces the first.
    GameEventManager::TriggerEvent(GameEvent::UICountDown);
    game.Wait(0.5);
    GameEventManager::TriggerEvent(GameEvent::UIGameMission);
    // At this point 4.4 s have passed since the first request and 3.9 s since the second. A first
    // count still alive would have started the race by now; the one start comes within the next
    // 0.2 s.
    game.Wait(3.9);
    EXPECT_EQ(starts.Count(), 1);
    game.Wait(0.2);
    EXPECT_EQ(starts.Count(), 2);
}

TEST_F(RaceScreensFlow, TheHudFollowsTheRideAndItsRingFiresTheBooster) {
    Open("ROAD0104");
    // Waits for a coin and some charge, so the coin digits have more than zero to show and the
    // ring has something to fire.
    Ride(game, {.until = [] { return Play().CollectedGold.Value() > 0 && Play().BoostTimer.Value() > 0.5f; }});
    game.Tap("BoosterRing");
    EXPECT_TRUE(game.TryUntil([] { return Play().IsBoosterOn; }, 0.5));

    EXPECT_EQ(Read(Hud()._coinCounts, DigitWriter::Size::Medium), Play().CollectedGold.Value());
    // The clock is in milliseconds and the field shows seconds within the minute: 75,000 gives 75,
    // and 75 % 60 gives 15.
    EXPECT_EQ(Read(Hud()._timeSecond, DigitWriter::Size::Small), Play().ElapsedTime.Value() / 1000 % 60);
    EXPECT_EQ(Read(Hud()._missionCounts, DigitWriter::Size::Mission), Play().IndexCount.Value().first);
    // The shown speed may trail a speed that keeps changing, so it only has to be close.
    EXPECT_NEAR(Read(Hud()._speedNumbers, DigitWriter::Size::Large), Play().Velocity.Value(), 10);
    game.UntilVisible("BoostPanel", 0.3);
}

TEST_F(RaceScreensFlow, TextsAreJudgedAtRestAndNotWhileTheirSidePanelSlides) {
    Open("ROAD0104");
    UntilRaceRuns(game);
    // The control case: text at rest that cannot shrink below size 50 and so does not fit its 200
    // by 60 box. It must be reported.
    Node& tooLong = Hud().GetNode().AddChild("TooLong");
    tooLong.Add<UiRect>().Place(Anchor::Center, {0, 0}, {200, 60});
    tooLong.Add<Label>("Championship", TextStyle{.size = 60, .minSize = 50});
    // Half off the screen as it comes in or goes out.
    const auto sliding = [] {
        return std::ranges::any_of(VisibleTexts(), [](const VisibleText& each) {
            const std::string path = each.node->Path();
            return each.overflows && (path.find("/DriftPanel/") != path.npos || path.find("/BoostPanel/") != path.npos);
        });
    };
    Ride(game, {.until = sliding});
    // The ride may have ended for another reason; without a text caught in mid-slide the next
    // check would prove nothing about sliding panels.
    ASSERT_TRUE(sliding());
    EXPECT_THAT(game.Overflows(), testing::ElementsAre(testing::EndsWith("/TooLong")));
}

TEST_F(RaceScreensFlow, TheGaugeSoundsEachStepOnceAndScalesWithTheHelmet) {
    SignUpToRide(game, "ROAD0101", 0);
    game.Server().Edit(Session::Nickname, [](LocalServer::Account& account) { account.helmets.insert("H09"); });
    TessaroPref::SetCurrentHelmet("H09");
    OpenRace(game, "ROAD0101");
    UntilRaceRuns(game);
    // A tenth more than the plain 3.5 s, so a step is 0.77 s.
    const EventCounter sounds(GameEvent::PlayEffectAudio);
    // Steps lie at 0.77, 1.54 and so on up to 3.85. So 0.75 is silent, 0.8 passes the first step
    // and 1.5 adds nothing. The jump to 3.9 crosses several steps but sounds once. Falling to -3
    // and 0 is silent and arms the steps again, so 1.1 sounds anew.
    const std::vector<std::pair<float, int>> chargesAndSounds{{0.75f, 0}, {0.8f, 1}, {1.5f, 1}, {3.9f, 2},
                                                              {-3, 2},    {0, 2},    {1.1f, 3}};
    for (const auto& [charge, count] : chargesAndSounds) {
        Play().BoostTimer.Set(charge);
        // No frame passes after the charge is set, so the sound has to be triggered by the change
        // itself.
        EXPECT_EQ(sounds.Count(), count) << "at " << charge;
    }
}

TEST_F(RaceScreensFlow, ThePausePanelChangesTheSteeringAndResumesAfterItsCount) {
    Open("ROAD0101");
    RideTo(game, 20);
    game.Tap("PauseButton");
    const auto pausedAt = Play().ElapsedTime.Value();
    game.Wait(0.5);
    const Rect slider = FindVisible("Sensitivity").value().bounds;
    // Dragging from the middle to the right edge raises the sensitivity from its stored 1 to above
    // 1.5.
    game.Drag(slider.Center(), {slider.max.x, slider.Center().y}, 0.3);
    game.Tap("SteerType");
    game.Tap("Flip");
    EXPECT_GT(Play().Sensitivity.Value(), 1.5f);
    EXPECT_EQ(SettingPref::GetSensitivity(), 1) << "stored only when the panel closes";

    game.Tap("Resume");
    game.Wait(1);
    // Back during the count must neither shorten nor restart it. The race is still paused 2.8 s
    // after Resume and runs at 3.1 s; a restarted count would last until about 4 s.
    game.Back();
    game.Wait(1.8);
    EXPECT_EQ(Status(), GameStatus::Pause);
    EXPECT_EQ(Play().ElapsedTime.Value(), pausedAt);
    game.Wait(0.3);
    EXPECT_EQ(Status(), GameStatus::Running);
    EXPECT_EQ(SettingPref::GetSensitivity(), Play().Sensitivity.Value());
    EXPECT_TRUE(game.IsVisible("TapGuide"));
    // Holding the left half normally gives a positive value. The negative one shows that the
    // settings changed in the panel reached the running race.
    EXPECT_LT(SteerByHoldingLeft(), -0.5f);
}

TEST_F(RaceScreensFlow, APauseCallsOffAResumeAndLeadsToARestartOrHome) {
    Open("ROAD0101");
    RideTo(game, 40);
    game.Back();
    game.UntilVisible("PausePanel");
    for (const bool byButton : {true, false}) {
        // With the panel open, Back begins the resume count. One second into it the race is paused
        // again, first by the button, then by a short trip to the background.
        game.Back();
        game.Wait(1);
        if (byButton) {
            game.Tap("PauseButton");
        } else {
            game.SetBackground(true);
            game.SetBackground(false);
        }
        // Longer than the resume count, so a count that was not called off would have set the race
        // running.
        game.Wait(4);
        EXPECT_EQ(Status(), GameStatus::Pause);
        EXPECT_TRUE(game.IsVisible("PausePanel"));
    }

    game.Tap("Restart");
    game.UntilVisible("MissionBanner");
    // Restart goes straight to the banner, without passing through the road's detail screen.
    EXPECT_FALSE(game.IsVisible("MapDetail") || game.IsVisible("PausePanel"));
    UntilRaceRuns(game);
    EXPECT_LT(Play().Distance.Value(), 10);

    game.Tap("PauseButton");
    game.Tap("Home");
    game.UntilScene(SceneName::Menu);
    // Home is chosen from a paused race, and the menu must still get a clock at normal speed.
    EXPECT_EQ(Use<Clock>().TimeScale(), 1);
}

} // namespace
} // namespace Playtest
