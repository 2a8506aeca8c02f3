/*
 * Takes a player from the terms to a stored sign-in, one panel at a time. Button taps and game
 * events start a step, and server replies carry it on: a provider's choice reaches LoginCallback,
 * which prepares the user API, and OnLoggedIn then either finishes with the known account or opens
 * the nickname panel. `_loginType` is shared by these steps and decides which request is sent and
 * how the sign-in is stored. Both endings set UiCompleted before they raise SendBegin, and by then
 * PrepareScene has been raised and the sign-in stored.
 */
#include "server/startup/SplashSignUpController.h"

#include "foundation/CDebug.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/SceneName.h"
#include "foundation/ui/Messages.h"
#include "platform/input/ScreenKeyboard.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "server/TessaroNetworkManager.h"
#include "server/account/Providers.h"
#include "server/account/SocialLoginComponent.h"
#include "server/api/CommonApi.h"
#include "server/api/TermsApi.h"
#include "server/startup/AgreementWebView.h"
#include "server/startup/NickNames.h"
#include "server/startup/SplashModelManager.h"

// Sign-up reaches up to the lobby's rider tile and to the achievement tracker.
#include "lobby/profile/CharacterComponent.h"
#include "race/achievements/AchievementManager.h"

namespace Tessaro::Splash::UiController {

using Network::UserResponse;

namespace {

constexpr const char* KoreanTermBody =
    "본인은 <link=termService><color=#4ECDFD>서비스 이용 약관</color></link> 및 "
    "<link=termPrivacy><color=#4ECDFD>개인정보 보호 정책</color></link>을 읽고 이에 동의합니다.";
constexpr const char* EnglishTermBody = "I have read and agree to the\n"
                                        "<link=termService><color=#4ECDFD>Terms of Service</color></link> and "
                                        "<link=termPrivacy><color=#4ECDFD>Privacy Policy</color></link>.";

// Names the panel's movement so that OnLateFrame can stop the one still running before it starts
// the next.
constexpr const char* MoveTween = "MoveNickName";
constexpr float AboveKeyboard = 150;
constexpr float MoveSeconds = 0.3f;

Network::IUserApi& UserApi() {
    return TessaroNetworkManager::Instance()->UserApi();
}

} // namespace

void SplashSignUpController::OnActivate() {
    BaseController::OnActivate();
    agreementPanel->SetActive(true);
    // Once only, because ShowLogin subscribes to the provider buttons. A second run would
    // subscribe again, and one tap would then sign in twice.
    agreeButton->Clicked.SubscribeOnce(WhileActive(), [this] { ShowLogin(); });
    closeButton->Clicked.Subscribe(WhileActive(), [this] {
        PlaySound(AudioItem::BUTTON_CLICK_2);
        agreementWebView->HideWebView();
        detailsPanel->SetActive(false);
    });
}

void SplashSignUpController::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::LoginCallback, this, &SplashSignUpController::LoginCallback);
}

// The terms.

void SplashSignUpController::SetTermBody() {
    // Korean has its own text, and every other language gets the English one.
    _termContents->SetRichText(TessaroPref::GetCurrentLan() == LanguagesType::kor ? KoreanTermBody : EnglishTermBody);
}

// Both addresses are kept after the first good reply, so later calls open the page without a
// request. A failed reply stores nothing, and the next call asks again. The same happens when
// either address came back empty.
void SplashSignUpController::ShowDetails(TermsPage type) {
    if (!_policyUrl.empty() && !_privacyUrl.empty()) return ShowTerms(type);
    ShowSpinner(true);
    // The page type travels with the callback, so the reply opens the page that was asked for.
    // `pages` is read only after the success check.
    const auto onReply = [this, type](bool success, const auto& pages) {
        ShowSpinner(false);
        if (!success) {
            GameEventManager::TriggerEvent(GameEvent::ShowError);
            return ShowMessage(this, TextOf("networkError"));
        }
        _policyUrl = pages->policy;
        _privacyUrl = pages->privacy;
        ShowTerms(type);
    };
    TessaroNetworkManager::Instance()->TermsApi().Terms(this, Providers::RequestLanguage(), onReply);
}

