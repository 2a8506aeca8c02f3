/*
 * Brings a session into a map's race and lets the Autopilot ride it, one frame at a time, until
 * the hub's play status is Success or Failed or the caller's condition ends it. OpenRace must come
 * before Ride, which waits for the running status and then dereferences the player's bike. Ride
 * hands its frames to a Photographer, which turns one into a picture when a noticed moment is due,
 * while a StepHash component on its own node sums up the bike's motion in the physics steps.
 */
#include "playtest/pilot/Ride.h"

#include "foundation/scenes/TessaroSceneManager.h"
#include "platform/core/Format.h"
#include "platform/core/SceneTree.h"
#include "platform/physics/RigidBody.h"
#include "playtest/pilot/Autopilot.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeController.h"
#include "race/missions/MissionManager.h"
#include "scenes/race/TrackTemplate.h"
#include "server/startup/SplashModelManager.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <set>

namespace Playtest {

using namespace Tessaro;
using GameStatus = ModelManager::GameStatus;

namespace {

const BikeChoice StarterBike{"2002", 0};
/// No run outlasts its health by this much.
constexpr double LongestRideSeconds = 900;
/// A picture is taken this long after its moment began, when the effects have unfolded.
constexpr double ShotDelaySeconds = 0.3;
constexpr double EndShotDelaySeconds = 0.9;

/// FNV-1a over the bike's state, once a step.
class StepHash : public Component {
public:
    explicit StepHash(BikeController& bike) : _bike(bike) {}

    std::uint64_t Value() const { return _hash; }

private:
    void OnStep() override {
        if (!_bike) return;
        const Vec3 position = _bike->GetNode().Position();
        const Vec3 velocity = _bike->MyRigidBody().Velocity;
        // The bits are hashed, not rounded values, so the smallest difference in any figure
        // changes the result. Height is left out, and the order of the figures matters.
        for (const float figure : {position.x, position.z, velocity.x, velocity.z, _bike->Health(), _bike->BoostTimer,
                                   static_cast<float>(_bike->Status())}) {
            // Takes in a whole 32-bit word at a time, where the usual FNV-1a goes byte by byte.
            _hash = (_hash ^ std::bit_cast<std::uint32_t>(figure)) * 0x100000001B3;
        }
    }

    Ref<BikeController> _bike;
    std::uint64_t _hash = 0xCBF29CE484222325;
};

/// Takes one picture of each kind of moment.
class Photographer {
public:
    Photographer(Session& game, std::filesystem::path folder) : _game(game), _folder(std::move(folder)) {
        if (!_folder.empty()) std::filesystem::create_directories(_folder);
    }

    void Notice(const std::string& moment, bool happening, double delay = ShotDelaySeconds) {
        // The order of the tests matters: a moment is marked as seen only when it really happens,
        // so earlier calls with false do not use up its one picture.
        if (_folder.empty() || !happening || !_seen.insert(moment).second) return;
        // A boost noticed at 12.0 with a delay of 0.6 is due at 12.6. The multimap keeps moments
        // that fall due at the same time.
        _due.emplace(Use<Clock>().RealTime() + delay, moment);
    }

    void Watch(const BikeController& bike) {
        if (_folder.empty()) return;
        Notice("cruise", bike.MaxSpeedContinuousTime > 1);
        // No further delay, because the drift has already lasted 0.3 seconds here. An up vector
        // below 0.95 means a lean of more than about 18 degrees.
        Notice("drift", bike.DriftContinuousTime > ShotDelaySeconds && std::abs(bike.ModelGroup->Up().y) < 0.95f, 0);
        Notice("boost", bike.Status() == BikeStatus::BOOST, 2 * ShotDelaySeconds);
        Notice("overtake", bike.PassedRivals() > 0, ShotDelaySeconds / 3);
        Notice("knock-down", MissionManager::Instance()->GetEliminateCount() > 0, ShotDelaySeconds / 3);
        Notice("crash", bike.CrashContinuousTime > 0);
    }

    /// Runs the next frame, as a picture when one is due.
    void Frame(Drawing drawing = Drawing::Off) {
        // At most one picture is taken per frame, the earliest first; others that are due wait for
        // the next frames.
        if (_due.empty() || _due.begin()->first > Use<Clock>().RealTime()) return _game.Frame(drawing);
        _game.Shot(_folder / (_due.extract(_due.begin()).mapped() + ".png"));
    }

