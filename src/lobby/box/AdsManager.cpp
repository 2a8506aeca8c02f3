/*
 * Stands between the game's reward events and the video service. Initialise subscribes to the
 * service's callbacks and loads a first video. ShowReward then keeps the action and either shows
 * the loaded video or waits for a load to end. The reward callback only sets a flag; the action
 * runs when the video closes, and each close also requests the next video.
 */
#include "lobby/box/AdsManager.h"

#include "foundation/CDebug.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Application.h"
#include "platform/reactive/Timers.h"
#include "platform/services/VideoService.h"
#include "race/achievements/AchievementManager.h"

#include <utility>

namespace Tessaro {

void AdsManager::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void AdsManager::OnStart() {
    After(
        this, 0, [this] { Initialise(); }, TimeBase::Real);
}

void AdsManager::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::ShowAdsReward, this, &AdsManager::ShowAdsReward);
    // Unlike the event above, this one runs its action at once without a video. It goes to
    // GiveReward, not to the method ShowReward.
    GameEventManager::StartListening(GameEvent::ShowReward, this, &AdsManager::GiveReward);
}

void AdsManager::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

void AdsManager::Initialise() {
    VideoService& videos = Use<VideoService>();
    videos.Initialise({.appId = Use<Application>().Settings.adsAppId, .pausesInBackground = true});
    videos.Loaded.Subscribe(this, [this] { OnLoadEnded(true); });
    videos.FailedToLoad.Subscribe(this, [this](const std::string& message) { HandleOnAdFailedToLoad(message); });
    videos.Opened.Subscribe(this, [this] { HandleRewardBasedVideoOpend(); });
    videos.Started.Subscribe(this, [] { CDebug::Log("The rewarded video started"); });
    videos.Completed.Subscribe(this, [] { CDebug::Log("The rewarded video ran to its end"); });
    // Only noted here, because the video is still open and game time still stands;
    // HandleRewardBasedVideoClosed does the paying.
    videos.Rewarded.Subscribe(this, [this] { _rewarded = true; });
    videos.LeftApplication.Subscribe(this, [] { Use<Clock>().SetTimeScale(1); });
    videos.Closed.Subscribe(this, [this] { HandleRewardBasedVideoClosed(); });
    RequestReward();
}

VideoRequest AdsManager::CreateAdRequest() {
    const BuildSettings& settings = Use<Application>().Settings;
    // The address counts as a test server when "qa" occurs anywhere in it, and only then are the
    // test devices passed on.
    const bool isTestServer = settings.serverAddress.find("qa") != std::string::npos;
    return {.unitId = settings.adsUnitId, .testDevices = isTestServer ? settings.adsTestDevices : ""};
}

void AdsManager::RequestReward() const {
    Use<VideoService>().Load(CreateAdRequest());
}

void AdsManager::ShowAdsReward(const Action& action) {
    _rewarded = false;
    ShowReward(action);
}

void AdsManager::ShowReward(const Action& action) {
    // There is room for one action: a second request made before the video closes replaces the
    // first one's.
    _onRewardCompleted = action;
    if (Use<VideoService>().IsLoaded()) return Use<VideoService>().Show();

    // Set before the request, so that the end of the load finds it however soon it comes.
    _showWhenLoaded = true;
    ShowSpinner(true);
    RequestReward();
}

void AdsManager::OnLoadEnded(bool loaded) {
    // Loads made ahead of need end here without a trace. Only a load the player waits for removes
    // the spinner and shows the video or the error, and the exchange makes that happen once per
    // wait.
    if (!std::exchange(_showWhenLoaded, false)) return;
    ShowSpinner(false);
    if (loaded)
        Use<VideoService>().Show();
    else
        BasicPopupComponent::GetInstance().OpenPopup(this, "networkError", {}, {});
}

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
    CDebug::Log("No rewarded video : " + message);
    OnLoadEnded(false);
}

void AdsManager::HandleRewardBasedVideoOpend() const {
    CDebug::Log("A rewarded video opened through " + Use<VideoService>().AdapterName());
    Use<Clock>().SetTimeScale(0);
}

void AdsManager::HandleRewardBasedVideoClosed() {
    // Time runs again first, so that an action that throws cannot leave the game frozen.
    CDebug::Log("The rewarded video was closed");
    Use<Clock>().SetTimeScale(1);
    RequestReward();

    // Closing the video early leaves the flag unset, so neither the action nor the achievement
    // runs. The exchange clears it so that one reward pays once.
    if (!std::exchange(_rewarded, false)) return;
    if (_onRewardCompleted) _onRewardCompleted();
    if (const auto achievements = AchievementManager::Instance()) achievements->WatchAds();
}

} // namespace Tessaro
