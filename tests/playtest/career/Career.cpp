/*
 * Plays the game through its screens and writes what happens into a CareerReport as it goes, so
 * the report keeps what was noted even when a step throws. For each road, Outfit runs one errand
 * after another until NextErrand has none left, Start finds a way to the map, and Race rides it
 * and adds a row. Most steps begin with Visit or GoToMainScreen and so can follow any other menu
 * step. Decisions about money rest on the server's account, read anew each time, and not on what
 * the screens show.
 */
#include "playtest/career/Career.h"

#include "platform/core/Format.h"
#include "playtest/career/Outfitter.h"
#include "playtest/driver/GarageSteps.h"
#include "playtest/driver/LobbySteps.h"
#include "playtest/driver/MailSteps.h"
#include "playtest/driver/RaceSteps.h"
#include "playtest/driver/SignUpSteps.h"
#include "playtest/driver/TutorialSteps.h"

#include <unistd.h>

#include <fstream>

namespace Playtest {

using namespace Tessaro;
using Kind = Errand::Kind;

namespace {

// Counted from zero, as in PlayCareer, so this is the third road.
constexpr int BoosterTutorialRoad = 2;
/// A career that needs more of these before one road is stuck.
constexpr int MostAttempts = 5;
// Outfit gives up after this many, so that errands which change nothing cannot go on for ever.
constexpr int MostErrands = 100;
/// No bike covers the depth of the view in this time, so every block is seen.
constexpr double DrawEverySeconds = 2;
/// Longer than any button's throttle, and than the wait for a pop-up.
constexpr double GlanceSeconds = 0.6;
/// The count of a long challenge run's score.
constexpr double LongestResultSeconds = 60;

double ResidentMebibytes() {
    long pages = 0;
    long resident = 0;
    // The first two figures are the total and the resident size, both in pages; 51200 pages of
    // 4096 bytes make 200 MiB. If the file can't be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

class Career {
public:
    Career(Session& game, CareerReport& report) : _game(game), _report(report) {}

    void SignUp() {
        SignUpAsGuest(_game);
        // The tutorials call this on their pages, so that those are drawn too.
        const OnPage look = [this](const std::string&) { _game.Frame(Drawing::On); };
        PlayBasicTutorial(_game, "ChooseSwipe", look);
        _game.Tap("AttendanceClose");
        Visit("GarageScreen", "GarageButton");
        PlayGarageTutorial(_game, look);
        CollectMail();
        Visit("Renew", "ShopButton");
    }

    void ClearRoad(int road) {
        Outfit(road);
        Start(RoadId(road));
        if (road == BoosterTutorialRoad) PlayBoosterTutorial(_game);
        // Race returns the stars, so the loop ends with the first star. The fifth race without one
        // throws instead of trying again.
        for (int attempt = 1; Race() == 0; ++attempt) {
            if (attempt == MostAttempts) throw std::runtime_error("No star on " + RoadId(road));
            ++_report.failures;
            Leave("Retry");
        }
        ++_report.roadsCleared;
        GoToMainScreen();
        NoteMemoryAtHome();
    }

    void RideChallenge(int theme) {
        Start(Format("CROAD{0:D2}", theme + 1));
        Race();
        ++_report.challengesRidden;
        GoToMainScreen();
        NoteMemoryAtHome();
        CollectMail();
    }

private:
    // A fresh copy from the server, so it has to be read again after anything that spends or
    // earns.
    LocalServer::Account Account() { return _game.Server().Read(Session::Nickname); }

    void Glance() {
        _game.Wait(GlanceSeconds);
        _game.Frame(Drawing::On);
    }

    // Getting about.

    /// Takes a way out of a result screen, and declines the challenge course that may be offered then.
    void Leave(const std::string& wayOut) {
        _game.Tap(wayOut);
        // The offer may take a moment to appear; looking at once could miss it and leave it
        // covering the next button.
        _game.Wait(GlanceSeconds);
        if (_game.IsVisible("Cancel")) _game.Tap("Cancel");
    }

    void GoToMainScreen() {
        if (!_game.IsIn(SceneName::Menu)) {
            Leave("Home");
            _game.UntilScene(SceneName::Menu);
            Glance();
        }
        // The condition acts as well as looks: each time it fails it goes back one step and waits
        // before the next check. The start button does not count while the mail pop-up is open.
        _game.Until(
            "the main screen",
            [this] {
                if (_game.IsVisible("StartButton") && !_game.IsVisible("MailPopup")) return true;
                _game.Back();
                _game.Wait(GlanceSeconds);
                return false;
            },
            MostAttempts * Session::FrameSeconds);
    }

    void Visit(const std::string& screen, const std::string& button) {
        // Errands in a row on the same screen skip the trip through the main screen.
        if (_game.IsVisible(screen)) return;
        GoToMainScreen();
        _game.Tap(button);
        _game.UntilVisible(screen);
        Glance();
    }

    /// By "next" where the result screen on show leads there, else by the stage screen.
    void Start(const std::string& mapId) {
        const std::string& last = Hub().CurrentStageModel.MapId.Value();
        // "Next" is tried only within a theme, where all but the last two characters agree:
        // ROAD0312 leads to ROAD0313. Going back to an earlier road, or on to another theme, takes
        // the stage screen.
        const bool follows = last < mapId && last.starts_with(mapId.substr(0, mapId.size() - 2));
        if (follows && _game.IsVisible("RoadSuccess")) {
            Leave("Next");
            _game.Tap("DetailStart");
        } else {
            if (!_game.IsVisible("StageScreen")) GoToMainScreen();
            StartMap(_game, mapId);
        }
        // Either way may have ended at another map, and a race there would be reported under the
        // wrong road.
        if (Hub().CurrentStageModel.MapId.Value() != mapId) throw std::runtime_error("The way led past " + mapId);
    }

    // Earning.

    /// Rides the race that is about to start, and opens its box. Returns the stars.
    int Race() {
        const bool isRoad = Hub().CurrentStageModel.MissionType == MissionType::Road;
        // Taken before the ride, since the race and its box can change the gold.
        CareerReport::Race race{.mapId = Hub().CurrentStageModel.MapId.Value(),
                                .bikeId = Hub().CurrentMyBikeModel.BikeId,
                                .level = Hub().CurrentMyBikeModel.EnhancedLevel,
                                .gold = Hub().GoodsModel.Gold.Value()};
        Ride(_game, {.drawEverySeconds = DrawEverySeconds});
        // Stars count only on a road that was finished; a challenge keeps 0.
        if (isRoad && Hub().PlayStatus.Value() == ModelManager::GameStatus::Success) race.stars = Play().Star.Value();

        // A challenge has a box however it went, a road only with a star.
        if (!isRoad || race.stars > 0) {
            _game.UntilVisible("ResultBox", LongestResultSeconds);
            Glance();
            _game.Tap("ResultBox");
            WatchBoxOpen();
        }
        // Measured after the box has closed, so what it showed is included.
        race.residentMebibytes = ResidentMebibytes();
        _report.races.push_back(race);
        return race.stars;
    }

    void NoteMemoryAtHome() {
        Glance();
        // Fills in the row of the latest race, so Race must have run before.
        _report.races.back().homeMebibytes = ResidentMebibytes();
    }

    void WatchBoxOpen() {
        _game.UntilVisible("BoxClose");
        Glance();
        CloseBox(_game);
    }

    /// The box is opened afresh for each mail, since a collected one leaves the list only then.
    void CollectMail() {
        // The count is taken once, but the first mail is opened each time, because the collected
        // one has left the list. Mail that arrives meanwhile waits for the next call.
        for (auto left = Account().mail.size(); left > 0; --left) {
            GoToMainScreen();
            OpenMail(_game);
            ReadMail(_game, 0);
            Glance();
            // A full garage cannot take the gift, so this mail and those after it stay in the box.
            if (_game.IsVisible("GarageFull")) break;
            _game.Tap("Collect");
            WatchBoxOpen();
            ++_report.mailsCollected;
        }
        GoToMainScreen();
    }

    // Spending.

    void Outfit(int road) {
        const BikeChoice meant = BikeMeantFor(RoadId(road));
        for (int errands = 0; errands < MostErrands; ++errands) {
            const bool isOffered = std::ranges::any_of(Hub().ShopBikeModels, [&](const auto& entry) {
                return entry->BikeId == meant.id && !entry->SoldOut.Value();
            });
            // The account lives only until this call returns; the errand holds its own copy of the
            // bike.
            const Errand errand = NextErrand(_figures, {Account(), TessaroPref::GetCurrentBikeId(), isOffered}, meant);
            if (errand.kind == Kind::None) return;
            Run(errand, road);
        }
        throw std::runtime_error("No end of errands before " + RoadId(road));
    }

    void Run(const Errand& errand, int road) {
        const std::string& bikeId = errand.bike.bikeId;
        switch (errand.kind) {
        case Kind::None: return;
        case Kind::Ride: return Choose(bikeId);
        case Kind::BreakUp: return BreakUp(bikeId);
        case Kind::Enhance: return Enhance(bikeId);
        case Kind::BuyCranks: return BuyCranks();
        case Kind::RenewOffer: return RenewOffer();
        case Kind::BuyBike: return Buy(bikeId);
        case Kind::Earn: return ReplayBefore(road);
        }
    }

    void SelectInGarage(const std::string& bikeId) {
        Visit("GarageScreen", "GarageButton");
        ChooseCard(_game, bikeId);
        Glance();
    }

    void Choose(const std::string& bikeId) {
        SelectInGarage(bikeId);
        _game.Tap("Ride");
    }

    void BreakUp(const std::string& bikeId) {
        SelectInGarage(bikeId);
        _game.Tap("BreakUp");
        _game.Tap("Confirm");
        _game.UntilVisible("BreakUpEffect");
        // Waiting for the effect to come and then go keeps the next errand from tapping under it.
        _game.UntilGone("BreakUpEffect");
    }

    void Enhance(const std::string& bikeId) {
        SelectInGarage(bikeId);
        TryEnhancing(_game);
        Glance();
        _game.Tap("CloseUpgrade");
        _game.UntilVisible("GarageScreen");
        // Counts the attempt, whatever came of it; Outfit learns the new level from the account.
        ++_report.enhancements;
    }

    void BuyCranks() {
        Visit("Offer1", "StoreButton");
        _game.Tap("Offer1/Buy");
        _game.Tap("Confirm");
        Glance();
    }

    void RenewOffer() {
        Visit("Renew", "ShopButton");
        _game.Tap("Renew");
        _game.Tap("Confirm");
        _game.UntilVisible("Shutter");
        // The new offers are looked at by Outfit, which may ask for another renewal if the meant
        // bike is still not there.
        _game.UntilGone("Shutter");
    }

    void Buy(const std::string& bikeId) {
        Visit("Renew", "ShopButton");
        ChooseCard(_game, bikeId);
        _game.Tap("Buy");
        _game.Tap("Confirm");
        Glance();
        // The receipt leads to the garage.
        _game.Tap("Confirm");
        _game.UntilVisible("GarageScreen");
        ++_report.bikesBought;
    }

    void ReplayBefore(int road) {
        // Needs a road above 0, since the one before it is ridden. The stars don't matter here:
        // Outfit looks at the gold afterwards and may send the player out again.
        ++_report.replaysBefore[RoadId(road)];
        Start(RoadId(road - 1));
        Race();
    }

    // Neither is owned, so both must outlive the career.
    Session& _game;
    CareerReport& _report;
    const LocalServer::Figures _figures = ShippedFigures();
};

} // namespace

void PlayCareer(Session& game, int roads, CareerReport& report) {
    Career career(game, report);
    career.SignUp();
    for (int road = 0; road < roads; ++road) {
        career.ClearRoad(road);
        // The last road of the first theme is RoadsPerTheme - 1: adding 1 leaves no remainder,
        // while the division still gives theme 0. When both conditions hold, the challenge is
        // ridden just once.
        if ((road + 1) % RoadsPerTheme == 0 || road + 1 == roads) career.RideChallenge(road / RoadsPerTheme);
    }
}

} // namespace Playtest
