#include "playtest/monkey/Monkey.h"

#include "app/LocalServerHost.h"
#include "lobby/stage/MapComponent.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/UiSystem.h"
#include "playtest/driver/RaceSteps.h"
#include "playtest/monkey/Agreement.h"
#include "playtest/pilot/Autopilot.h"
#include "playtest/pilot/Ride.h"

namespace Playtest {

using Tessaro::SceneName;

namespace {

constexpr float FaultRate = 0.25f;
constexpr int WayHomeTries = 500;
/// The chance, at each deed, of turning from rummaging to racing or back.
constexpr float MoodSwing = 0.015f;
/// Seconds; enough for the first roads.
constexpr float LongestRide = 60;
constexpr int SecondFinger = 1;

/// Lines that the game writes at error level in the ordinary course of things.
constexpr std::string_view OrdinaryLines[] = {
    "Cannot login gameCenter", "Cancelled Response", "[user/", "EXCHANGE : ", "Duplicate request", NextCrewLine};
/// The files that report a request that failed.
constexpr std::string_view FailureReporters[] = {"Api.cpp", "Reply.h", "AchievementManager.cpp",
                                                 "SplashSignUpController.cpp"};
/// The garage writes this when it replaces a bike that was broken up although no reply said so.
constexpr std::string_view MissedBreakUp = "Cannot find my bike";
/// What a player who wants out looks for in a control's name.
constexpr std::string_view WaysOut[] = {"Home", "Close", "Back", "Skip", "Pause", "Confirm", "Next", "Ignore", "Guest"};
/// And one who wants to race.
constexpr std::string_view WaysOn[] = {"Start", "ROAD",   "Resume", "Next",  "Retry", "ResultBox",
                                       "Close", "Cancel", "Choose", "GotIt", "Accept"};
constexpr const char* ResultScreens[] = {"RoadSuccess", "RoadFailure", "ChallengeResult"};

bool ContainsAny(std::string_view text, std::span<const std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != text.npos; });
}

bool IsOpenRoad(const Node& node) {
    if (!node.Get<Tessaro::MapComponent>()) return false;
    for (const auto& [id, theme] : Tessaro::Hub().StageModel.Stages)
        for (const auto& map : theme->Maps)
            if (map->MapId == node.Name()) return !map->Locked.Value();
    return false;
}

/// The controls, and the open roads' tiles, whose touches their pager sorts out.
std::vector<VisibleNode> Tappables() {
    std::vector<VisibleNode> tappables = ReachableControls();
    for (const VisibleNode& visible : VisibleNodes())
        if (IsOpenRoad(*visible.node) && IsReachable(visible)) tappables.push_back(visible);
    return tappables;
}

bool IsHome() {
    return std::ranges::any_of(ReachableControls(), [](const VisibleNode& control) {
        return control.node->Path().find("/MainScreen/") != std::string::npos;
    });
}

} // namespace

Monkey::Monkey(Session& game, Testing::ErrorLog& errors, MonkeyOptions options)
    : _game(game), _errors(errors), _options(options), _chance(options.seed) {
    if (!options.faults) return;
    _link = std::make_unique<FaultyLink>(options.seed);
    _link->Intercept();
}

void Monkey::Act() {
    if (_link) _link->SetFaultRate(FaultRate);
    if (_chance.Chance(MoodSwing)) _wantsToRace = !_wantsToRace;

    if (_chance.Chance(_wantsToRace ? 0.12f : 0.25f)) {
        Misbehave();
    } else if (IsRiding() && _chance.Chance(_wantsToRace ? 0.9f : 0.6f)) {
        Ride(_chance.Chance(0.4f) ? LongestRide : _chance.Range(0.5f, 5.0f));
    } else if (!TapControl(_wantsToRace && _chance.Chance(0.8f) ? Words(WaysOn) : Words())) {
        TapAnywhere();
    }
    // Mostly hasty, so that deeds fall into the middle of transitions.
    _game.Wait(_chance.Chance(0.7f) ? _chance.Range(0.0f, 0.3f) : _chance.Range(0.3f, 1.2f));
    TidyUp();
}

