#pragma once

#include "foundation/prefs/LoginType.h"
#include "lobby/BasePresenter.h"
#include "platform/render/Sprite.h"
#include "platform/ui/text/TextStyle.h"
#include "server/account/SignOutPresenter.h"

#include <array>

namespace Platform {
class Button;
class Image;
class Label;
class Slider;
class UiRect;
} // namespace Platform

namespace Tessaro::Ui {

/// The settings screen: the account and its providers, steering, sound, notifications, and the links to the help desk.
class SettingPresenter : public BasePresenter {
public:
    using SignOutPresenter = main::PopUp::SignOutPresenter;

    // Set by the template: the frame,
    Face engBold = Face::Display;
    Face korBold = Face::Display;
    Ref<Label> _titleText;
    Ref<Button> backButton;
    Ref<UiRect> _contents;
    Sprite onButton, offButton;
    Sprite _tapOn, _tapOff;
    Sprite flipOnButton, flipOffButton;
    // the account,
    Ref<Label> _accountSubject;
    Ref<Label> _nickName;
    Ref<Node> _accountLine;
    Ref<Node> _alertObject;
    Ref<Label> _alertText;
    Ref<Image> _gameCenterImage, _facebookImage;
    /// Each has a SocialLoginComponent on its node.
    Ref<Button> _gameCenterButton, _facebookButton;
    /// Signed in, not signed in.
    std::array<Sprite, 2> buttonBackSprites;
    // steering,
    Ref<Label> _methodText;
    Ref<Label> _tapText, _swipeText;
    Ref<Image> _tapButtonImage, _swipeButtonImage;
    Ref<Button> _tapButton, _swipeButton;
    Ref<Label> _sensiText;
    Ref<Slider> _slider;
    // the switches,
    Ref<Label> _musicText, _effectText, _flipText, _eventText, _nightText;
    Ref<Image> _musicImage, _effectImage, _filpImage, _eventImage, _nightImage;
    Ref<Button> _musicButton, _effectButton, _flipControlButton, _eventAlert, _nightEventAlert;
    Ref<Label> _nightEventInfoText;
    // and the links.
    Ref<Button> _customerServiceButton, _contactUsButton, _rateButton, _signOutButton;
    Ref<Label> _customerServiceText, _contactUsText, _rateText, _singOutText;
    Ref<SignOutPresenter> signOutPopUp;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;

    void LoadStrings() const;
    void FollowSignIns();
    void ShowProvider(LoginType provider, bool signedIn, const Button& button, Image& background) const;
    void ShowStoredValues() const;

    void Bind(const Button& button, AudioItem sound, std::function<void()> action);
    void BindSwitch(const Button& button, bool (*read)(), std::function<void(bool on)> write);
    void BindDeviceButtons();
    void BindServerButtons();
    void SetSteerType(int type) const;
    void ToggleGamesService();
    void OpenSignOutPopUp(SignOutPresenter::SignOutPopUp context);
    void OnPopUpHidden() { _popUpOpend = false; }

    /// The server's settings have been asked for and answered.
    bool _apiSync = false;
    bool _popUpOpend = false;
};

} // namespace Tessaro::Ui
