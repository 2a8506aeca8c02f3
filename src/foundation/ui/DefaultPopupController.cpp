/*
 * Runs a one-button pop-up through its node's animator: activation shows it, and Confirm hides it
 * and destroys it after the fade. The node must outlast the hide animation, so the fade duration
 * has to cover it.
 */
#include "foundation/ui/DefaultPopupController.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"

namespace Tessaro {

void DefaultPopupController::Confirm() {
    GetNode().Require<Animator>().SetTrigger("Hide");
    GetNode().DestroyAfter(_fadeOutDuration);
}

void DefaultPopupController::SetMessage(const std::string& text) {
    if (_mainText) _mainText->SetText(text);
}

void DefaultPopupController::SetButtonText(const std::string& text) {
    if (_btnText) _btnText->SetText(text);
}

std::optional<std::string> DefaultPopupController::GetMessage() const {
    // No value means that there is no label, not that the message is empty.
    return _mainText ? std::optional(_mainText->Text()) : std::nullopt;
}

void DefaultPopupController::OnActivate() {
    GetNode().Require<Animator>().SetTrigger("Show");
}

} // namespace Tessaro