void SplashSignUpController::ShowTerms(TermsPage type) {
    const bool isPrivacy = type == TermsPage::Privacy;
    detailsPanel->SetActive(true);
    _detailTitle->SetText(TextOf(isPrivacy ? "termPrivacy" : "termService"));
    agreementWebView->ShowWebView(isPrivacy ? _privacyUrl : _policyUrl);
}

// The provider.

void SplashSignUpController::ShowLogin() {
    agreementPanel->SetActive(false);
    loginPanel->SetActive(true);
    OfferProvider(*gameCenterButton, LoginType::GameCenter,
                  [] { GameEventManager::TriggerEvent(GameEvent::GameCenterLogin); });
    OfferProvider(*faceBookButton, LoginType::FB, [] {
        ShowSpinner(true);
        GameEventManager::TriggerEvent(GameEvent::FacebookLogin);
    });
    // A guest has no provider to wait for, so agreeing calls LoginCallback directly instead of
    // raising an event. Cancelling must give the buttons back, since OfferProvider has switched
    // them off before the question appears.
    OfferProvider(*guestButton, LoginType::Guest, [this] {
        AskQuestion(
            this, TextOf("accountGuestNotice01"), "ok", [this] { LoginCallback(LoginType::Guest); }, "cancel",
            [this] { SetLoginButtonInteractable(true); });
    });
}

// Switches all three provider buttons off before the sign-in starts, so that a second attempt
// can't overlap the first. Each way an attempt can fail has to switch them on again: the guest's
// cancel, LoginType::Error in LoginCallback, and the failure branch of OnLoggedIn.
void SplashSignUpController::OfferProvider(Button& button, LoginType loginType, std::function<void()> signIn) {
    button.GetNode().Require<SocialLoginComponent>().SetLoginType(loginType);
    button.Clicked.Subscribe(WhileActive(), [this, signIn = std::move(signIn)] {
        SetLoginButtonInteractable(false);
        signIn();
    });
}

void SplashSignUpController::SetLoginButtonInteractable(bool interactable) {
    for (const Ref<Button>& button : {faceBookButton, gameCenterButton, guestButton})
        button->SetInteractable(interactable);
}

// Records the choice first, because OnPrepared, StoreSignIn and SendNickName all read it later.
// After an error it holds LoginType::Error until the player picks again. The spinner is hidden
// here since the Facebook button shows one before its event.
void SplashSignUpController::LoginCallback(LoginType result) {
    _loginType = result;
    // The player may simply have cancelled, which needs no message.
    if (result == LoginType::Error) {
        ShowSpinner(false);
        return SetLoginButtonInteractable(true);
    }
    UserApi().Prepare(this, Providers::RequestLanguage(), [this](bool success) { OnPrepared(success); });
}

// Turns the outcome of the preparation into a call of OnLoggedIn. A failure takes the common error
// path. A guest has no account to look up, so it's passed on as a success that needs to join,
// which opens the nickname panel without a login request.
void SplashSignUpController::OnPrepared(bool success) {
    if (!success) return OnLoggedIn(false, false, std::nullopt);
    if (_loginType == LoginType::Guest) return OnLoggedIn(true, true, std::nullopt);
    const ProviderType provider = Providers::TypeOf(_loginType);
    UserApi().Login(this, provider, Providers::StoredId(provider),
                    std::bind_front(&SplashSignUpController::OnLoggedIn, this));
}

