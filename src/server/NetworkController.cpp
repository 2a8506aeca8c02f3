#include "server/NetworkController.h"

#include "data/CTime.h"
#include "data/models/ModelManager.h"
#include "foundation/prefs/NetworkInfoPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Pool.h"
#include "platform/net/HttpClient.h"
#include "platform/reactive/Timers.h"
#include "platform/services/PushService.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/ShopApi.h"

#include <fmt/core.h>

namespace Tessaro::Controllers {
namespace {

constexpr const char* SpinnerPool = "BasicUiPool";
constexpr const char* SpinnerTemplate = "NetworkLoading";

constexpr std::int64_t MsPerSecond = 1000;
constexpr std::int64_t ShopCycleSeconds = 3 * 60 * 60;
constexpr int EarliestRefreshSeconds = 10;
constexpr double RetrySeconds = 2;

/// When the cycle that holds `now` began, in phase with the one that began at `last`.
std::int64_t StartOfShopCycle(std::int64_t now, std::int64_t last) {
    if (now == 0) return 0;
    if (last == 0) return now - ShopCycleSeconds * MsPerSecond;
    Log::Info(fmt::format("Diff time {}", now - last));
    return now - (now - last) / MsPerSecond % ShopCycleSeconds * MsPerSecond;
}

} // namespace

void NetworkController::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void NetworkController::OnStart() {
    Use<PushService>().Register(this, [this](const std::string& token) { OnTokenReceived(token); });
}

void NetworkController::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::RefreshShopList, this, &NetworkController::RefreshShopList);
    GameEventManager::StartListening(GameEvent::UILoading, this, &NetworkController::ShowLoading);
}

void NetworkController::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

void NetworkController::OnTokenReceived(const std::string& token) {
    Log::Info("Received Registration Token: ");
    NetworkInfoPref::SetPushToken(token);
}

void NetworkController::ShowLoading(bool show) {
    if (!show && !_currentLoading) return;
    Pool& pool = Use<Pools>().Get(SpinnerPool);
    const bool onShow = _currentLoading && *_currentLoading && pool.IsSpawned(**_currentLoading);
    if (show && !onShow) _currentLoading = pool.Spawn(SpinnerTemplate);
    if (!show && onShow) pool.Despawn(**_currentLoading);
    if (!show) _currentLoading.reset();
    if (const auto hub = ModelManager::Instance()) hub->IsLoading = show;
}

void NetworkController::RefreshShopList() {
    if (_isBusy) return;
    CTime& time = CTime::Instance();
    if (!Use<HttpClient>().IsReachable()) {
        // The offer on show stays for another cycle.
        TessaroPref::SetLastShopTimer(time.CurrentTime());
        time.StartShopTimer();
        return;
    }
    if (time.GetShopRemainsTime() > EarliestRefreshSeconds) return Log::Error("Duplicate request");

    _isBusy = true;
    ModelManager::Instance()->ShopClosed.Set(true);
    GameEventManager::TriggerEvent(GameEvent::UIShowClosed);
    SendShopRefresh(0);
}

void NetworkController::SendShopRefresh(int gold) {
    TessaroNetworkManager::Instance()->ShopApi().List(this, gold,
                                                      [this, gold](bool success) { OnShopListed(gold, success); });
}

void NetworkController::OnShopListed(int gold, bool success) {
    ModelManager& hub = *ModelManager::Instance();
    hub.ShopClosed.Set(false);
    _isBusy = false;
    if (!success) {
        After(
            this, RetrySeconds, [this, gold] { SendShopRefresh(gold); }, TimeBase::Real);
        return;
    }
    CTime& time = CTime::Instance();
    TessaroPref::SetLastShopTimer(StartOfShopCycle(time.CurrentTime(), TessaroPref::GetLastShopTimer()));
    hub.AlertModel.BikeShopAlert.Set(true);
    time.StartShopTimer();
}

} // namespace Tessaro::Controllers
