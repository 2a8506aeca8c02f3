/*
 * Walks the tutorials page by page, pressing the buttons that a player would press and riding on
 * autopilot in between. Read answers a run of pages that share a button, and the ride helpers
 * steer until a node comes into view. Read and RideToPage report each page through onPage before
 * going on, so the lists of page names must keep the order in which the game shows the pages.
 * SignUpBefore has to run ahead of the first frame, because it settles which tutorials count as
 * done.
 */
#include "playtest/driver/TutorialSteps.h"

#include "foundation/prefs/TessaroPref.h"
#include "platform/core/SceneLoader.h"
#include "playtest/driver/LobbySteps.h"
#include "playtest/pilot/Autopilot.h"
#include "scenes/tutorial/TutorialScene.h"

namespace Playtest {

using namespace Tessaro;

namespace {

// RideUntil counts this in game frames and not by a wall clock, so a slow machine does not use it
// up sooner.
constexpr double LongestLegSeconds = 180;
/// Longer than any button of a tutorial ignores a second press for.
constexpr double ReadingSeconds = 0.35;

/// Turns pages, each by the same button.
void Read(Session& game, const OnPage& onPage, std::initializer_list<const char*> pages,
          const std::string& button = "Next") {
    for (const char* page : pages) {
        game.UntilVisible(button);
        game.Wait(ReadingSeconds);
        // Called while the page is still up, so that it can be looked at. An empty OnPage is
        // skipped.
        if (onPage) onPage(page);
        game.Tap(button);
    }
}

/// A player who is still being taught does not boost.
void RideToGuide(Session& game) {
    RideUntil(
        game, "the next guide", [&] { return game.IsVisible("Next"); }, false);
}

void RideToPage(Session& game, const OnPage& onPage, const std::string& node, const char* page) {
    RideUntilVisible(game, node);
    if (onPage) onPage(page);
}

} // namespace

void SignUpBefore(Session& game, Lesson lesson) {
    game.SignUpAhead(false);
    // Marks the two other tutorials as done. For Lesson::Booster the first and the third line take
    // effect and the second does not, which leaves the booster tutorial to come.
    if (lesson != Lesson::Basic) TessaroPref::SetBasicTutorial();
    if (lesson != Lesson::Booster) TessaroPref::SetTutorial();
    if (lesson != Lesson::Garage) TessaroPref::SetMyBikeTutorial();
}

void RideUntil(Session& game, const std::string& what, const std::function<bool()>& condition, bool usesBooster) {
    Autopilot pilot;
    pilot.usesBooster = usesBooster;
    // A condition that already holds costs no riding, just the release and one frame. Otherwise
    // the pilot acts before each frame, so that the frame sees its input.
    for (double seconds = 0; !condition(); seconds += Session::FrameSeconds) {
        if (seconds > LongestLegSeconds) throw std::runtime_error("Rode in vain for " + what);
        pilot.Advance(Session::FrameSeconds);
        game.Frame();
    }
    // Lets go of the controls and runs a frame for the game to notice, so that the caller's next
    // tap does not meet an input that is still held.
    pilot.Release();
    game.Frame();
}

void RideUntilVisible(Session& game, const std::string& name) {
    RideUntil(game, name, [&] { return game.IsVisible(name); });
}

void StartBasicRide(Session& game, const std::string& option, const OnPage& onPage) {
    game.UntilScene(SceneName::Tutorial);
    Read(game, onPage, {"welcome", "one-thumb", "lets-ride"});
    game.Tap(option);
    Read(game, onPage, {"chooser"}, "Choose");
    game.UntilScene(SceneName::RoadGame);
}

void FollowRideGuides(Session& game, const OnPage& onPage) {
    RideToGuide(game);
    Read(game, onPage, {"pedals", "finger-down"});
    Read(game, onPage, {"steering"}, "GotIt");
    // The guides come in two batches with a leg of riding before each. The steering page has its
    // own button, GotIt, and must be answered before this second leg can begin.
    RideToGuide(game);
    Read(game, onPage, {"drift", "charge", "ring", "swipe-up", "long-boost", "mission"});
}

void PlayBasicTutorial(Session& game, const std::string& option, const OnPage& onPage) {
    StartBasicRide(game, option, onPage);
    FollowRideGuides(game, onPage);
    RideToPage(game, onPage, "MissionStrip", "mission-under-way");
    RideToPage(game, onPage, "Cheer", "mission-met");
    game.UntilScene(SceneName::Tutorial);
    Read(game, onPage, {"completion"}, "KeepSteering");
    game.UntilScene(SceneName::Menu);
}

void FollowBoosterGuides(Session& game, const OnPage& onPage) {
    Read(game, onPage, {"wait", "offer"}, "Accept");
    Read(game, onPage, {"health", "checkpoints"});
    RideToGuide(game);
    Read(game, onPage, {"healed", "distance", "charge", "fire", "knock-away"});
    RideToPage(game, onPage, "MissionCard", "mission");
    game.UntilVisible("MissionStrip");
}

void PlayBoosterTutorial(Session& game, const OnPage& onPage) {
    FollowBoosterGuides(game, onPage);
    RideToPage(game, onPage, "MissionStrip", "mission-under-way");
    RideToPage(game, onPage, "Cheer", "mission-met");
    Read(game, onPage, {"summary", "for-real"});
}

void DeclineBoosterTutorial(Session& game, const OnPage& onPage) {
    // The first Accept answers the page ahead of the offer, just as FollowBoosterGuides answers
    // "wait" with it. Decline then turns down the offer itself.
    game.Tap("Accept");
    game.Tap("Decline");
    Read(game, onPage, {"declined"}, "Done");
}

void PlayGarageTutorial(Session& game, const OnPage& onPage) {
    Read(game, onPage, {"welcome"});
    Read(game, onPage, {"offer"}, "Accept");
    Read(game, onPage, {"grade", "speed", "durability", "booster", "enhancing"});
    Read(game, onPage, {"press-enhance"}, "Enhance");
    Read(game, onPage, {"free-enhancement"}, "StartEnhance");
    game.Tap("CloseUpgrade");
    Read(game, onPage, {"enhanced", "break-up", "for-good"});
    Read(game, onPage, {"press-ride"}, "Ride");
    Read(game, onPage, {"pressed", "gift"});
    game.UntilVisible("StartButton");
}

void DeclineGarageTutorial(Session& game, const OnPage& onPage) {
    game.Tap("Next");
    game.Tap("Decline");
    // The button that turned the offer down also closes the page that follows.
    Read(game, onPage, {"declined"}, "Decline");
}

void OpenFirstRide(Session& game) {
    constexpr int SpareIndex = 90;
    EnterLobby(game);
    // The scene has to be registered under the index before Load can open it by that index.
    Use<SceneLoader>().Register(SpareIndex, {"FirstRide", Scenes::BuildFirstRideScene});
    Use<SceneLoader>().Load(SpareIndex);
    game.UntilVisible("Intro");
}

void SlideAndHold(Session& game, double seconds) {
    const Vec2 rest = game.At(0.55f, 0.15f);
    game.Finger(TouchPhase::Began, game.At(0.5f, 0.15f));
    game.Frame();
    // The touch begins in a frame of its own and then moves 5 percent of the screen's width, from
    // 0.5 to 0.55. It is lifted where it rests, so the lift adds no movement.
    game.Finger(TouchPhase::Moved, rest);
    game.Wait(seconds);
    game.Finger(TouchPhase::Ended, rest);
    game.Frame();
}

void PlayFirstRide(Session& game, const OnPage& onPage) {
    // Waits without an autopilot, unlike RideToPage; the touches on the ride itself come from
    // SlideAndHold.
    const auto reach = [&](const std::string& node, const char* page) {
        game.UntilVisible(node);
        if (onPage) onPage(page);
    };
    Read(game, onPage, {"welcome", "one-thumb", "three-things", "hands-off", "half-speed", "top-speed", "sliding"});
    reach("TouchHere", "touch-here");
    SlideAndHold(game, 3.5);
    reach("Cheer", "drift-met");
    Read(game, onPage, {"charge", "let-go"});
    reach("Task", "booster-task");
    SlideAndHold(game, 2.5);
    reach("Cheer", "boost-met");
    Read(game, onPage, {"box"}, "OpenReward");
    game.Tap("BoxClose");
    game.UntilScene(SceneName::Menu);
}

} // namespace Playtest
