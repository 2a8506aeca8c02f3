/*
 * Takes the game from launch to its next scene. OnStart runs Initialise, which creates the
 * managers after a pause and then raises _isInitiated; a SendBegin event waits for that flag
 * before it calls the server. A PrepareScene event loads the scene but holds it back until the
 * interface and the server have both finished, the server has not stopped the game and the hub has
 * its data. SplashModelManager carries these signals between the steps.
 */
#include "server/startup/SplashManager.h"

#include "data/db/TessaroDatabase.h"
#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "lobby/box/AdsManager.h"
#include "platform/core/Application.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Portrait.h"
#include "platform/services/CrashReporter.h"
#include "server/NetworkController.h"
#include "server/TessaroNetworkManager.h"
#include "server/UserDataManager.h"
#include "server/account/FacebookController.h"
#include "server/account/LoginManager.h"
#include "server/api/DataSets.h"
#include "server/api/MainApi.h"
#include "server/startup/SplashModelManager.h"

// Start-up reaches up to the managers of the race and the lobby, to create them.
#include "race/achievements/AchievementManager.h"
#include "race/missions/MissionManager.h"

namespace Tessaro {

namespace {

constexpr int FramesPerSecond = 60;
constexpr double ManagerDelaySeconds = 1;

// Puts the managers on one shared node, added in the order in which they are listed.
template <class... Managers>
void CreateObject(std::string name) {
    Node& node = Node::Create(std::move(name));
    (node.Add<Managers>(), ...);
}

/// False when the hub has given up on its data and asks the player to restart.
bool HubIsComplete() {
    const ModelManager& hub = *ModelManager::Instance();
    return hub.ProfileModel && !hub.StageModel.Stages.empty();
}

/// Draws each kind of surface once, so that no shader is first compiled in the middle of a race.
void WarmUpShaders() {
    // The small picture is thrown away; only the act of drawing it matters.
    if (Use<Clock>().IsFrameDrawn())
        RenderPortrait(Use<Templates>().Require("ShaderVariants"), {.width = 8, .height = 8});
}

} // namespace

void SplashManager::OnCreate() {
    Use<Application>().FramesPerSecond = FramesPerSecond;
    Use<Application>().KeepScreenAwake = true;
}

void SplashManager::OnStart() {
    // Has to happen before Initialise creates the managers, so that none of them starts from the
    // old preferences or database.
    if (SplashModelManager::Instance()->Reset) {
        TessaroPref::InitAll();
        TessaroDatabase::Instance().ResetAll();
    }
    Run(Initialise());
}

void SplashManager::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::SendBegin, this, &SplashManager::SendBegin);
    GameEventManager::StartListening(GameEvent::PrepareScene, this, &SplashManager::LoadScene);
}

Routine SplashManager::Initialise() {
    co_await Seconds(ManagerDelaySeconds);
    Use<CrashReporter>().Start();
    MakeSplashObject();
    WarmUpShaders();
    // Raised last, because CallBeginApi uses TessaroNetworkManager as soon as it sees the flag,
    // and MakeSplashObject creates that.
    _isInitiated = true;
}

void SplashManager::MakeSplashObject() {
    CreateObject<AssetManager>("AssetManager");
    CreateObject<Controllers::NetworkController, TessaroNetworkManager>("NetworkController");
    CreateObject<LoginManager, Splash::FacebookController>("Login");
    CreateObject<TessaroSceneManager>("SceneManager");
    CreateObject<UserDataManager>("UserDataManager");
    CreateObject<ModelManager>("ModelManager");
    CreateObject<AchievementManager>("AchievementManager");
    CreateObject<AdsManager>("AdsManager");
    CreateObject<MissionManager>("MissionManager");
    // Needs the ModelManager created above. _synchronised is set later, in OnBegun.
    ModelManager::Instance()->FollowServer(_synchronised);

    if (_audioPrefab) Instantiate(_audioPrefab);
    Instantiate(_boxItemPrefab);
    Instantiate(_logForwarderPrefab);
    Instantiate(_poolPrefab);
}

void SplashManager::SendBegin() {
    Run(CallBeginApi());
}

Routine SplashManager::CallBeginApi() {
    // The event may come during the initial pause, when there is no network manager yet.
    co_await Until([this] { return _isInitiated; });
    const auto checksum = Network::DataSets::StoredChecksums();
    TessaroNetworkManager::Instance()->MainApi().Begin(this, checksum, [this](bool success) { OnBegun(success); });
}

void SplashManager::OnBegun(bool success) {
    CDebug::Log("Network completed!!");
    if (!success) return ShowErrorPopUp();
    SplashModelManager& model = *SplashModelManager::Instance();
    // Set before ServerCompleted, which can run OpenGateIfDue at once, and that checks the hub's
    // data. A successful reply that demands an update or blocks the game sets it to false.
    _synchronised.Set(!model.forceUpdate && !model.serverBlock);
    model.ServerCompleted.Set(true);
}

void SplashManager::ShowErrorPopUp() {
    const AssetManager& assets = *AssetManager::Instance();
    // Retry goes through SendBegin again and so collects the checksums afresh; cancel ends the
    // program.
    BasicPopupComponent::GetInstance().OpenPopupRawString(
        this, assets.GetString("networkError"), assets.GetString("retry"), assets.GetString("cancel"),
        [this] { SendBegin(); }, [] { Use<Application>().Quit(); });
}

void SplashManager::LoadScene(SceneName scene) {
    // With false the scene loads but does not take over until OpenGateIfDue sets allowActivation.
    _asyncOperation = Use<SceneLoader>().LoadInBackground(static_cast<int>(scene), false);
    const SplashModelManager& model = *SplashModelManager::Instance();
    // Drops the subscription of an earlier call, so that one scene change is not triggered twice.
    _gate.Clear();
    CombineLatest(_gate, model.UiCompleted, model.ServerCompleted,
                  [this](bool ui, bool server) { OpenGateIfDue(ui, server); });
}

void SplashManager::OpenGateIfDue(bool uiCompleted, bool serverCompleted) {
    if (!serverCompleted) return;
    const SplashModelManager& model = *SplashModelManager::Instance();
    // Tested before uiCompleted, so a stop by the server takes effect even while the interface is
    // still busy. If both flags are set, the update wins.
    if (model.forceUpdate) return GameEventManager::TriggerEvent(GameEvent::ForceUpdate);
    if (model.serverBlock) return GameEventManager::TriggerEvent(GameEvent::ServerBlock);
    if (!uiCompleted || !HubIsComplete()) return;
    // Raised before the scene is released, so that listeners can act before the change.
    GameEventManager::TriggerEvent(GameEvent::Prepare);
    _asyncOperation->allowActivation = true;
}

} // namespace Tessaro
