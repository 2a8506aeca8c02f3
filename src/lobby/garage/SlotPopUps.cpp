/*
 * Fills in the two pop-ups that offer a garage slot, and makes the purchase that they share. Each
 * showing reads the price afresh from TessaroPref and hands it to RequireGold; confirming runs
 * BuySlot, which asks the server for the slot. The stored limit changes only with a successful
 * reply.
 */
#include "lobby/garage/SlotPopUps.h"

#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/BikeApi.h"

namespace Tessaro::Ui::main {
namespace {

void BuySlot() {
    TessaroNetworkManager::Instance()->BikeApi().AddSlot(Hub(), [](bool success, int slots, const auto& goods) {
        if (!success) return GameEventManager::TriggerEvent(GameEvent::NetworkError);
        Hub().GoodsModel.Confirm(*goods);
        // The limit is kept twice, in the preference that the pop-ups and the mail's garage check
        // read and in the hub's observable, so both take the server's count.
        TessaroPref::SetBikeLimit(slots);
        Hub().BikeLimit.Set(slots);
    });
}

} // namespace

void InventoryPresetner::OnShow() {
    const int price = TessaroPref::GetNextInventoryGold();
    _title->SetText(TextOf("myBikeExpandTitle"));
    // With 49 slots the offer still stands; at 50 this showing binds no purchase and switches the
    // button off.
    if (TessaroPref::GetBikeLimit() < MaxLimit) {
        _body->SetText(Format(TextOf("myBikeExpandBody"), price));
        RequireGold(price);
        OnConfirm(BuySlot);
    } else {
        _body->SetText(Format(TextOf("myBikeExpandLimit"), MaxLimit));
        _confirmButton->SetInteractable(false);
    }
}

void ExceedMyBikeShopPresenter::OnShow() {
    const int price = TessaroPref::GetNextInventoryGold();
    _title->SetText(TextOf("bikeShopFullInvenTitle"));
    _body->SetText(TextOf("bikeShopFullInvenBody01"));
    _price->SetText(std::to_string(price));
    RequireGold(price);

    _confirmButton->Clicked.Subscribe(WhileActive(), [this] {
        // The pop-up hides without waiting for the reply, which BuySlot allows because its
        // callback captures nothing of the pop-up.
        BuySlot();
        Hide();
    });
    _goMyBikeButton->Clicked.Subscribe(WhileActive(), [this] {
        CDebug::Log("OnClick goMyBikeButton");
        Hide();
        GameEventManager::TriggerEvent(GameEvent::UIMyBike);
    });
}

} // namespace Tessaro::Ui::main