    void Finish() {
        // Runs no frame at all when nothing is due, so a ride without a picture folder is not
        // prolonged.
        while (!_due.empty()) {
            Frame();
        }
    }

private:
    Session& _game;
    std::filesystem::path _folder;
    std::set<std::string> _seen;
    std::multimap<double, std::string> _due;
};

bool HasEnded() {
    return Hub().PlayStatus.Value() == GameStatus::Success || Hub().PlayStatus.Value() == GameStatus::Failed;
}

} // namespace

std::string RoadId(int road) {
    // Theme and road both count from 1: road 0 gives ROAD0101, and road RoadsPerTheme gives
    // ROAD0201.
    return Format("ROAD{0:D2}{1:D2}", road / RoadsPerTheme + 1, road % RoadsPerTheme + 1);
}

BikeChoice BikeMeantFor(const std::string& mapId) {
    if (!mapId.starts_with("ROAD")) return StarterBike;
    const Json values = Scenes::ReadTrack(mapId);
    return {values.at("bike"), values.at("level")};
}

void ChooseStage(const std::string& mapId) {
    for (const auto& [themeId, theme] : Hub().StageModel.Stages) {
        for (const auto& map : theme->Maps) {
            if (map->MapId != mapId) continue;
            // Returning at the first match keeps the throw below for maps that no theme has.
            return Hub().SetCurrentStageData(mapId, map->MapName, theme->ThemeName, themeId, map->MissionType,
                                             map->Record.Value(), map->Rate.Value());
        }
    }
    throw std::invalid_argument("No such map : " + mapId);
}

void OpenRace(Session& game, const std::string& mapId) {
    game.Until("the start-up", [] {
        return SplashModelManager::InstanceExists() && SplashModelManager::Instance()->ServerCompleted.Value();
    });
    // Must come before the mission type is read, since that comes from the stage set here and
    // decides which scene to open.
    ChooseStage(mapId);
    const bool isRoad = Hub().CurrentStageModel.MissionType == MissionType::Road;
    TessaroSceneManager::Instance()->ChangeScene(isRoad ? SceneName::RoadGame : SceneName::ChallengeGame);
    game.UntilScene(isRoad ? SceneName::RoadGame : SceneName::ChallengeGame);
    // Ride relies on this wait, as the scene's arrival alone does not promise a bike.
    game.Until("the bike", PlayersBike);
}

BikeController* PlayersBike() {
    for (BikeController* bike : Use<SceneTree>().FindComponents<BikeController>()) {
        // The control hub is what tells the player's bike from other bikes in the scene.
        if (bike->ControlHub) return bike;
    }
    return nullptr;
}

std::uint64_t Ride(Session& game, const RideOptions& options) {
    Photographer photographer(game, options.shots);
    // Only a race that has not begun yet gets this picture, half-way through the roll-in. Finish
    // runs the frames up to it before the wait for the start.
    photographer.Notice("roll-in", Hub().PlayStatus.Value() == GameStatus::None, BikeController::RollInSeconds / 2);
    photographer.Finish();
    game.Until("the start", [] { return Hub().PlayStatus.Value() == GameStatus::Running; });

    const Ref<BikeController> bike = PlayersBike();
    // Added after the start, so the steps of the roll-in stay out of the hash.
    const Ref<StepHash> hash = Node::Create("StepHash").Add<StepHash>(*bike);
    Autopilot pilot(options.skill);
    // Time is counted in fixed frames here, not read from the clock.
    for (double seconds = 0; !HasEnded() && !(options.until && options.until()); seconds += Session::FrameSeconds) {
        if (seconds > LongestRideSeconds) throw std::runtime_error("The ride does not end\n" + game.Dump());
        if (!options.idle) pilot.Advance(Session::FrameSeconds);
        photographer.Watch(*bike);
        const bool draws =
            options.drawEverySeconds > 0 && std::fmod(seconds, options.drawEverySeconds) < Session::FrameSeconds;
        photographer.Frame(draws ? Drawing::On : Drawing::Off);
    }
    // The caller's condition can stop the ride in mid-race with the finger still down, and no
    // further Advance would lift it.
    pilot.Release();
    hash->GetNode().Destroy();
    const std::uint64_t result = hash->Value();

    // A ride that was cut short gets no end picture. The result is already taken, so the frames
    // run for the picture do not alter it.
    photographer.Notice("end", HasEnded(), EndShotDelaySeconds);
    photographer.Finish();
    return result;
}

} // namespace Playtest