bool Monkey::FindWayHome() {
    MendNetwork();
    for (int attempt = 0; attempt < WayHomeTries; ++attempt) {
        if (IsHome() && MainScreenAnswers()) {
            CompareWithServer();
            return true;
        }
        // The first tutorial has to be ridden; there, the back key only offers to quit.
        const bool inTutorial = Tessaro::ModelManager::InstanceExists() && Tessaro::Hub().IsTutorial();
        if (inTutorial && IsRiding()) {
            Ride(LongestRide);
        } else if (_chance.Chance(inTutorial ? 0.02f : 0.25f)) {
            _game.Back();
        } else if (!TapControl(_chance.Chance(0.7f) ? Words(WaysOut) : Words())) {
            TapAnywhere();
        }
        _game.Wait(0.6);
        TidyUp();
    }
    Log::Warning(
        Format("Stuck at {0:0} s, at time scale {1}, on\n{2}", Seconds(), Use<Clock>().TimeScale(), _game.Dump()));
    Restart();
    return false;
}

/// A main screen that shows but leads nowhere is no better than none.
bool Monkey::MainScreenAnswers() {
    _game.Wait(1);
    const auto start = FindVisible("StartButton");
    if (!start || !IsReachable(*start) || Use<Clock>().TimeScale() != 1) return false;
    _game.Tap(start->bounds.Center());
    return _game.TryUntil([this] { return _game.IsVisible("StageScreen"); }, 1);
}

/// After a lost reply the two may differ, but only until the next start.
void Monkey::CompareWithServer() {
    if (_link && DifferenceFromServer(_game)) {
        Restart();
        _game.Tap("Start");
        _game.UntilScene(SceneName::Menu);
    }
    if (const auto difference = DifferenceFromServer(_game))
        Log::Error(Format("At {0:0} s: {1}", Seconds(), *difference));
}

void Monkey::Misbehave() {
    const float deed = _chance.Value();
    if (deed < 0.25f) return _game.Back();
    if (deed < 0.30f) return VisitBackground();
    if (deed < 0.50f) return DragAnywhere();
    if (deed < 0.70f) return DoTwoThingsAtOnce();
    if (deed < 0.71f) return Restart();
    if (deed < 0.88f && _link) return DisturbNetwork();
    TapAnywhere();
}

/// The less often a control has been tapped, the likelier it is; that is what leads into every corner.
std::optional<Vec2> Monkey::ChooseControl(Words preferred) {
    std::vector<VisibleNode> controls = Tappables();
    std::set<std::string> names;
    for (const VisibleNode& control : controls)
        names.insert(control.node->Name());
    if (!names.empty()) _screens.insert(std::move(names));

    std::erase_if(controls, [this](const VisibleNode& control) { return IsForbidden(control.bounds.Center()); });
    const auto isPreferred = [&](const VisibleNode& control) { return ContainsAny(control.node->Name(), preferred); };
    if (std::ranges::any_of(controls, isPreferred)) std::erase_if(controls, std::not_fn(isPreferred));
    if (controls.empty()) return std::nullopt;

    std::multimap<float, VisibleNode> byWear;
    for (const VisibleNode& control : controls) {
        const auto taps = _tapsByPath.find(control.node->Path());
        byWear.emplace(_chance.Value() * (taps == _tapsByPath.end() ? 1.0f : 1.0f + 2.0f * taps->second), control);
    }
    const VisibleNode& chosen = byWear.begin()->second;
    ++_tapsByPath[chosen.node->Path()];
    ++_touches;
    Log::Info(Format("At {0:0.00} s the monkey taps {1}", Seconds(), chosen.node->Path()));
    return chosen.bounds.Center();
}

bool Monkey::TapControl(Words preferred) {
    const auto point = ChooseControl(preferred);
    if (!point) return false;
    _game.Tap(*point);
    if (!Use<Input>().IsTyping()) return true;
    // Without erasing, a full field would keep a name that is taken for good.
    for (int erased = _chance.Range(0, 6); erased > 0; --erased)
        _game.Press(Key::Backspace);
    _game.Type(Format("M{0}", _chance.Range(0, 1000)));
    return true;
}

