#include "lobby/store/StoreFreeGoldComponent.h"

#include "foundation/GameEventManager.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "platform/core/Clock.h"
#include "platform/ui/Label.h"

namespace Tessaro::Ui {
namespace {

/// The last use. It outlives the scene and a reset of the game, and means nothing once its clock has gone.
struct {
    Ref<Clock> clock;
    double lastClickTime = 0;
} lastUse;

} // namespace

void StoreFreeGoldComponent::OnStart() {
    _description->SetText(TextOf("cachItemMsg90001"));
    OnClick(this, *_button, [this] { AskForVideo(); }, {.sound = AudioItem::UI_ALERT_1});
}

void StoreFreeGoldComponent::AskForVideo() const {
    const std::function<void()> reward = [] { GameEventManager::TriggerEvent(GameEvent::OpenFreeGold); };
    GameEventManager::TriggerEvent(GameEvent::ShowAdsReward, reward);
    lastUse = {Use<Clock>(), Use<Clock>().RealTime()};
    GetNode().Parent()->SetActive(false);
}

void StoreFreeGoldComponent::CheckAndShow() const {
    GetNode().Parent()->SetActive(!lastUse.clock || lastUse.clock->RealTime() - lastUse.lastClickTime > _activeTerm);
}

} // namespace Tessaro::Ui
