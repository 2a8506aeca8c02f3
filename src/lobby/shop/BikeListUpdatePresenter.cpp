/*
 * Asks the player to confirm a renewal of the bike shop's offer for gold, then marks the shop
 * closed, announces it and requests the new list.
 */
#include "lobby/shop/BikeListUpdatePresenter.h"

#include "data/CTime.h"
#include "foundation/GameEventManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Format.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/ShopApi.h"

namespace Tessaro::Ui::main {
namespace {

constexpr double ConfirmThrottle = 0.4;

void RenewOffer(int price) {
    // One is under way already.
    if (Hub().ShopClosed.Value()) return;
    // Set before the event and the request, so that another confirmation returns early until the
    // reply clears it, on success and failure alike.
    Hub().ShopClosed.Set(true);
    GameEventManager::TriggerEvent(GameEvent::UIShowClosed);
    TessaroNetworkManager::Instance()->ShopApi().List(Hub(), price, [](bool success) {
        Hub().ShopClosed.Set(false);
        if (!success) return GameEventManager::TriggerEvent(GameEvent::NetworkError);
        TessaroPref::SetLastShopTimer(CTime::Instance().CurrentTime());
    });
}

} // namespace

void BikeListUpdatePresenter::OnShow() {
    // Read once, so that the price shown, required and sent is the same figure.
    const int price = TessaroPref::GetRefreshGold();
    _title->SetText(TextOf("bikeShopRefreshTitle"));
    _body->SetText(Format(TextOf("bikeShopRefreshBody"), price));
    RequireGold(price);
    OnConfirm([price] { RenewOffer(price); }, ConfirmThrottle);
}

} // namespace Tessaro::Ui::main
