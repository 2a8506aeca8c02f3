#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "ingame/hud/PlayUIController.h"
#include "platform/core/Format.h"
#include "platform/core/SceneTree.h"
#include "playtest/commands/Invocation.h"
#include "playtest/driver/LobbySteps.h"
#include "playtest/pilot/Autopilot.h"
#include "playtest/pilot/Ride.h"
#include "race/RaceAccess.h"
#include "race/course/EnemyController.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <chrono>

namespace Playtest {

using namespace Tessaro;

namespace {

constexpr glm::ivec2 BenchSize{720, 1280};
/// A night road with a big field of rivals: the most there is to draw and to simulate.
constexpr const char* BenchMap = "ROAD0313";
constexpr int WarmUpFrames = 30;
constexpr int LobbyFrames = 240;
constexpr int RaceFrames = 1200;
constexpr int ViewFrames = 300;
constexpr int GarageSwipes = 12;

/// Which parts to time, and for how long: a short run of one part is what an instruction counter can afford.
struct BenchPlan {
    std::string only;
    /// A share of each part's frames, in percent.
    int length = 100;

    bool Times(std::string_view part) const { return only.empty() || only == part; }
    int Frames(int full) const { return std::max(1, full * length / 100); }
};

/// Milliseconds of the machine's own time.
template <class Work>
double Measure(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Rounded(double figure) {
    return std::round(figure * 10) / 10;
}

double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return Rounded(samples.at((samples.size() - 1) * percent / 100));
}

/// The times of drawn frames; the pilot's thinking is not among them.
std::vector<double> TimeFrames(Session& game, int count) {
    Autopilot pilot;
    std::vector<double> times;
    for (int frame = -WarmUpFrames; frame < count; ++frame) {
        pilot.Advance(Session::FrameSeconds);
        const double time = Measure([&] { game.Frame(Drawing::On); });
        if (frame >= 0) times.push_back(time);
    }
    pilot.Release();
    return times;
}

/// The times of drawn frames while a finger pulls the cards of a full garage past, a card every tenth of a second.
std::vector<double> TimeGarage(const SessionOptions& options, const BenchPlan& plan) {
    constexpr int Bikes = 50;
    constexpr int FramesPerSwipe = 16;
    constexpr float CardHeight = 0.2f;

    Session game(options);
    game.SignUpAhead();
    for (int owned = 1; owned < Bikes; ++owned)
        game.Server().GiveBike(Session::Nickname, Format("{0}00{1}", 1 + owned % 5, 1 + owned / 5 % 5), owned % 16);
    EnterLobby(game);
    game.Tap("GarageButton");
    TimeFrames(game, WarmUpFrames);

    std::vector<double> times;
    for (int swipe = 0; swipe < plan.Frames(GarageSwipes); ++swipe) {
        for (int frame = 0; frame <= FramesPerSwipe; ++frame) {
            const TouchPhase phase = frame == 0               ? TouchPhase::Began
                                     : frame < FramesPerSwipe ? TouchPhase::Moved
                                                              : TouchPhase::Ended;
            game.Finger(phase, game.At(Lerp(0.2f, 0.8f, static_cast<float>(frame) / FramesPerSwipe), CardHeight));
            times.push_back(Measure([&] { game.Frame(Drawing::On); }));
        }
    }
    return times;
}

/// From asking for the race to its first finished picture, without the loader scene's fixed wait.
double TimeRaceLoad(Session& game) {
    ChooseStage(BenchMap);
    return Measure([&] {
        TessaroSceneManager::Instance()->ChangeScene(SceneName::RoadGame);
        game.UntilScene(SceneName::RoadGame);
        game.Until("the bike", PlayersBike);
        game.Frame(Drawing::On);
    });
}

/// The times of drawn race frames with the race's screens switched off: the road, the riders and their effects alone.
std::vector<double> TimeRaceView(Session& game, int count) {
    Node& screens = Use<SceneTree>().FindComponents<PlayUIController>().at(0)->GetNode();
    screens.SetActive(false);
    std::vector<double> times = TimeFrames(game, count);
    screens.SetActive(true);
    return times;
}

/// Seconds of the race for each second of the machine, with nothing drawn.
double TimeSimulation(Session& game) {
    const double startedAt = Use<Clock>().Time();
    const double milliseconds = Measure([&] { Ride(game); });
    return (Use<Clock>().Time() - startedAt) * 1000 / milliseconds;
}

double PeakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void TimeLobbyAndRace(const SessionOptions& options, const BenchPlan& plan, Json& report) {
    Session game(options);
    game.SignUpAhead();
    const BikeChoice bike = BikeMeantFor(BenchMap);
    TessaroPref::SetCurrentBikeId(game.Server().GiveBike(Session::Nickname, bike.id, bike.level));

    EnterLobby(game);
    if (plan.Times("lobby")) report["lobby_ms_p50"] = Percentile(TimeFrames(game, plan.Frames(LobbyFrames)), 50);
    if (!plan.Times("race")) return;

    report["race_load_ms"] = Rounded(TimeRaceLoad(game));
    game.Until("the start", [] { return Hub().PlayStatus.Value() == ModelManager::GameStatus::Running; });
    const std::vector<double> race = TimeFrames(game, plan.Frames(RaceFrames));
    report["race_ms_p50"] = Percentile(race, 50);
    report["race_ms_p99"] = Percentile(race, 99);
    report["riders"] = Use<SceneTree>().FindComponents<EnemyController>().size() + 1;
    report["race_view_ms_p50"] = Percentile(TimeRaceView(game, plan.Frames(ViewFrames)), 50);
    report["sim_speed"] = Rounded(TimeSimulation(game));
    report["rss_mib"] = Rounded(PeakResidentMebibytes());
}

} // namespace

void RunBench(Invocation& call, Json& report) {
    SessionOptions options = call.Options();
    if (!call.Has("size")) options.size = BenchSize;
    const BenchPlan plan{.only = call.Text("only"), .length = std::clamp(call.Number("length", 100), 1, 100)};
    constexpr std::array<std::string_view, 3> Parts{"lobby", "race", "garage"};
    if (!plan.only.empty() && std::ranges::find(Parts, plan.only) == Parts.end())
        throw std::invalid_argument("--only takes lobby, race or garage");
    if (plan.Times("lobby") || plan.Times("race")) TimeLobbyAndRace(options, plan, report);
    if (!plan.Times("garage")) return;

    const std::vector<double> garage = TimeGarage(options, plan);
    report["garage_ms_p50"] = Percentile(garage, 50);
    report["garage_ms_p99"] = Percentile(garage, 99);
}

} // namespace Playtest