// Ends the account lookup. With success and needJoin both true, the tutorial is prepared and the
// nickname panel opens. With needJoin false, the sign-in is stored at once, and the nickname and
// rider panels are skipped.
void SplashSignUpController::OnLoggedIn(bool success, bool needJoin, const std::optional<std::string>& nickname) {
    ShowSpinner(false);
    if (!success) {
        SetLoginButtonInteractable(true);
        return ShowMessage(this, TextOf("networkError"));
    }
    // A new account gets the tutorial whatever the preference says. An existing one gets it only
    // while GetBasicTutorial() is true, and otherwise goes to the menu.
    const bool tutorialDue = needJoin || TessaroPref::GetBasicTutorial();
    // Raised before the nickname is asked for, so the next scene can be prepared while the player
    // is still typing. Finish doesn't raise it again.
    GameEventManager::TriggerEvent(GameEvent::PrepareScene, tutorialDue ? SceneName::Tutorial : SceneName::Menu);
    if (needJoin) return ShowNickName();
    StoreSignIn(nickname.value_or(""));
    SplashModelManager::Instance()->UiCompleted.Set(true);
    GameEventManager::TriggerEvent(GameEvent::SendBegin);
}

// A guest's flag is stored under the login type itself, and the others go through their provider.
// `_loginType` must therefore still be the one that the account was made with.
void SplashSignUpController::StoreSignIn(const std::string& nickName) const {
    // The flag goes last: with a flag but no nickname, sign-up would open again and its provider never answer.
    TessaroPref::SetNickName(nickName);
    if (_loginType == LoginType::Guest) {
        TessaroPref::SetLogin(_loginType, true);
    } else {
        Providers::MarkSignedIn(Providers::TypeOf(_loginType));
    }
}

// The nickname.

void SplashSignUpController::ShowNickName() {
    loginPanel->SetActive(false);
    nickNamePanel->SetActive(true);
    _nickNameContents->SetText(TextOf("nickBody03") + "\n\n" + TextOf("nickBody04"));
    // Stays off until OnNickNameChanged sees text that survives the filter. SendNickName checks
    // the same state, so submitting from the keyboard is held back too.
    nicknameButton->SetInteractable(false);
    alreadyAlert->GetNode().SetActive(false);

    _inputField->Changed.Subscribe(WhileActive(), [this](const std::string& text) { OnNickNameChanged(text); });
    _inputField->Submitted.Subscribe(WhileActive(), [this](const std::string&) { SendNickName(); });
    nicknameButton->Clicked.Subscribe(WhileActive(), [this] { SendNickName(); });
}

// Acts only in the frame where the keyboard's state differs from the remembered one; otherwise the
// movement would restart in each frame. Showing the keyboard moves the panel to 150 above its
// origin, and hiding it moves it back to 0, each over 0.3 seconds.
void SplashSignUpController::OnLateFrame() {
    if (!nickNamePanel->IsActive() || IsScreenKeyboardShown() == _keyboardShown) return;
    _keyboardShown = !_keyboardShown;
    Use<Tweens>().Stop(MoveTween);
    MoveLocalTo(*nickNamePanel, Up * (_keyboardShown ? AboveKeyboard : 0), MoveSeconds).Named(MoveTween);
}

void SplashSignUpController::OnNickNameChanged(const std::string& text) {
    const std::string filtered = Scripts::Utils::FilterNickName(text);
    // Written back only when the filter changed something, so typing valid text doesn't touch the
    // field.
    if (filtered != text) _inputField->SetText(filtered);
    if (filtered.empty()) return;
    // New text makes the last refusal out of date, so its notice goes away.
    alreadyAlert->GetNode().SetActive(false);
    nicknameButton->SetInteractable(true);
}

// The button's state doubles as the lock for sending. It's switched off here along with the field,
// so neither a tap nor a keyboard submit can send a second request while one is pending.
// RefuseNickName opens both again.
void SplashSignUpController::SendNickName() {
    if (!nicknameButton->IsInteractable()) return;
    ShowSpinner(true);
    _inputField->Unfocus();
    _inputField->SetInteractable(false);
    nicknameButton->SetInteractable(false);

    const auto onReply = std::bind_front(&SplashSignUpController::HandleUserResponse, this);
    if (_loginType == LoginType::Guest) return UserApi().GuestLogin(this, _inputField->Text(), onReply);
    const ProviderType provider = Providers::TypeOf(_loginType);
    // Known answers go straight to the handler. Only UnknownError leads to a login request, whose
    // result is translated back into a UserResponse.
    const auto onJoined = [this, provider, onReply](UserResponse response, const std::optional<std::string>& name) {
        if (response != UserResponse::UnknownError) return onReply(response, name);
        // The account may have been made although no reply said so, and then every further join would be refused.
        UserApi().Login(this, provider, Providers::StoredId(provider),
                        [onReply](bool success, bool needJoin, const std::optional<std::string>& known) {
                            // All three conditions are needed. An account that still needs to join
                            // was not made, and HandleUserResponse reads the name on success, so a
                            // missing one has to count as an error.
                            onReply(success && !needJoin && known ? UserResponse::Success : UserResponse::UnknownError,
                                    known);
                        });
    };
    UserApi().Join(this, provider, Providers::StoredId(provider), _inputField->Text(), onJoined);
}

