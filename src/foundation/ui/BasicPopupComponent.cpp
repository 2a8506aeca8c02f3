/*
 * Fills, arms and closes message pop-ups. A caller takes one from GetInstance and opens it; a
 * click then goes through Hide before its callback runs. The button subscriptions and the hide
 * timer share one disposal group, so a single Clear ends them all.
 */
#include "foundation/ui/BasicPopupComponent.h"

#include "foundation/assets/AssetManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Pool.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Tessaro {

namespace {

constexpr double HideSeconds = 0.05;

Pool& UiPool() {
    return Use<Pools>().Get(std::string(BasicPopupComponent::PoolName));
}

} // namespace

BasicPopupComponent& BasicPopupComponent::GetInstance() {
    auto& popup = UiPool().Spawn(TemplateName).Require<BasicPopupComponent>();
    popup.UsePool = true;
    return popup;
}

void BasicPopupComponent::OpenPopupRawString(Owner owner, const std::string& body, const std::string& confirmBtnStr,
                                             const std::optional<std::string>& cancelBtnStr, Confirm confirm,
                                             Cancel cancel) {
    OpenPopupRawString(owner, "", body, confirmBtnStr, cancelBtnStr, std::move(confirm), std::move(cancel));
}

void BasicPopupComponent::OpenPopupRawString(Owner owner, const std::string& title, const std::string& body,
                                             const std::string& confirmBtnStr,
                                             const std::optional<std::string>& cancelBtnStr, Confirm confirm,
                                             Cancel cancel) {
    // A reused pop-up would otherwise run its former callbacks too, and a hide still pending would
    // close it just after it reopened.
    disposal.Clear();
    if (_title) _title->SetText(title);
    _body->SetText(body);

    const bool offersCancel = cancelBtnStr || cancel;
    _cancelBtn->GetNode().SetActive(offersCancel);
    if (offersCancel) Arm(*_cancelBtn, cancelBtnStr.value_or(""), {owner, std::move(cancel)});
    Arm(*_confirmBtn, confirmBtnStr, {owner, std::move(confirm)});

    // It may have been hiding already.
    if (IsActive()) Trigger("Show");
    // On an inactive pop-up this leads to OnActivate, which sends "Show"; one that is already
    // active gets the trigger from the line above.
    GetNode().SetActive(true);
}

void BasicPopupComponent::OpenPopup(Owner owner, const std::string& key, Confirm confirm, Cancel cancel) {
    const AssetManager& assets = *AssetManager::Instance();
    OpenPopupRawString(owner, assets.GetString(key), assets.GetString("ok"), assets.GetString("cancel"),
                       std::move(confirm), std::move(cancel));
}

void BasicPopupComponent::Hide() {
    disposal.Clear();
    // An inactive pop-up is only disarmed: it is neither animated nor despawned nor destroyed
    // here.
    if (!IsActive()) return;
    Trigger("Hide");
    // The node stays for 0.05 seconds after the trigger. UsePool is copied now, so changing it
    // during the wait has no effect.
    _hiding = After(disposal, HideSeconds, [this, pooled = UsePool] { pooled ? Despawn() : GetNode().Destroy(); });
}

void BasicPopupComponent::Despawn(Node* node) {
    UiPool().Despawn(node ? *node : GetNode());
}

void BasicPopupComponent::OnActivate() {
    Trigger("Show");
}

void BasicPopupComponent::OnDeactivate() {
    disposal.Clear();
    Trigger("Hide");
}

void BasicPopupComponent::Arm(Button& button, const std::string& caption, const Callback<>& action) {
    button.GetNode().GetInTree<Label>()->SetText(caption);
    button.Clicked.Subscribe(disposal, [this, action] {
        // Hide goes first, so that a callback which opens this same pop-up again is not undone by
        // a hide that follows it.
        Hide();
        action();
    });
}

void BasicPopupComponent::Trigger(std::string_view name) const {
    GetNode().Require<Animator>().SetTrigger(name);
}

} // namespace Tessaro
