#include "playtest/monkey/Monkey.h"

#include "app/LocalServerHost.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/UiSystem.h"
#include "playtest/pilot/Autopilot.h"
#include "playtest/pilot/Ride.h"

namespace Playtest {

using Tessaro::SceneName;

namespace {

constexpr float FaultRate = 0.15f;
constexpr int WayHomeTries = 500;

/// Lines that the game writes at error level in the ordinary course of things.
constexpr std::string_view OrdinaryLines[] = {
    "Cannot login gameCenter", "Cancelled Response", "[user/", "EXCHANGE : ", "Show Drone !!", "Duplicate request"};
/// The files that report a request that failed.
constexpr std::string_view FailureReporters[] = {"Api.cpp", "Reply.h", "AchievementManager.cpp",
                                                 "SplashSignUpController.cpp"};
/// What a player who wants out looks for in a control's name.
constexpr std::string_view WaysOut[] = {"Home", "Close", "Back", "Skip", "Pause", "Confirm", "Next", "Ignore", "Guest"};

bool ContainsAny(std::string_view text, std::span<const std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != text.npos; });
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
    const float deed = _chance.Value();
    if (deed < 0.07f) {
        _game.Back();
    } else if (deed < 0.09f) {
        VisitBackground();
    } else if (deed < 0.12f && _link) {
        DisturbNetwork();
    } else if (deed < 0.2f) {
        DragAnywhere();
    } else if (deed < 0.7f && PlayersBike() && !_game.IsIn(SceneName::Menu) && !_game.IsIn(SceneName::Splash)) {
        RideAWhile();
    } else if (deed < 0.27f || !TapControl(false)) {
        TapAnywhere();
    }
    // Mostly hasty, so that deeds fall into the middle of transitions.
    _game.Wait(_chance.Chance(0.6f) ? _chance.Range(0.0f, 0.3f) : _chance.Range(0.3f, 1.5f));
    TidyUp();
}

bool Monkey::FindWayHome() {
    MendNetwork();
    for (int attempt = 0; attempt < WayHomeTries; ++attempt) {
        if (IsHome()) return true;
        if (_chance.Chance(0.25f)) {
            _game.Back();
        } else if (!TapControl(_chance.Chance(0.7f))) {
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

bool Monkey::TapControl(bool preferWayOut) {
    std::vector<VisibleNode> controls = ReachableControls();
    std::set<std::string> names;
    for (const VisibleNode& control : controls)
        names.insert(control.node->Name());
    if (!names.empty()) _screens.insert(std::move(names));

    std::erase_if(controls, [this](const VisibleNode& control) { return IsForbidden(control.bounds.Center()); });
    const auto isWayOut = [](const VisibleNode& control) { return ContainsAny(control.node->Name(), WaysOut); };
    if (preferWayOut && std::ranges::any_of(controls, isWayOut)) std::erase_if(controls, std::not_fn(isWayOut));
    if (controls.empty()) return false;

    ++_touches;
    _game.Tap(_chance.Pick(controls).bounds.Center());
    if (Use<Input>().IsTyping()) _game.Type(Format("M{0}", _chance.Range(0, 1000)));
    return true;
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

/// Long enough, now and then, to reach a finish.
void Monkey::RideAWhile() {
    Autopilot pilot;
    const double seconds = _chance.Chance(0.25f) ? 25 : 1;
    for (double ridden = 0; ridden < seconds && PlayersBike(); ridden += Session::FrameSeconds) {
        pilot.Advance(Session::FrameSeconds);
        _game.Frame();
        if (Use<Clock>().TimeScale() == 0 || (ridden > 1 && !_game.IsVisible("PauseButton"))) break;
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
    if (!ContainsAny(entry.text, OrdinaryLines) && !(_options.faults && ContainsAny(entry.place, FailureReporters)))
        return;
    const std::lock_guard lock(_expectedMutex);
    _expectedLines.push_back(entry.text);
}

} // namespace Playtest
