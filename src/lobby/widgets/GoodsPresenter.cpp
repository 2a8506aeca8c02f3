/*
 * Keeps the balance labels in step with the goods model and opens the store on a click. The pop-up
 * events set a flag that the button's condition reads, so the store cannot be opened from under a
 * pop-up.
 */
#include "lobby/widgets/GoodsPresenter.h"

#include "foundation/ui/Clicks.h"
#include "platform/core/Format.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui::main {

std::string GoodsPresenter::FormatCount(int count) {
    constexpr int LargestInFull = 1'000'000;
    // Exactly 1,000,000 is still written in full, while 2,000,000 becomes "2,000K". Dividing by a
    // double leaves the rounding to the format.
    return count <= LargestInFull ? Format("{0:N0}", count) : Format("{0:N0}K", count / 1000.0);
}

void GoodsPresenter::OnStart() {
    Follow(Hub().GoodsModel.Crank, crankCountText);
    Follow(Hub().GoodsModel.Gold, goldCountText);
    if (!storeButton) return;
    OnClick(this, *storeButton, [] { GameEventManager::TriggerEvent(GameEvent::UIStore); },
            {.when = [this] { return !PopUpOpened; }});
}

void GoodsPresenter::Follow(const Observable<int>& balance, Ref<Label> label) {
    // The label is captured by value because the callback outlives this call. An empty label gets
    // no subscription.
    if (label) balance.Subscribe(this, [label](int count) { label->SetText(FormatCount(count)); });
}

void GoodsPresenter::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::UIShowPopUp, this, &GoodsPresenter::OnPopUpShown);
    GameEventManager::StartListening(GameEvent::UIHidePopUp, this, &GoodsPresenter::OnPopUpHidden);
}

void GoodsPresenter::UnRegisterEvent() {
    GameEventManager::StopListening(this);
    // A pop-up that closes while the bar is hidden goes unheard, and would leave the button dead.
    PopUpOpened = false;
}

} // namespace Tessaro::Ui::main
