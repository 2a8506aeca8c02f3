#pragma once

#include "foundation/BaseController.h"
#include "foundation/prefs/LoginType.h"

#include <optional>

namespace Platform {
class Button;
class InputField;
class Label;
} // namespace Platform

namespace Tessaro {
class AgreementWebView;
class CharacterComponent;
namespace Network {
enum class UserResponse;
}
} // namespace Tessaro

namespace Tessaro::Splash::UiController {

/// Leads a player without a stored sign-in through four panels: the terms, the provider, the nickname and the rider.
/// An account that exists already skips the last two. It ends by completing the player's side of the splash gate.
class SplashSignUpController : public BaseController {
public:
    enum class TermsPage { Service, Privacy };

    // Set by the template, which also puts in the texts that never change.
    Ref<Node> agreementPanel;
    Ref<Label> _termContents;
    Ref<Button> agreeButton;

    Ref<Node> detailsPanel;
    Ref<Label> _detailTitle;
    Ref<Button> closeButton;
    Ref<AgreementWebView> agreementWebView;

    Ref<Node> loginPanel;
    Ref<Button> faceBookButton;
    Ref<Button> gameCenterButton;
    Ref<Button> guestButton;

    Ref<Node> nickNamePanel;
    Ref<Label> _nickNameContents;
    Ref<InputField> _inputField;
    Ref<Label> alreadyAlert;
    Ref<Button> nicknameButton;

    Ref<Node> charactersPanel;
    Ref<Label> _characterContents;
    /// "MW", then "SL".
    std::vector<Ref<CharacterComponent>> _characterComponents;
    Ref<Button> characterButton;

    /// Asks the server for the pages' addresses the first time.
    void ShowDetails(TermsPage type);
    void ShowTerms(TermsPage type);
    void ShowLogin();
    /// Hears `GameEvent::LoginCallback`.
    void LoginCallback(LoginType result);
    void ShowNickName();
    void HandleUserResponse(Network::UserResponse userResponse, const std::optional<std::string>& nickName);
    void ShowCharacters();
    void CharacterSelected(std::size_t character);

private:
    void OnActivate() override;
    void OnStart() override { SetTermBody(); }
    void OnLateFrame() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override { GameEventManager::StopListening(this); }

    void SetTermBody();
    void SetLoginButtonInteractable(bool interactable);
    void OfferProvider(Button& button, LoginType loginType, std::function<void()> signIn);
    void OnPrepared(bool success);
    void OnLoggedIn(bool success, bool needJoin, const std::optional<std::string>& nickname);
    void OnNickNameChanged(const std::string& text);
    void SendNickName();
    void RefuseNickName(const char* reasonKey);
    void StoreSignIn(const std::string& nickName) const;
    void Finish();

    LoginType _loginType = LoginType::Guest;
    std::string _policyUrl;
    std::string _privacyUrl;
    bool _keyboardShown = false;
};

} // namespace Tessaro::Splash::UiController
