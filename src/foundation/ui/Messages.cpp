/*
 * Turns common notices into single calls, through an event for the spinner and a pop-up from the
 * pool for messages and questions.
 */
#include "foundation/ui/Messages.h"

#include "foundation/GameEventManager.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/ui/BasicPopupComponent.h"

namespace Tessaro {

std::string TextOf(const std::string& key) {
    return AssetManager::Instance()->GetString(key);
}

void ShowSpinner(bool show) {
    GameEventManager::TriggerEvent(GameEvent::UILoading, show);
}

void ShowMessage(Owner owner, const std::string& text, std::function<void()> onClosed) {
    // It takes both the missing caption and the empty callback to remove the cancel button.
    BasicPopupComponent::GetInstance().OpenPopupRawString(owner, text, TextOf("ok"), std::nullopt, std::move(onClosed),
                                                          {});
}

void AskQuestion(Owner owner, const std::string& text, const std::string& confirmKey, std::function<void()> onConfirm,
                 const std::string& cancelKey, std::function<void()> onCancel) {
    // Only the captions are looked up; `text` is shown as given. The cancel button appears even
    // without `onCancel`, because it has a caption.
    BasicPopupComponent::GetInstance().OpenPopupRawString(owner, text, TextOf(confirmKey), TextOf(cancelKey),
                                                          std::move(onConfirm), std::move(onCancel));
}

} // namespace Tessaro
