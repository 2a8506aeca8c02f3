// A player who does anything: taps what can be tapped and what cannot, drags, rides, presses the back key, sends the
// game to the background and starts it again when it quits. With faults, the network misbehaves as well.
#pragma once

#include "playtest/driver/Session.h"
#include "playtest/monkey/FaultyLink.h"
#include "support/ErrorLog.h"

#include <map>
#include <set>
#include <span>

namespace Playtest {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    bool faults = false;
    /// It never gives up the account that it started with.
    bool keepsAccount = false;
};

class Monkey {
public:
    /// Error lines that its play is bound to cause are excused in `errors`; exceptions never are.
    Monkey(Session& game, Testing::ErrorLog& errors, MonkeyOptions options);

    /// One random deed, and the time that it takes.
    void Act();
    /// On a sound network, tries the back key and whatever can be touched until the main screen is there. There, it
    /// is an error when game and server disagree. When there is no way, it logs the screen, starts the game again and
    /// gives false.
    bool FindWayHome();

    /// Seconds played, across restarts.
    double Seconds() const { return _earlierSeconds + Use<Clock>().RealTime(); }
    int Touches() const { return _touches; }
    /// The different sets of controls that it has seen.
    int Screens() const { return static_cast<int>(_screens.size()); }
    /// The different controls that it has tapped.
    int Controls() const { return static_cast<int>(_tapsByPath.size()); }
    /// The races that it has ridden to their result screen.
    int Results() const { return _results; }
    int Faults() const { return _link ? _link->Faults() : 0; }

private:
    /// Parts of controls' names.
    using Words = std::span<const std::string_view>;

    bool MainScreenAnswers();
    void CompareWithServer();
    void Misbehave();
    std::optional<Vec2> ChooseControl(Words preferred);
    bool TapControl(Words preferred);
    void DoTwoThingsAtOnce();
    void TapAnywhere();
    void DragAnywhere();
    bool IsRiding() const;
    void Ride(double seconds);
    void VisitBackground();
    void DisturbNetwork();
    void MendNetwork();
    void Restart();
    void TidyUp();
    Vec2 AnyPoint() { return _game.At(_chance.Value(), _chance.Value()); }
    bool IsForbidden(Vec2 point) const;
    void Hear(const LogEntry& entry);

    Session& _game;
    Testing::ErrorLog& _errors;
    MonkeyOptions _options;
    RandomSource _chance;
    std::unique_ptr<FaultyLink> _link;
    double _earlierSeconds = 0;
    bool _wantsToRace = _chance.Chance(0.5f);
    bool _atResult = false;
    int _touches = 0;
    int _results = 0;
    std::map<std::string, int> _tapsByPath;
    std::set<std::set<std::string>> _screens;

    std::mutex _expectedMutex;
    std::vector<std::string> _expectedLines;
    LogTap _tap{[this](const LogEntry& entry) { Hear(entry); }};
};

} // namespace Playtest
