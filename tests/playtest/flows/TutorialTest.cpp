/*
 * Plays the basic, booster and garage tutorials and the first ride through simulated taps and
 * rides, and checks what they leave in the scene, the preferences and the server's account. The
 * fixture signs up an account just before a lesson and goes to where it comes up; shared step
 * functions then play it and call back on each page. Tests use that callback to press back, leave
 * the game, kill it or measure the layout at a known point. Stopped time is the sign of an open
 * page or dialog, and the controllers left in the scene tell whether a tutorial is really over.
 */
#include "foundation/prefs/SettingPref.h"
#include "foundation/ui/Messages.h"
#include "ingame/tutorial/AbsTutorialController.h"
#include "platform/animation/BodyRig.h"
#include "platform/core/Application.h"
#include "platform/core/EnumName.h"
#include "platform/core/Format.h"
#include "platform/core/SceneTree.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiInspector.h"
#include "playtest/driver/LobbySteps.h"
#include "playtest/driver/MailSteps.h"
#include "playtest/driver/RaceSteps.h"
#include "playtest/driver/SignUpSteps.h"
#include "playtest/driver/TutorialSteps.h"
#include "playtest/flows/FlowTest.h"
#include "race/bike/BikeController.h"
#include "race/bike/ControlHub.h"
#include "race/course/PathManager.h"
#include "race/missions/MissionManager.h"

namespace Playtest {
namespace {

using namespace Tessaro;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int Swipe = 0;
constexpr int Tap = 1;

float TimeScale() {
    return Use<Clock>().TimeScale();
}

// Counts the tutorials alive in the scene: none once one is over, and exactly one, not two, after
// a race is restarted.
size_t Controllers() {
    return Use<SceneTree>().FindComponents<Ui::Tutorial::AbsTutorialController>().size();
}

class TutorialTest : public FlowTest {
protected:
    explicit TutorialTest(glm::ivec2 size = {750, 1334}) : FlowTest({.size = size}) {}

    void LeaveAndComeBack(double seconds = 0.2) {
        game.SetBackground(true);
        game.Wait(seconds);
        game.SetBackground(false);
    }

    // The wait comes first, so that time which starts again after a delay is caught too.
    void ExpectFrozen() {
        game.Wait(1.2);
        EXPECT_EQ(TimeScale(), 0);
    }

    /// Time runs, and a finger reaches the bike.
    void ExpectRideGoesOn() {
        game.Wait(1.2);
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_EQ(Hub().PlayStatus.Value(), ModelManager::GameStatus::Running);
        game.Finger(TouchPhase::Began, game.At(0.5f, 0.5f));
        game.Frame();
        EXPECT_TRUE(PlayersBike()->ControlHub->IsTouched);
        // Lifted again, or the bike would stay touched in the steps that follow.
        game.Finger(TouchPhase::Ended, game.At(0.5f, 0.5f));
        game.Frame();
    }

    /// The tutorial is over for the game and the server, with a reward in the mail or without.
    void ExpectDone(const std::string& id, bool rewarded) {
        // The server's list must hold this id alone and the mail is counted from zero, so this
        // suits an account on which Prepare was called and no other tutorial was finished. All
        // three preferences must be off, not just the one for this lesson.
        game.Wait(1.2);
        EXPECT_THAT(ServerAccount().tutorials, ElementsAre(id));
        EXPECT_EQ(ServerAccount().mail.size(), rewarded ? 1u : 0u);
        EXPECT_FALSE(TessaroPref::GetBasicTutorial() || TessaroPref::GetTutorial() || TessaroPref::GetMyBikeTutorial());
        EXPECT_FALSE(Hub().IsTutorial());
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_EQ(Controllers(), 0u);
    }

    // The mail is cleared after the sign-up, so that a letter found later can only be the
    // tutorial's reward.
    void Prepare(Lesson lesson) {
        SignUpBefore(game, lesson);
        ClearMail(game);
    }

    /// From the title to where the lesson comes up.
    void GoTo(Lesson lesson) {
        // Works from the title on the account as it stands, so it can be repeated after a restart
        // without preparing again.
        switch (lesson) {
        case Lesson::Basic: return game.Tap("Start");
        case Lesson::Booster: return OpenRace(game, "ROAD0103");
        case Lesson::Garage: EnterLobby(game); return game.Tap("GarageButton");
        }
    }

