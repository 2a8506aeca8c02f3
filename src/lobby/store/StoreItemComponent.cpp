/*
 * Fills a store card from an offer and carries out the exchange when its button is clicked.
 * SetData may be called again on a reused card, so the click subscription lives in a group that is
 * emptied on each filling and on deactivation. The reply handler holds references to card and
 * button that it checks first, since the reply can come after they have gone.
 */
#include "lobby/store/StoreItemComponent.h"

#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Format.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/StoreApi.h"

namespace Tessaro::Ui {
namespace {

// The check for empty text matters because size() - 1 would wrap around.
std::string_view LastLetterOf(std::string_view text) {
    return text.empty() ? text : text.substr(text.size() - 1);
}

std::string Describe(const std::optional<MainModel::GoodsData>& goods) {
    return goods ? Format("gold {0}, crank {1}", goods->gold, goods->crank) : "";
}

} // namespace

void StoreItemComponent::SetData(const StoreItem& item) {
    _compositeDisposable.Clear();
    if (itemImage && !item.MainImage.empty()) itemImage->SetSprite(Use<Resources>().FindSprite(item.MainImage));
    title->SetText(item.title);
    description->SetText(item.message);
    price->SetText(Format("{0:N0}", item.deltaGold));

    // The last character of the id selects the bonus: "crankWithGold2" gives "+10%", while
    // "crankWithGold1" gives an empty text and hides the label's parent.
    const std::string bonus = GetDiscountAmountForCrankStr(LastLetterOf(item.itemId));
    _discount->SetText(bonus);
    _discount->GetNode().Parent()->SetActive(!bonus.empty());

    // The offer is captured by value, as the caller's item need not outlive this call.
    OnClick(_compositeDisposable, *button, [this, item] { PurchaseCrankFromGold(*button, item); },
            {.throttle = 0.3, .sound = AudioItem::UI_ALERT_1});
}

std::string StoreItemComponent::GetDiscountAmountForCrankStr(std::string_view step) {
    return step == "2" ? "+10%" : step == "3" ? "+33%" : "";
}

void StoreItemComponent::PurchaseCrankFromGold(Button& pressed, const StoreItem& item) {
    // Gold equal to the price is enough. With less, the player gets a message and no request is
    // sent.
    if (Hub().GoodsModel.Gold.Value() < item.deltaGold) return ShowMessage(this, TextOf("myBikeNoGold"));

    // Stays disabled until the reply, so that a second click cannot send the same exchange again.
    pressed.SetInteractable(false);
    const auto onReply = [card = Ref(this), pressed = Ref(&pressed)](bool success, const auto& goods) {
        CDebug::LogError(Format("EXCHANGE : {0}, {1}", success, Describe(goods)));
        if (success) {
            if (card) card->ShowResultPopup();
            // On success the goods must hold a value. The balances are taken over whether or not
            // the card still exists.
            Hub().GoodsModel.Confirm(*goods);
        } else {
            GameEventManager::TriggerEvent(GameEvent::ShowError);
        }
        if (pressed) pressed->SetInteractable(true);
    };
    // The hub waits for the reply, so that the new balances arrive even when the lobby has been left.
    TessaroNetworkManager::Instance()->StoreApi().Exchange(Hub(), item.itemId, onReply);
}

void StoreItemComponent::ShowResultPopup() {
    BasicPopupComponent::GetInstance().OpenPopupRawString(this, TextOf("storePurchased"),
                                                          "아이템 구매가 완료 되었습니다.", TextOf("ok"), std::nullopt,
                                                          [this] { button->SetInteractable(true); }, {});
}

} // namespace Tessaro::Ui
