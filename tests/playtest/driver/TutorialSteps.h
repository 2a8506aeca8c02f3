// A new player's way through the three tutorials, or past them, by touch.
#pragma once

#include "playtest/driver/Session.h"

namespace Playtest {

/// Called on every page, with its name, before the page is answered.
using OnPage = std::function<void(const std::string&)>;

enum class Lesson { Basic, Booster, Garage };

/// Before the first frame: a signed-up guest who has every tutorial behind them but this one.
void SignUpBefore(Session& game, Lesson lesson);

/// The autopilot rides until the condition holds.
void RideUntil(Session& game, const std::string& what, const std::function<bool()>& condition, bool usesBooster = true);
void RideUntilVisible(Session& game, const std::string& name);

// The basic tutorial.

/// From the tutorial scene's welcome into the ride. `option` is "ChooseTap" or "ChooseSwipe".
void StartBasicRide(Session& game, const std::string& option = "ChooseTap", const OnPage& onPage = {});
/// From the start of the ride through its guides, to the start of the mission.
void FollowRideGuides(Session& game, const OnPage& onPage = {});
/// All of it, from the tutorial scene until the menu scene is open.
void PlayBasicTutorial(Session& game, const std::string& option = "ChooseTap", const OnPage& onPage = {});

// The booster tutorial, from the start of the race that it comes up in.

/// Up to the start of the mission.
void FollowBoosterGuides(Session& game, const OnPage& onPage = {});
/// All of it, until the race has been set up anew.
void PlayBoosterTutorial(Session& game, const OnPage& onPage = {});
void DeclineBoosterTutorial(Session& game, const OnPage& onPage = {});

// The garage tutorial, from the garage's first showing.

/// It ends on the main screen.
void PlayGarageTutorial(Session& game, const OnPage& onPage = {});
/// It ends in the garage.
void DeclineGarageTutorial(Session& game, const OnPage& onPage = {});

// The first ride, which the game's flow does not lead to.

/// Takes a signed-up game from the title into that scene.
void OpenFirstRide(Session& game);
/// Slides a finger a little way, keeps it down for so long, and lifts it.
void SlideAndHold(Session& game, double seconds);
/// All of it, until the menu scene is open.
void PlayFirstRide(Session& game, const OnPage& onPage = {});

} // namespace Playtest
