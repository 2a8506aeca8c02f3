/*
 * Runs the common life of a garage pop-up. Activation binds the cancel button before the subclass
 * fills itself in, and deactivation raises the hide event.
 */
#include "lobby/garage/BikePopUp.h"

#include "foundation/GameEventManager.h"
#include "foundation/ui/Clicks.h"
#include "platform/ui/Button.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui::main {

void BikePopUp::OnActivate() {
    _cancelButton->Clicked.Subscribe(WhileActive(), [this] { Cancel(); });
    OnShow();
}

void BikePopUp::OnDeactivate() {
    GameEventManager::TriggerEvent(GameEvent::UIHidePopUp);
}

void BikePopUp::OnFrame() {
    if (TakeBackKey()) Cancel();
}

void BikePopUp::OnConfirm(std::function<void()> action, double throttle) {
    // The handler owns the moved action and hides the pop-up before running it, so the action
    // never starts under an open pop-up.
    const auto confirm = [this, action = std::move(action)] {
        Hide();
        action();
    };
    OnClick(WhileActive(), *_confirmButton, confirm, {.throttle = throttle, .sound = AudioItem::BUTTON_CLICK_2});
}

void BikePopUp::RequireGold(int price) {
    Hub().GoodsModel.Gold.Subscribe(WhileActive(),
                                    [this, price](int gold) { _confirmButton->SetInteractable(gold >= price); });
}

} // namespace Tessaro::Ui::main