// On success `nickName` must hold a value, because it's dereferenced without a check. The sign-in
// is stored here, before the rider is chosen.
void SplashSignUpController::HandleUserResponse(UserResponse userResponse, const std::optional<std::string>& nickName) {
    ShowSpinner(false);
    switch (userResponse) {
    case UserResponse::Success:
        CDebug::Log("Login Success");
        StoreSignIn(*nickName);
        return ShowCharacters();
    case UserResponse::DupNickname: CDebug::Log("Duplicated Nickname"); return RefuseNickName("nickErrDuplicated");
    case UserResponse::InvalidName: CDebug::Log("Invalid Name"); return RefuseNickName("nickErrInvalid");
    case UserResponse::UnknownError: CDebug::LogError("UnknownError"); return RefuseNickName(nullptr);
    case UserResponse::NeedJoin: return;
    }
}

// Lets the player edit the name or send it again; the field keeps its text. A null key means that
// the name itself wasn't refused, so a network message appears instead of the notice beside the
// field.
void SplashSignUpController::RefuseNickName(const char* reasonKey) {
    _inputField->SetInteractable(true);
    nicknameButton->SetInteractable(true);
    if (!reasonKey) return ShowMessage(this, TextOf("networkError"));
    alreadyAlert->SetText(TextOf(reasonKey));
    alreadyAlert->GetNode().SetActive(true);
}

// The rider.

void SplashSignUpController::ShowCharacters() {
    nickNamePanel->SetActive(false);
    charactersPanel->SetActive(true);
    _characterContents->SetText(TextOf("charBody01") + '\n' + TextOf("charBody02"));
    // Off until a tile is chosen, so Finish can't be reached by tapping without a rider.
    characterButton->SetInteractable(false);

    for (std::size_t character = 0; character < _characterComponents.size(); ++character)
        _characterComponents[character]->Select->Clicked.Subscribe(WhileActive(),
                                                                   [this, character] { CharacterSelected(character); });
    characterButton->Clicked.SubscribeOnce(WhileActive(), [this] { Finish(); });
}

// Clears every tile before marking the chosen one, which leaves exactly one selected. The
// preference is written on each tap, so the last choice counts. An index beyond the list throws at
// the checked access, before anything is stored.
void SplashSignUpController::CharacterSelected(std::size_t character) {
    PlaySound(AudioItem::BUTTON_CLICK_1);
    for (const Ref<CharacterComponent>& tile : _characterComponents)
        tile->OnUnSelected();
    _characterComponents.at(character)->OnSelected();
    TessaroPref::SetCharacterId(_characterComponents[character]->CId);
    characterButton->SetInteractable(true);
}

// The player's side of the gate is completed first, and the begin request follows. Nothing about
// the account is stored here, since HandleUserResponse has done that.
void SplashSignUpController::Finish() {
    PlaySound(AudioItem::BUTTON_CLICK_2);
    AchievementManager::Instance()->GameStart();
    characterButton->SetInteractable(false);
    SplashModelManager::Instance()->UiCompleted.Set(true);
    GameEventManager::TriggerEvent(GameEvent::UIMain);
    CDebug::Log("Send Begin");
    GameEventManager::TriggerEvent(GameEvent::SendBegin);
}

} // namespace Tessaro::Splash::UiController
