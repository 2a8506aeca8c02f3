#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro {
class BasicPopupComponent;
}

namespace Tessaro::Ui::main::PopUp {

/// The settings screen's pop-up that deletes the account or unlinks the games service. It closes by deactivating its
/// node, and then raises `GameEvent::UIHidePopUp`.
class SignOutPresenter : public Component {
public:
    enum class SignOutPopUp {
        SignOut, ///< Delete the account.
        LogOut   ///< Unlink the games service.
    };

    // Set by the template.
    Ref<Label> titleText;
    Ref<Label> contentsText;
    Ref<Label> confirmText;
    Ref<Label> cancelText;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
    /// The pictures of the two modes; the one that fits is shown.
    Ref<Node> deleteMark;
    Ref<Node> signOutMark;

    /// Call before activating the pop-up.
    void SetContext(SignOutPopUp sign) { _signOutPopUp = sign; }
    void LoadString();
    /// Deletes the account and resets the game, or offers to try again.
    void SendLeave();
    void CloseErrorPopup();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void Confirm();
    void ShowError();

    SignOutPopUp _signOutPopUp = SignOutPopUp::SignOut;
    /// Empty unless it is open.
    Ref<BasicPopupComponent> _errorPopUp;
};

} // namespace Tessaro::Ui::main::PopUp