/// Lets go of a control in the very frame in which a second finger, or the back key, does something else.
void Monkey::DoTwoThingsAtOnce() {
    const auto first = ChooseControl({});
    if (!first) return;
    const auto second = _chance.Chance(0.5f) ? ChooseControl({}) : std::nullopt;
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        _game.Frame();
        _game.Finger(phase, *first);
        if (second) Use<Input>().Post(TouchEvent{phase, *second, SecondFinger});
    }
    second ? _game.Frame() : _game.Back();
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    if (IsForbidden(point)) return;
    ++_touches;
    _game.Tap(point);
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    if (IsForbidden(from)) return;
    ++_touches;
    _game.Drag(from, AnyPoint(), _chance.Range(0.05f, 0.8f));
}

bool Monkey::IsRiding() const {
    return !_game.IsIn(SceneName::Menu) && !_game.IsIn(SceneName::Splash) && Use<Clock>().TimeScale() > 0 &&
           PlayersBike() && Tessaro::Hub().PlayStatus.Value() == Tessaro::ModelManager::GameStatus::Running;
}

/// Now and then with its hands off, which is the quick way to a failure or to the end of a challenge.
void Monkey::Ride(double seconds) {
    Autopilot pilot;
    const bool handsOff = _chance.Chance(_game.IsIn(SceneName::ChallengeGame) ? 0.7f : 0.2f);
    for (double ridden = 0; ridden < seconds && IsRiding(); ridden += Session::FrameSeconds) {
        if (!handsOff) pilot.Advance(Session::FrameSeconds);
        _game.Frame();
    }
    pilot.Release();
    ++_touches;
}

void Monkey::VisitBackground() {
    _game.SetBackground(true);
    _game.Wait(_chance.Range(0.0f, 4.0f));
    _game.SetBackground(false);
}

void Monkey::DisturbNetwork() {
    MendNetwork();
    switch (_chance.Range(0, 6)) {
    case 0: return _game.SetOnline(false);
    case 1: _game.Frame(); return Use<Tessaro::LocalServerHost>().Restart();
    case 2:
        // Replies stay away while the game's time goes on, until the next disturbance.
        _game.AwaitsReplies = false;
        return _link->SetHolding(true);
    }
}

void Monkey::MendNetwork() {
    if (!_link) return;
    _link->SetFaultRate(0);
    _link->SetHolding(false);
    _game.AwaitsReplies = true;
    _game.SetOnline(true);
}

void Monkey::Restart() {
    MendNetwork();
    _earlierSeconds = Seconds();
    // Now and then a day has passed, which brings attendance, a new shop offer and the free box.
    _game.Restart(_chance.Chance(0.5f) ? 25 : 0);
    if (_link) _link->Intercept();
}

void Monkey::TidyUp() {
    const bool atResult = std::ranges::any_of(ResultScreens, [this](auto name) { return _game.IsVisible(name); });
    if (!std::exchange(_atResult, atResult) && atResult) ++_results;
    if (Use<Application>().IsQuitRequested()) Restart();
    const std::lock_guard lock(_expectedMutex);
    for (const std::string& line : std::exchange(_expectedLines, {}))
        _errors.Excuse(line);
}

bool Monkey::IsForbidden(Vec2 point) const {
    const Node* hit = _options.keepsAccount ? Use<UiSystem>().Hit(point) : nullptr;
    if (!hit) return false;
    const std::string path = hit->Path() + '/';
    const auto isIn = [&](std::string_view name) { return path.find(name) != path.npos; };
    return (isIn("/SignOutPopup/") && !isIn("/Cancel/")) || (isIn("/AccountSync/") && !isIn("/Ignore/"));
}

void Monkey::Hear(const LogEntry& entry) {
    if (entry.level != LogLevel::Error) return;
    const bool followsFault = ContainsAny(entry.place, FailureReporters) || entry.text.starts_with(MissedBreakUp);
    if (!ContainsAny(entry.text, OrdinaryLines) && !(_options.faults && followsFault)) return;
    const std::lock_guard lock(_expectedMutex);
    _expectedLines.push_back(entry.text);
}

} // namespace Playtest
