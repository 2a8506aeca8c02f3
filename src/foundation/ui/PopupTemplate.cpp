/*
 * Opens pooled pop-ups that pair a message with an offer to visit the store. The two lacking
 * variants only look up their message and hand it to OpenGoingStorePopup, which adds the redirect
 * line and the buttons.
 */
#include "foundation/ui/PopupTemplate.h"

#include "foundation/GameEventManager.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/ui/BasicPopupComponent.h"

namespace Tessaro {

void PopupTemplate::OpenLackingGoldPopup(Owner owner, std::function<void()> onCancel) {
    OpenGoingStorePopup(owner, AssetManager::Instance()->GetString("myBikeNoGold"), std::move(onCancel));
}

void PopupTemplate::OpenLackingCrankPopup(Owner owner, std::function<void()> onCancel) {
    OpenGoingStorePopup(owner, AssetManager::Instance()->GetString("myBikeNoCrank"), std::move(onCancel));
}

void PopupTemplate::OpenGoingStorePopup(Owner owner, const std::string& message, std::function<void()> onCancel) {
    const AssetManager& assets = *AssetManager::Instance();
    // It captures nothing of the caller's, yet it still runs only while `owner` lasts, because the
    // pop-up ties both of its callbacks to that owner.
    const auto goToStore = [] {
        GameEventManager::TriggerEvent(GameEvent::UIHidePopUp);
        GameEventManager::TriggerEvent(GameEvent::UIStore);
    };
    BasicPopupComponent::GetInstance().OpenPopupRawString(owner, message + '\n' + assets.GetString("storeRedirect"),
                                                          assets.GetString("nextChallengeOpenEnter"),
                                                          assets.GetString("cancel"), goToStore, std::move(onCancel));
}

} // namespace Tessaro