    void Begin(Lesson lesson) {
        Prepare(lesson);
        GoTo(lesson);
    }
};

TEST_F(TutorialTest, ANewPlayerLearnsEverythingAndCollectsTheRewards) {
    SignUpAsGuest(game);
    PlayBasicTutorial(game);
    EXPECT_EQ(SettingPref::GetSteerType(), Tap);
    game.Tap("AttendanceClose");

    StartMap(game, "ROAD0101");
    // Two roads are ridden without a tutorial, ROAD0101 and the one after it. The last taps of the
    // second round start ROAD0103, where the booster tutorial comes up.
    for (int road = 0; road < 2; ++road) {
        Ride(game);
        EXPECT_EQ(Controllers(), 0u);
        OpenResultBox(game);
        game.Tap("Next");
        game.Tap("DetailStart");
    }
    PlayBoosterTutorial(game);
    Ride(game);
    OpenResultBox(game);
    EXPECT_GT(ServerAccount().records["ROAD0103"].star, 0);
    game.Tap("Home");

    game.Tap("GarageButton");
    // A copy, to compare with after the tutorial and the mail have changed the account.
    const LocalServer::Account before = ServerAccount();
    PlayGarageTutorial(game);
    game.Wait(0.5);
    EXPECT_TRUE(game.IsVisible("MailButton/Badge"));
    EXPECT_THAT(ServerAccount().tutorials, ElementsAre("T01", "T02", "T03"));
    EXPECT_EQ(ServerAccount().bikes.front().level, 1);
    EXPECT_EQ(ServerAccount().gold, before.gold) << "the enhancement is free";

    OpenMail(game);
    // Also a copy, so that the number of rows stays fixed while letters are read and collected.
    // The loop goes by row and relies on a letter keeping its place.
    const auto mail = ServerAccount().mail;
    int rewards = 0;
    for (size_t row = 0; row < mail.size(); ++row) {
        ReadMail(game, static_cast<int>(row));
        if (!game.Shows("You pick things up fast")) {
            game.Back();
            continue;
        }
        game.Tap("Collect");
        CloseBox(game);
        ++rewards;
    }
    EXPECT_EQ(rewards, 3);
    EXPECT_GE(ServerAccount().gold, before.gold + 500);
    EXPECT_GE(ServerAccount().crank, before.crank + 10);
    // The gold that the game shows has to follow what the server has paid out.
    EXPECT_EQ(Hub().GoodsModel.Gold.Value(), ServerAccount().gold);
}

// Every page of every tutorial.

class EveryPage : public TutorialTest, public testing::WithParamInterface<Lesson> {
protected:
    // Plays the lesson under test to its end and calls onPage at each page on the way. An
    // exception thrown by onPage leaves the lesson at that page.
    void Play(const OnPage& onPage) {
        switch (GetParam()) {
        case Lesson::Basic: return PlayBasicTutorial(game, "ChooseSwipe", onPage);
        case Lesson::Booster: return PlayBoosterTutorial(game, onPage);
        case Lesson::Garage: return PlayGarageTutorial(game, onPage);
        }
    }

    // The ids count from one and the lessons from zero: Lesson::Garage is 2 and gives T03.
    static std::string Id() { return "T0" + std::to_string(static_cast<int>(GetParam()) + 1); }

