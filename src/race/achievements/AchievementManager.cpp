/*
 * Drains the two achievement queues frame by frame and carries each entry to the game server or
 * the games service. Progress entries that turn out to be reached join the path of the completed
 * ones, and both that path and the serverless one end in MarkDone. _isBusy is raised while a
 * completion request is open and holds back both queues until the answer arrives. Models are
 * shared pointers into the hub's table, so a change made here is visible there at once.
 */
#include "race/achievements/AchievementManager.h"

#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/prefs/ChecksumPref.h"
#include "foundation/prefs/NetworkInfoPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/reactive/Timers.h"
#include "platform/services/GamesService.h"
#include "race/achievements/AchievementCriteria.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/MainApi.h"
#include "server/api/PlayApi.h"

#include <cmath>

namespace Tessaro {
namespace {

constexpr float Complete = 100;
constexpr double ReportRetrySeconds = 1;

bool IsSignedInToGamesService() {
    return TessaroPref::IsGameCenterLogin() && Use<GamesService>().IsAuthenticated();
}

// The comparison is exact and case-sensitive. On other systems ReportProgress returns without
// doing anything.
bool IsPhone() {
    const std::string& system = Use<Application>().Settings.osType;
    return system == "Android" || system == "iOS";
}

// The queue must not be empty, since front() has no defined result then. The entry is gone from
// the queue before it is handled, so a handler that returns early or fails does not put it back.
template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

void AchievementManager::OnCreate() {
    Singleton::OnCreate();
    // Queued entries and an open request have to outlast a change of scene.
    GetNode().KeepAcrossScenes();
}

void AchievementManager::OnStart() {
    using Status = ModelManager::GameStatus;
    GameEventManager::StartListening(GameEvent::Start, this, &AchievementManager::Count1Game);
    ModelManager::Instance()->PlayStatus.Subscribe(this, [this](Status status) {
        if (status == Status::Success || status == Status::Failed) EndRace(status == Status::Failed);
    });
}

void AchievementManager::OnFrame() {
    if (!_isBusy && !_achievementQueue.empty()) CompleteAchievement(TakeFirst(_achievementQueue));
    // The flag is tested again because the line above may just have started a request.
    if (!_isBusy && !_progressAchievementQueue.empty())
        CompleteProgressAchievement(TakeFirst(_progressAchievementQueue));
}

void AchievementManager::EnqueueAchievement(Model model) {
    // Only Done is tested, so the same model can be queued twice. The later entry is dropped when
    // its turn comes if the first has been completed by then.
    if (!model->Done) _achievementQueue.push_back(std::move(model));
}

void AchievementManager::EnqueueProgressAchievement(Model model) {
    if (!model->Done) _progressAchievementQueue.push_back(std::move(model));
}

// Count and criteria are written to the shared model even when it is done; only the queueing is
// refused then. An entry already waiting sees the newer numbers.
void AchievementManager::AddProgressAchievement(std::string_view achieveId, int count, int criteria) {
    Model model = ModelOf(achieveId);
    model->Count = count;
    model->Crieteria = criteria;
    EnqueueProgressAchievement(std::move(model));
}

void AchievementManager::GameStart() {
    CompleteAchievementWithoutServer(ModelOf(AchievementCriteria::FirstLaunch));
}

void AchievementManager::ReportProgress(const std::string& aId, float progress) {
    const std::optional<std::string> identifier = GamesService::IdentifierOf(aId);
    if (!IsPhone() || !identifier) return;

    CDebug::Log("AID : " + *identifier);
    // The lambdas copy the id, the identifier and the percentage, because the answer and the retry
    // come after this call has returned. The retry passes no callback, so there is no third
    // attempt.
    Use<GamesService>().ReportProgress(this, *identifier, progress, [=, this](bool success) {
        if (success) return;
        CDebug::LogError("[Achievement Fail] " + aId);
        After(this, ReportRetrySeconds, [=, this] { Use<GamesService>().ReportProgress(this, *identifier, progress); });
    });
}

void AchievementManager::ShowAchievements() const {
    if (IsSignedInToGamesService()) Use<GamesService>().ShowAchievements();
}

void AchievementManager::CompleteAchievement(const Model& model) {
    CDebug::Log(Format("ModelId : {0} completed : {1}", model->AId, model->Done));
    // Without a token nothing is sent and no answer comes, which would leave the tracker busy for good.
    if (model->Done || NetworkInfoPref::GetReqToken().value_or("").empty()) return;

    Network::IPlayApi& api = TessaroNetworkManager::Instance()->PlayApi();
    // Raised before the call, so that an answer delivered at once can still lower it.
    _isBusy = true;
    // The captured shared pointer keeps the model alive until the answer. After a refusal the
    // model stays undone and can be queued again.
    api.CompleteAchievement(this, model->AId, [this, model](bool success) {
        _isBusy = false;
        if (success) MarkDone(model);
    });
}

void AchievementManager::CompleteProgressAchievement(const Model& model) {
    CDebug::Log(Format("Progress :: ModelId : {0} completed : {1}", model->AId, model->Done));
    if (model->Done) return;
    if (model->Count >= model->Crieteria) return CompleteAchievement(model);

    // The casts avoid an integer division, which would give 0 for any count below the criteria. 7
    // of 30 gives 23; 299 of 300 gives 99.67, which rounds to 100 and takes the completion path
    // below.
    const float percent =
        std::nearbyint(static_cast<float>(model->Count) / static_cast<float>(model->Crieteria) * Complete);
    if (percent >= Complete) return CompleteAchievement(model);
    if (IsSignedInToGamesService()) ReportProgress(model->PlatformId, percent);
}

// Uses neither the queues nor _isBusy. When the player is not signed in, the model stays undone,
// so a later call can still complete it.
void AchievementManager::CompleteAchievementWithoutServer(const Model& model) {
    if (IsSignedInToGamesService() && !model->Done) MarkDone(model);
}

void AchievementManager::MarkDone(const Model& model) {
    // Set first, so that checks running from here on no longer queue this model.
    model->Done = true;
    ModelManager::Instance()->UpdateAchievement(model);
    TessaroNetworkManager::Instance()->MainApi().Sync(this, {.helmetChecksum = ChecksumPref::GetHelmetChecksum()}, {});
    if (IsSignedInToGamesService()) ReportProgress(model->PlatformId, Complete);
}

AchievementManager::Model AchievementManager::ModelOf(std::string_view achievementId) {
    const auto& models = ModelManager::Instance()->AchievementModels;
    const auto entry = models.find(achievementId);
    if (entry == models.end()) throw std::invalid_argument("Cannot find achievement : " + std::string(achievementId));
    return entry->second;
}

} // namespace Tessaro
