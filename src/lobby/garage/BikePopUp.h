#pragma once

#include "lobby/BasePresenter.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro::Ui::main {

/// What the pop-ups of the garage and the bike shop share. One is shown by activating it, and raises
/// `GameEvent::UIHidePopUp` however it is hidden. Its request outlives it.
class BikePopUp : public BasePresenter {
public:
    // Set by the template.
    Ref<Label> _title;
    Ref<Label> _body;
    Ref<Button> _confirmButton;
    Ref<Button> _cancelButton;

protected:
    /// Fills the pop-up in; what it subscribes to belongs to WhileActive().
    virtual void OnShow() = 0;
    /// The cancel button and the back key.
    virtual void Cancel() { Hide(); }

    void Hide() { SetSelfActive(false); }
    /// A click of the confirm button, with its sound, hides the pop-up and then acts.
    void OnConfirm(std::function<void()> action, double throttle = 0.3);
    /// Keeps the confirm button interactable exactly while the gold covers `price`.
    void RequireGold(int price);

private:
    void OnActivate() final;
    void OnDeactivate() final;
    void OnFrame() final;
};

} // namespace Tessaro::Ui::main