    /// Each dialog holds the ride, and each way of closing it gives the page back.
    void InterruptRide() {
        game.Back();
        game.UntilVisible("Cancel");
        ExpectFrozen();
        game.Back();
        EXPECT_FALSE(game.IsVisible("Cancel"));

        // After the background it is the tutorial's own resume dialog that must be up, even once
        // the back key has been pressed.
        LeaveAndComeBack();
        game.Back();
        ExpectFrozen();
        EXPECT_TRUE(game.Shows(TextOf("tutorialResume")));
        EXPECT_FALSE(game.IsVisible("Resume")) << "the race's own pause panel";
        game.Tap("Confirm");

        // Here the game goes to the background with the back key's dialog already open, and a
        // single Cancel must be enough to get back to the page.
        game.Back();
        LeaveAndComeBack();
        game.Tap("Cancel");
    }
};

TEST_P(EveryPage, SurvivesTheBackKeyAndTheBackground) {
    Begin(GetParam());
    Play([&](const std::string& page) {
        SCOPED_TRACE(page);
        // Outside the ride no dialog is expected, so the page only has to survive both
        // interruptions and let Play carry on.
        if (!game.IsIn(SceneName::RoadGame)) {
            game.Back();
            return LeaveAndComeBack();
        }
        // The ride is about to end by itself here. The dialog is left open on purpose, and the
        // change of scene must remove it.
        if (GetParam() == Lesson::Basic && page == "mission-met") {
            game.Back();
            game.UntilScene(SceneName::Tutorial);
            EXPECT_FALSE(game.IsVisible("Cancel")) << "the ride takes its dialog along";
            return;
        }
        InterruptRide();
        // On this page the player rides, so time must run again after the dialogs. Pages that wait
        // for a button must still be frozen.
        if (page == "mission-under-way") return ExpectRideGoesOn();
        if (game.IsVisible("Next") || game.IsVisible("Accept") || game.IsVisible("GotIt")) ExpectFrozen();
    });
    ExpectDone(Id(), true);
}

TEST_P(EveryPage, StartsOverAfterTheGameIsKilled) {
    // Thrown out of the page callback to leave the step functions at once, as a kill would, and
    // caught only by the loop below.
    struct Killed {};
    std::set<std::string> killedAt;
    Prepare(GetParam());
    for (bool finished = false; !finished;) {
        try {
            GoTo(GetParam());
            Play([&](const std::string& page) {
                // A page kills the game the first time it is seen, so each round gets one page
                // further. With pages a and b, the first round ends at a, the second at b, and the
                // third finishes.
                if (killedAt.insert(page).second) throw Killed();
            });
            finished = true;
        } catch (Killed) {
            // Nothing may reach the server before the lesson is finished, or the next start would
            // not offer it again.
            EXPECT_THAT(ServerAccount().tutorials, IsEmpty());
            game.Restart();
        }
    }
    ExpectDone(Id(), true);
    // The garage lesson enhances the bike, and the rounds that were cut short must not have added
    // levels of their own.
    EXPECT_EQ(ServerAccount().bikes.front().level, GetParam() == Lesson::Garage ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Tutorials, EveryPage, testing::Values(Lesson::Basic, Lesson::Booster, Lesson::Garage),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// The basic tutorial.

TEST_F(TutorialTest, AMissedMissionOffersAnotherRideAndCanStillBeConfirmed) {
    // Rides to the end without meeting the mission. Leaving the road's scene is taken as the
    // finish, and the panel after it must report the failure.
    const auto rideToFinish = [&] {
        RideUntil(
            game, "the finish", [&] { return !game.IsIn(SceneName::RoadGame); }, false);
        game.UntilVisible("Completion");
        EXPECT_EQ(Hub().TutorialType, TutorialStep::BasicFail);
        EXPECT_TRUE(game.Shows("try the booster"));
    };
    Begin(Lesson::Basic);
    StartBasicRide(game);
    FollowRideGuides(game);
    rideToFinish();

    // Choosing a new steering after a miss starts another ride, with the count back at 0 of 2 and
    // no button to keep the steering during it.
    game.Tap("ChangeSteering");
    game.Tap("ChooseSwipe");
    game.Tap("Choose");
    game.UntilVisible("MissionStrip");
    EXPECT_EQ(SettingPref::GetSteerType(), Swipe);
    EXPECT_THAT(game.TextOf("MissionStrip"), HasSubstr("(0/2)"));
    EXPECT_FALSE(game.IsVisible("KeepSteering"));
    FollowRideGuides(game);
    rideToFinish();

    // The mission has now been missed twice, yet keeping the steering completes the tutorial with
    // its reward.
    game.Tap("KeepSteering");
    game.UntilScene(SceneName::Menu);
    ExpectDone("T01", true);
}

TEST_F(TutorialTest, ARideAfterTheMissionHasNoGuidesAndStoresTheClosingChoice) {
    Begin(Lesson::Basic);
    StartBasicRide(game);
    FollowRideGuides(game);
    RideUntilVisible(game, "Cheer");
    // The full path picks the button in the completion panel, since the ride has a ChangeSteering
    // of its own.
    game.Tap("Completion/Row/ChangeSteering");
    game.Tap("Choose");
    game.UntilScene(SceneName::RoadGame);
    game.UntilVisible("KeepSteering");
    RideUntilVisible(game, "Chooser");

    // This time the chooser closes the tutorial, so its button carries another text and the option
    // must end up in the settings.
    game.Tap("ChooseSwipe");
    EXPECT_EQ(game.TextOf("Choose"), TextOf("tutorialCtrlFix"));
    game.Tap("Choose");
    game.UntilScene(SceneName::Menu);
    EXPECT_EQ(SettingPref::GetSteerType(), Swipe);
    ExpectDone("T01", true);
}

TEST_F(TutorialTest, ChangingTheSteeringLeavesAGuideOpenAndAFreeRideRunning) {
    const auto change = [&](const char* option) {
        game.Tap("ChangeSteering");
        game.Tap(option);
        game.Tap("Choose");
    };
    Begin(Lesson::Basic);
    StartBasicRide(game);
    FollowRideGuides(game, [&](const std::string& page) {
        if (page == "steering") {
            EXPECT_TRUE(game.Shows("slide left or right"));
        }
        // The steering is changed once with a guide open, which must stay frozen, and once more
        // after the guides, when the ride must keep running.
        if (page != "pedals") return;
        change("ChooseSwipe");
        ExpectFrozen();
    });
    EXPECT_FALSE(game.IsVisible("TapGuide"));
    change("ChooseTap");
    EXPECT_TRUE(game.IsVisible("TapGuide"));
    ExpectRideGoesOn();
}

TEST_F(TutorialTest, ABoostCountsOnlyOnceItHasLasted) {
    const auto boostAfterHolding = [&](double seconds) {
        // A drag from a point to itself is a finger held still for the given time.
        game.Drag(game.At(0.5f, 0.5f), game.At(0.5f, 0.5f), seconds);
        game.Tap("BoosterRing");
        game.Until("the boost", [] { return Play().IsBoosterOn; });
        game.Until("its end", [] { return !Play().IsBoosterOn; });
        // Leaves time for a count that arrives just after the boost has ended.
        game.Wait(0.5);
        return Hub().TutorialMissionCount.Value();
    };
    Begin(Lesson::Basic);
    StartBasicRide(game, "ChooseSwipe");
    FollowRideGuides(game);
    EXPECT_EQ(boostAfterHolding(0.6), 1) << "however long it goes on";
    // The short boost starts and ends as well, but the count stays at the one that the longer
    // boost earned.
    EXPECT_EQ(boostAfterHolding(0.1), 1);
    EXPECT_THAT(game.TextOf("MissionStrip"), HasSubstr("(1/2)"));
}

TEST_F(TutorialTest, TheBackgroundBeforeTheCountDownOpensThePauseDialog) {
    Begin(Lesson::Basic);
    StartBasicRide(game);
    game.Wait(0.5);
    LeaveAndComeBack();
    game.Tap("Confirm");
    game.Wait(1);
    EXPECT_EQ(Hub().PlayStatus.Value(), ModelManager::GameStatus::None) << "the start is still the count-down's";
    game.UntilVisible("Next");

    // Confirm resumed the ride after the background, but after the back key it quits the game. The
    // tutorial then stays due for the next start.
    game.Back();
    game.Tap("Confirm");
    EXPECT_TRUE(Use<Application>().IsQuitRequested());
    EXPECT_TRUE(TessaroPref::GetBasicTutorial());
}

// The booster tutorial.

TEST_F(TutorialTest, DecliningLetsTheRaceGoOnAndBePausedAtOnce) {
    Begin(Lesson::Booster);
    game.UntilVisible("Accept");
    game.Wait(0.5);
    game.Tap(FindVisible("Decline").value().bounds.Center());
    EXPECT_FALSE(game.IsVisible("Done")) << "not before the second page";
    DeclineBoosterTutorial(game);
    // Kept over the pause to show that declining lets the same race go on: a reloaded race would
    // have destroyed this bike and emptied the reference.
    const Ref<BikeController> bike = PlayersBike();
    game.Back();
    ExpectFrozen();
    game.Tap("Resume");
    UntilRaceRuns(game);
    ExpectDone("T02", false);
    EXPECT_TRUE(bike);
    Ride(game);
    game.UntilVisible("RoadSuccess");
}

// Riding to the finish before the mission is met still completes the tutorial, but brings neither
// a reward nor a record for the road.
TEST_F(TutorialTest, TheFinishEndsTheMissionWithoutItsReward) {
    Begin(Lesson::Booster);
    FollowBoosterGuides(game);
    RideUntil(
        game, "the finish", [&] { return game.IsVisible("Closing"); }, false);
    game.Tap("Next");
    game.Tap("Next");
    ExpectDone("T02", false);
    EXPECT_THAT(ServerAccount().records, IsEmpty());
}

TEST_F(TutorialTest, SkippingRestartsTheRace) {
    Begin(Lesson::Booster);
    FollowBoosterGuides(game);
    // Cancel must give the ride back unharmed before the second attempt goes through.
    game.Tap("Skip");
    game.Tap("Cancel");
    ExpectRideGoesOn();
    game.Tap("Skip");
    ExpectFrozen();
    game.Tap("Confirm");
    ExpectDone("T02", false);
    UntilRaceRuns(game);
    // So short a distance just after the start tells a restarted race from one that was merely
    // continued.
    EXPECT_LT(Play().Distance.Value(), 5);
    ExpectRideGoesOn();
}

TEST_F(TutorialTest, AnEarlyFailureBringsItForwardOnRoadsOnlyAndWithoutTheRoadsMission) {
    Prepare(Lesson::Booster);
    OpenRace(game, "ROAD0102");
    // An idle ride is a sure way to fail. The retry then brings the offer on ROAD0102, although it
    // otherwise waits for ROAD0103.
    Ride(game, {.idle = true});
    game.UntilVisible("RoadFailure");

    game.Tap("Retry");
    game.UntilVisible("Accept");
    EXPECT_FALSE(game.IsVisible("Mission")) << "the failed road counted boosts";
    EXPECT_EQ(MissionManager::Instance()->GetMissionId(), "");

    game.Restart();
    // The failure is remembered across restarts, but this course must not bring the tutorial,
    // while ROAD0101 after it does.
    OpenRace(game, "CROAD01");
    EXPECT_EQ(Controllers(), 0u);

    game.Restart();
    OpenRace(game, "ROAD0101");
    DeclineBoosterTutorial(game);
    ExpectDone("T02", false);
    // Once the offer is declined, the road counts as usual and its stars are recorded.
    Ride(game);
    game.UntilVisible("RoadSuccess");
    EXPECT_GT(ServerAccount().records["ROAD0101"].star, 0);
}

TEST_F(TutorialTest, ThePausePanelBeforeTheOfferLeavesNothingBehind) {
    Begin(Lesson::Booster);
    UntilRaceRuns(game);
    LeaveAndComeBack();
    game.Tap("Restart");
    UntilRaceRuns(game);
    // The restart has to replace the waiting tutorial; one left over from the first race would
    // make this two.
    EXPECT_EQ(Controllers(), 1u);

    LeaveAndComeBack();
    game.Tap("Home");
    game.UntilScene(SceneName::Menu);
    // Going home drops the tutorial's state without using it up, so it is still due next time.
    EXPECT_FALSE(Hub().IsTutorial());
    EXPECT_TRUE(TessaroPref::GetTutorial());
}

// The garage tutorial.

TEST_F(TutorialTest, DecliningTwiceLeavesAWorkingGarage) {
    Begin(Lesson::Garage);
    DeclineGarageTutorial(game);
    ExpectDone("T03", false);
    // Opens and leaves the enhancement by hand, to show that the declined tutorial blocks none of
    // the garage's buttons.
    game.Tap("Enhance");
    game.Tap("LeaveUpgrade");
    game.Back();
    game.UntilVisible("StartButton");
}

TEST_F(TutorialTest, TheFirstVisitBringsItWhileTheBoosterTutorialIsStillDue) {
    game.SignUpAhead(false);
    TessaroPref::SetBasicTutorial();
    ClearMail(game);
    GoTo(Lesson::Garage);
    DeclineGarageTutorial(game);
    // ExpectDone does not fit here, as it wants GetTutorial() to be off while the booster tutorial
    // is still to come.
    game.Wait(1.2);
    EXPECT_THAT(ServerAccount().tutorials, ElementsAre("T03"));
    EXPECT_TRUE(TessaroPref::GetTutorial());

    game.Restart();
    OpenRace(game, "ROAD0103");
    game.UntilVisible("Accept");
}

TEST_F(TutorialTest, SkippingTakesTheFreeEnhancementBack) {
    Begin(Lesson::Garage);
    game.Tap("Next");
    game.Tap("Accept");
    // Taps through the guide pages, however many there are, until the enhancement itself is on
    // offer.
    while (!game.IsVisible("Enhance")) {
        game.Wait(0.35);
        game.Tap("Next");
    }
    game.Tap("Skip");
    game.Tap("Confirm");
    ExpectDone("T03", false);
    game.Tap("Enhance");
    // Skipping takes back the free price that the tutorial had set, so a real cost must be shown.
    game.UntilVisible("GoldCost");
    EXPECT_NE(game.TextOf("GoldCost"), "0");
}

// Where the pages stand.

const Camera& MainCamera() {
    // Goes by the node's name, as the scene may hold several cameras. It throws when there is
    // none, so callers need no check.
    for (const Camera* camera : Use<SceneTree>().FindComponents<Camera>()) {
        if (camera->GetNode().Name() == "Main Camera") return *camera;
    }
    throw std::runtime_error("There is no main camera");
}

/// The rider and the bike as the camera shows them, in screen pixels: from where the wheels meet the road to the top of
/// the helmet, as wide as the rider's shoulders. The camera stands where the last frame showed it, and that frame
/// showed the bike up to a step behind where it stands.
Rect RiderOnScreen() {
    constexpr float HalfWidth = 0.25f;
    constexpr float Helmet = 0.25f;
    BikeController& bike = *PlayersBike();
    const Vec3 side = bike.GetNode().Right() * HalfWidth;
    // How far the bike moves in one physics step: at 20 metres a second and a step of 0.02
    // seconds, 0.4 metres.
    const Vec3 step = bike.MyRigidBody().Velocity * Clock::StepSeconds;
    const float ground = bike.GetNode().Position().y;
    std::vector<Vec3> corners;
    for (const Ref<Node>& wheel : {bike.FrontWheel, bike.RearWheel}) {
        // Below the wheel's centre at the height of the bike's node, which stands for the road
        // surface.
        const Vec3 contact{wheel->Position().x, ground, wheel->Position().z};
        corners.insert(corners.end(), {contact - side, contact + side});
    }
    corners.push_back(bike.BodyIK->Head->Position() + Up * Helmet);
    // Starts inside out, so that the first point sets both ends. lowest() is needed because min()
    // is the smallest positive float.
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3 corner : corners) {
        // The five corners, two at each wheel and one at the helmet, are taken where they are and
        // one step back. The box covers all ten points, whichever of the two positions the frame
        // showed.
        for (const Vec3 shown : {corner, corner - step}) {
            const Vec2 point(MainCamera().WorldToScreen(shown));
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
    }
    return box;
}

/// Metres to the right of the road's centre line.
float OffCentre(Vec3 point) {
    const auto& path = *Use<SceneTree>().FindComponent<PathManager>();
    float nearest = std::numeric_limits<float>::max();
    float side = 0;
    // Looks for the nearest unit by distance on the ground and stops at the first index without
    // one. For a point at (2, 0, 11), a centre at (0, 0, 10) and a right vector of (1, 0, 0), the
    // result is 2; to the left it would be negative. A path without units gives 0.
    for (int index = 0; const std::optional<PathUnit> unit = path.GetPathUnit(index); ++index) {
        const Vec3 offset = point - unit->CenterPosition;
        if (const float distance = glm::length(Vec2(offset.x, offset.z)); distance < nearest) {
            nearest = distance;
            side = glm::dot(offset, unit->RightVector);
        }
    }
    return side;
}

/// Keeps the farthest that the bike and the camera have strayed from the middle of the road.
class Straying : public Component {
public:
    float bike = 0;
    float camera = 0;

private:
    void OnFrame() override {
        // There may be no bike in a frame; the peaks so far are then kept.
        if (!PlayersBike()) return;
        bike = std::max(bike, std::abs(OffCentre(PlayersBike()->GetNode().Position())));
        camera = std::max(camera, std::abs(OffCentre(MainCamera().GetNode().Position())));
    }
};

/// Each page that the next button answers keeps it off the rider, on screens from the widest to the narrowest.
class CoachPages : public TutorialTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    CoachPages() : TutorialTest(GetParam()) {}

    void ExpectNextClear(const std::string& page) {
        // The first page comes up during the camera's opening sweep, which passes behind it.
        game.Wait(0.5);
        const std::optional<VisibleNode> next = FindVisible("Next");
        // A page without the button has nothing to check and is not counted.
        if (!next) return;
        ++answered;
        EXPECT_TRUE(next->bounds.Intersection(RiderOnScreen()).IsEmpty()) << "on the rider on " << page;
    }

    // The tests compare this with a fixed number, since a button that was never found would
    // otherwise pass for one that is clear of the rider.
    int answered = 0;
};

TEST_P(CoachPages, KeepTheNextButtonOffTheRiderInTheBasicRide) {
    Begin(Lesson::Basic);
    StartBasicRide(game, "ChooseSwipe");
    FollowRideGuides(game, [&](const std::string& page) { ExpectNextClear(page); });
    EXPECT_EQ(answered, 8);
}

TEST_P(CoachPages, KeepTheNextButtonOffTheRiderInTheFirstRide) {
    Prepare(Lesson::Booster);
    OpenFirstRide(game);
    PlayFirstRide(game, [&](const std::string& page) { ExpectNextClear(page); });
    EXPECT_EQ(answered, 9);
}

// Width over height is about 0.56, 0.75 and 0.43, so the second screen is the widest and the third
// the narrowest.
INSTANTIATE_TEST_SUITE_P(Tutorials, CoachPages,
                         testing::Values(glm::ivec2{750, 1334}, glm::ivec2{600, 800}, glm::ivec2{720, 1680}),
                         [](const auto& size) { return Format("{0}x{1}", size.param.x, size.param.y); });

// The first ride.

class FirstRide : public TutorialTest {
protected:
    // The ride is already open when a test's body begins.
    FirstRide() {
        Prepare(Lesson::Booster);
        OpenFirstRide(game);
    }
};

TEST_F(FirstRide, DriftsAndBoostsDownTheMiddleOfTheRoadWithTheFingerStillOrLifted) {
    // Empty until the page "sliding" creates it, so that page has to come before "boost-met",
    // where it is read.
    Ref<Straying> straying;
    PlayFirstRide(game, [&](const std::string& page) {
        // From here on the camera rides behind the bike.
        if (page == "sliding") straying = Node::Create("Straying").Add<Straying>();
        if (page != "boost-met") return;
        EXPECT_LT(straying->bike, 1) << "the bike went to the kerb";
        EXPECT_LT(straying->camera, 1) << "the camera went over the pavement";
    });
}

TEST_F(FirstRide, TeachesDriftAndBoostAndEndsWithABox) {
    const int goldBefore = ServerAccount().gold;
    PlayFirstRide(game, [&](const std::string& page) {
        if (page == "touch-here") {
            // The callback runs before the page's own step, so a drift that is too short can be
            // tried first. The page must stay, and PlayFirstRide then does it properly.
            SlideAndHold(game, 2.5);
            ExpectFrozen();
            EXPECT_TRUE(game.IsVisible("TouchHere")) << "too short a drift";
        } else if (page == "booster-task") {
            SlideAndHold(game, 1);
            game.Wait(2);
            EXPECT_TRUE(game.IsVisible("Task")) << "too short a charge";
        }
    });
    EXPECT_FALSE(TessaroPref::GetTutorial());
    EXPECT_GT(Play().Distance.Value(), 100) << "the road is built by this";
    EXPECT_GT(ServerAccount().gold, goldBefore);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(FirstRide, CanBeSkippedWhileFrozen) {
    // Four pages are tapped away, and the skip is tried on the fifth while time stands still.
    for (int page = 0; page < 4; ++page)
        game.Tap("Next");
    game.UntilVisible("Next");
    ExpectFrozen();
    game.Tap("Skip");
    game.Tap("Cancel");
    game.Tap("Skip");
    game.Tap("Confirm");
    game.UntilScene(SceneName::Menu);
    EXPECT_EQ(TimeScale(), 1) << "the ride was frozen when it was left";
    EXPECT_FALSE(TessaroPref::GetTutorial());
    // Skipping turns the tutorial off in the preferences but leaves no entry with the server.
    EXPECT_THAT(ServerAccount().tutorials, IsEmpty());
}

} // namespace
} // namespace Playtest
