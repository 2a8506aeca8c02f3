/*
 * Shows the stored settings and writes changes back. SettingPref is the source for the switches
 * and the steering choice: a click writes there, and ShowStoredValues then redraws from it. Click
 * handlers last only while the screen is active, so OnActivate binds them anew on each visit.
 * Those that involve sign-in or alerts wait until the server's settings have been fetched once,
 * which _apiSync remembers. Sensitivity takes another path: the slider changes the live value,
 * which is stored on deactivation.
 */
#include "lobby/settings/SettingPresenter.h"

#include "foundation/prefs/SettingPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/FontSize.h"
#include "foundation/ui/Messages.h"
#include "lobby/settings/HelpDesk.h"
#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "race/RaceAccess.h"
#include "race/bike/UserInputController.h"
#include "server/TessaroNetworkManager.h"
#include "server/account/SocialLoginComponent.h"
#include "server/api/SettingApi.h"

namespace Tessaro::Ui {
namespace {

constexpr double ClickGap = 0.3;
constexpr float KoreanSwitchTextSize = 32;
constexpr float SwitchTextSize = 26;
constexpr int SteerByTap = static_cast<int>(UserInputController::SteerInputType::TAP);
constexpr int SteerBySwipe = static_cast<int>(UserInputController::SteerInputType::SWIPE);

Network::ISettingApi& SettingApi() {
    return TessaroNetworkManager::Instance()->SettingApi();
}

void Open(const std::string& url) {
    Use<Application>().OpenUrl(url);
}

} // namespace

void SettingPresenter::OnCreate() {
    _nickName->SetText(TessaroPref::getNickName());
    LoadStrings();

    const bool isKorean = TessaroPref::GetCurrentLan() == LanguagesType::kor;
    // The style is read, changed and put back, so that only the face differs and the label keeps
    // its other style settings.
    TextStyle faqStyle = _customerServiceText->Style();
    faqStyle.face = isKorean ? korBold : engBold;
    _customerServiceText->SetStyle(faqStyle);
    for (const Ref<Label>& label : {_effectText, _musicText, _flipText, _eventText, _nightText})
        SetFontSize(*label, isKorean ? KoreanSwitchTextSize : SwitchTextSize);
}

void SettingPresenter::LoadStrings() const {
    const std::pair<Ref<Label>, const char*> captions[] = {
        {_titleText, "settingsTitle"},         {_accountSubject, "settingsAccountTitle"},
        {_alertText, "settingsAccountMsg"},    {_methodText, "settingsDriftcontrol"},
        {_tapText, "tutorialCtrlTab"},         {_swipeText, "tutorialCtrlSwipe"},
        {_sensiText, "settingsSensitive"},     {_musicText, "settingsMusic"},
        {_effectText, "settingsSoundEffect"},  {_flipText, "settingsFlip"},
        {_eventText, "settingsEventAlarm"},    {_nightText, "settingsGameAlarm"},
        {_customerServiceText, "settingsFaq"}, {_nightEventInfoText, "settingsGameAlarmBody"},
        {_contactUsText, "settingsContactUs"}, {_rateText, "settingsBtnAppRating"},
        {_singOutText, "settingsBtnSignOut"},
    };
    for (const auto& [label, key] : captions)
        label->SetText(TextOf(key));
}

void SettingPresenter::OnActivate() {
    // Set before subscribing, so that showing the current value is not taken for a change by the
    // player.
    _slider->SetValue(Play().Sensitivity.Value());
    _slider->Changed.Subscribe(WhileActive(), [](float value) { Play().Sensitivity.Set(value); });
    FollowSignIns();
    ShowStoredValues();
    BindDeviceButtons();
    GameEventManager::StartListening(GameEvent::UIHidePopUp, this, &SettingPresenter::OnPopUpHidden);

    if (_apiSync) return BindServerButtons();
    // The answer may come after the screen has been closed. The request belongs to the component,
    // but this callback belongs to the present visit and lapses with it. Otherwise, closing and
    // reopening before the first answer would let that answer bind into the second visit, whose
    // own request binds as well, and a click would act twice.
    const Callback<> bindForThisVisit(WhileActive(), [this] { BindServerButtons(); });
    SettingApi().Get(this, [this, bindForThisVisit] {
        _apiSync = true;
        // Drawn again because the values shown above were read before the answer came.
        ShowStoredValues();
        bindForThisVisit();
    });
}

void SettingPresenter::OnFrame() {
    if (!_popUpOpend && TakeBackKey()) GoBack(GameEvent::UIMain);
}

void SettingPresenter::OnDeactivate() {
    // A reset of the game has taken the hub away by now, and must not find a setting written back.
    if (ModelManager::InstanceExists()) SettingPref::SetSensitivity(Play().Sensitivity.Value());
    GameEventManager::StopListening(this);
}

// Redraws the account area whenever either sign-in state changes, using the latest value of both.
// The account line and the alert are opposites: one shows when at least one provider is signed in,
// the other when none is.
void SettingPresenter::FollowSignIns() {
    const SocialModel& social = Hub().SocialModel;
    CombineLatest(WhileActive(), social.IsFacebookLogin, social.IsGameCenterLogin, [this](bool facebook, bool games) {
        ShowProvider(LoginType::FB, facebook, *_facebookButton, *_facebookImage);
        ShowProvider(LoginType::GameCenter, games, *_gameCenterButton, *_gameCenterImage);
        // Facebook can only be signed in to from here, so its button goes dead afterwards. The
        // games button stays live, because a click then offers to log out.
        _facebookButton->SetInteractable(!facebook);
        _accountLine->SetActive(facebook || games);
        _alertObject->SetActive(!facebook && !games);
        // Needed after the two nodes above are switched, as the space they take up changes.
        RebuildLayout(_contents->GetNode());
    });
}

void SettingPresenter::ShowProvider(LoginType provider, bool signedIn, const Button& button, Image& background) const {
    button.GetNode().Require<SocialLoginComponent>().SetUi(provider, signedIn);
    // Entry 0 is the background for signed in and entry 1 for signed out, so the list must hold
    // both.
    background.SetSprite(buttonBackSprites[signedIn ? 0 : 1]);
}

void SettingPresenter::ShowStoredValues() const {
    _musicImage->SetSprite(SettingPref::GetMusicSetting() ? onButton : offButton);
    _effectImage->SetSprite(SettingPref::GetEffectSoundSetting() ? onButton : offButton);
    _filpImage->SetSprite(SettingPref::GetFlipControl() ? flipOnButton : flipOffButton);
    _eventImage->SetSprite(SettingPref::GetEventAlert() ? onButton : offButton);
    _nightImage->SetSprite(SettingPref::GetNightEventAlert() ? onButton : offButton);

    // Tap and swipe exclude each other, and only the one not in use can be clicked. A stored type
    // other than tap is shown as swipe.
    const bool byTap = SettingPref::GetSteerType() == SteerByTap;
    _tapButton->SetInteractable(!byTap);
    _tapButtonImage->SetSprite(byTap ? _tapOn : _tapOff);
    _swipeButton->SetInteractable(byTap);
    _swipeButtonImage->SetSprite(byTap ? _tapOff : _tapOn);
}

void SettingPresenter::Bind(const Button& button, AudioItem sound, std::function<void()> action) {
    OnClick(WhileActive(), button, std::move(action), {.throttle = ClickGap, .sound = sound});
}

// Binds a button that inverts a stored setting. The value is read at the click, not at binding, so
// a change made elsewhere in the meantime is respected: if the setting is on by then, write
// receives false. The click itself is bound without a sound, because the sound depends on the new
// state.
void SettingPresenter::BindSwitch(const Button& button, bool (*read)(), std::function<void(bool on)> write) {
    Bind(button, AudioItem::NONE, [this, read, write = std::move(write)] {
        const bool on = !read();
        PlayButtonSound(on ? AudioItem::BUTTON_CLICK_2 : AudioItem::BUTTON_CLICK_1);
        write(on);
        ShowStoredValues();
    });
}

void SettingPresenter::BindDeviceButtons() {
    Bind(*backButton, AudioItem::BUTTON_CLICK_1, [this] { GoBack(GameEvent::UIMain); });
    Bind(*_tapButton, AudioItem::BUTTON_CLICK_2, [this] { SetSteerType(SteerByTap); });
    Bind(*_swipeButton, AudioItem::BUTTON_CLICK_2, [this] { SetSteerType(SteerBySwipe); });

    BindSwitch(*_flipControlButton, SettingPref::GetFlipControl, SettingPref::SetFlipControl);
    BindSwitch(*_musicButton, SettingPref::GetMusicSetting, [](bool on) {
        SettingPref::SetMusicSetting(on);
        // The event carries no value, so the setting has to be stored before it goes out.
        GameEventManager::TriggerEvent(GameEvent::EnableBGM);
    });
    BindSwitch(*_effectButton, SettingPref::GetEffectSoundSetting, [](bool on) {
        SettingPref::SetEffectSoundSetting(on);
        GameEventManager::TriggerEvent(GameEvent::EnableEffectAudio);
    });

    Bind(*_rateButton, AudioItem::BUTTON_CLICK_1, [] { Open(Use<Application>().Settings.storeLink); });
    Bind(*_customerServiceButton, AudioItem::BUTTON_CLICK_1, [] { Open(HelpDesk::FaqUrl()); });
    Bind(*_contactUsButton, AudioItem::BUTTON_CLICK_1, [] { Open(HelpDesk::ContactUrl()); });
    Bind(*_signOutButton, AudioItem::BUTTON_CLICK_1,
         [this] { OpenSignOutPopUp(SignOutPresenter::SignOutPopUp::SignOut); });
}

// Called at most once per visit, and not before the server's settings have arrived, so an alert
// change cannot be sent ahead of them. The alert switches write to the local preferences first and
// then send the same value to the server.
void SettingPresenter::BindServerButtons() {
    Bind(*_gameCenterButton, AudioItem::BUTTON_CLICK_2, [this] { ToggleGamesService(); });
    Bind(*_facebookButton, AudioItem::BUTTON_CLICK_2, [] {
        if (!TessaroPref::IsFbLogin()) GameEventManager::TriggerEvent(GameEvent::FacebookLogin, true);
    });

    BindSwitch(*_eventAlert, SettingPref::GetEventAlert, [](bool on) {
        SettingPref::SetEventAlert(on);
        SettingApi().SetEventAlert(on);
    });
    BindSwitch(*_nightEventAlert, SettingPref::GetNightEventAlert, [](bool on) {
        SettingPref::SetNightEventAlert(on);
        SettingApi().SetNightGameAlert(on);
    });
}

void SettingPresenter::SetSteerType(int type) const {
    SettingPref::SetSteerType(type);
    ShowStoredValues();
}

// A signed-in player is asked to confirm the log-out in the pop-up. Otherwise the spinner goes up
// before the login is requested, so even an immediate answer finds it showing.
void SettingPresenter::ToggleGamesService() {
    if (TessaroPref::IsGameCenterLogin()) return OpenSignOutPopUp(SignOutPresenter::SignOutPopUp::LogOut);
    ShowSpinner(true);
    GameEventManager::TriggerEvent(GameEvent::GameCenterLogin, true);
}

void SettingPresenter::OpenSignOutPopUp(SignOutPresenter::SignOutPopUp context) {
    // Keeps OnFrame from treating the back key as leaving the screen while the pop-up is open.
    _popUpOpend = true;
    // The same pop-up serves signing out and logging out, so it is told which one before it
    // appears.
    signOutPopUp->SetContext(context);
    signOutPopUp->GetNode().SetActive(true);
}

} // namespace Tessaro::Ui
