/*
 * Runs the lobby's home screen: buttons raise game events that open other screens, while model
 * values drive the badges and the box. Subscriptions made at creation are tied to the presenter,
 * but game events are heard only between activation and deactivation. A single flag records that a
 * pop-up is open and keeps the back key from asking to quit. The box and the drone each hold one
 * subscription, which is ended before it is replaced, so that no two timers work on the same
 * thing.
 */
#include "lobby/main/MainPresenter.h"

#include "foundation/CDebug.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "foundation/ui/PopupTemplate.h"
#include "lobby/PopUpParam.h"
#include "lobby/box/TimerBox.h"
#include "lobby/main/CharacterBikeManager.h"
#include "platform/core/Application.h"
#include "platform/core/Format.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui::main {
namespace {

constexpr double DroneStaySeconds = 30;
constexpr double DroneLeaveSeconds = 0.6;
constexpr int MinutesPerHour = 60;

std::string NameOf(FreeBoxModel::BoxType type) {
    using enum FreeBoxModel::BoxType;
    switch (type) {
    case Free: return "Free";
    case Bronze: return "Bronze";
    case Silver: return "Silver";
    case Gold: return "Gold";
    case Timer: return "Timer";
    default: return "None";
    }
}

// An effect plays from its activation, so one that is still active has to be switched off first to
// start over.
void Replay(Node& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

} // namespace

void MainPresenter::ExitProgram() {
    Use<Application>().Quit();
}

void MainPresenter::OnCreate() {
    myBikeText->SetText(TextOf("mainMyBike"));
    bikeShopText->SetText(TextOf("mainBikeShop"));
    HookUpButtons();
    HookUpGamesService();
    FollowAlerts();
    Hub().FreeBoxModel.FreeBoxType.Subscribe(this, [this](BoxType type) { SetBoxType(type); });
}

void MainPresenter::OnActivate() {
    GameEventManager::StartListening(GameEvent::ShowDrone, this, &MainPresenter::ShowDrone);
    GameEventManager::StartListening(GameEvent::UIShowAttendance, this, &MainPresenter::OnAttendanceShown);
    GameEventManager::StartListening(GameEvent::UIHideAttendance, this, &MainPresenter::OnAttendanceHidden);
    GameEventManager::StartListening(GameEvent::UIHidePopUp, this, &MainPresenter::OnPopUpHidden);
}

void MainPresenter::OnDeactivate() {
    // This one call drops all the listeners that OnActivate added, so a new event there needs no
    // counterpart here.
    GameEventManager::StopListening(this);
    // They would play again when the screen returns.
    for (const Ref<Node>& effect : {myBikeEffect, bikeShopEffect, boxEffect, droneEffect})
        effect->SetActive(false);
}

void MainPresenter::OnFrame() {
    // There is no separate flag for the attendance window: its events switch the buttons off and
    // on, and the start button stands for them all. Disabling that button for another reason would
    // also block the back key.
    const bool isAttendanceUp = !startButton->IsInteractable();
    // The back key is asked for last, so it is not taken while a pop-up or the attendance window
    // is up.
    if (!_popUpOpend && !isAttendanceUp && TakeBackKey()) AskToQuit();
}

void MainPresenter::HookUpButtons() {
    const ClickRule mainAction{.sound = AudioItem::BUTTON_CLICK_2};
    const auto start = [this] {
        CDebug::Log("GameStart");
        Open(GameEvent::UIStage);
    };
    OnClick(this, *startButton, start, mainAction);
    OnClick(this, *myBikesButton, [this] { Open(GameEvent::UIMyBike); });
    OnClick(this, *bikeShopButton, [this] { Open(GameEvent::UIBikeShop); });
    OnClick(this, *settingButton, [this] { Open(GameEvent::UISetting); });
    OnClick(this, *profileButton, [this] { Open(GameEvent::UIProfile); });
    OnClick(this, *mailBoxButton, [this] { OpenMail(); });
    OnClick(this, *boxButton, [this] { OnBoxClicked(); });
    OnClick(
        this, *droneButton, [this] { DismissDrone(true); }, mainAction);

    PlayWhenPressed(*myBikesButton, myBikeEffect);
    PlayWhenPressed(*bikeShopButton, bikeShopEffect);
    PlayWhenPressed(*boxButton, boxEffect);
}

void MainPresenter::HookUpGamesService() {
    // Elsewhere than on Android the sign-in image is hidden, and neither the login state nor the
    // button is hooked up.
    if (Use<Application>().Settings.osType != "Android") return gameCenterImage->SetActive(false);

    const Observable<bool>& signedIn = Hub().SocialModel.IsGameCenterLogin;
    signedIn.Subscribe(this, [this](bool isSignedIn) { gameCenterImage->SetActive(!isSignedIn); });
    OnClick(this, *gameCenterButton, [] {
        if (Hub().SocialModel.IsGameCenterLogin.Value()) return;
        ShowSpinner(true);
        GameEventManager::TriggerEvent(GameEvent::GameCenterLogin, true);
    });
}

void MainPresenter::PlayWhenPressed(const Button& button, Ref<Node> effect) {
    // The effect starts with the press, before a click is complete, and a release does nothing.
    button.PressedChanged.Subscribe(this, [effect](bool pressed) {
        if (pressed) Replay(*effect);
    });
}

void MainPresenter::FollowAlerts() {
    ModelManager& hub = Hub();
    hub.AlertModel.MyBikesAlert.Subscribe(this, [this](bool isNew) { myBikeAlert->SetActive(isNew); });
    hub.AlertModel.BikeShopAlert.Subscribe(this, [this](bool isNew) { bikeShopAlert->SetActive(isNew); });
    hub.NewMailBox.Subscribe(this, [this](bool isNew) { mailBoxAlert->SetActive(isNew); });
    // The profile badge covers two causes, and either one is enough to show it.
    CombineLatest(this, hub.NewMailBox, hub.ProfileModel->HelmetChangeAlert,
                  [this](bool mail, bool helmet) { profileAlert->SetActive(mail || helmet); });
    // One sign-in of the two is enough to clear the settings badge.
    CombineLatest(this, hub.SocialModel.IsFacebookLogin, hub.SocialModel.IsGameCenterLogin,
                  [this](bool facebook, bool gameCenter) { settingAlert->SetActive(!facebook && !gameCenter); });
}

void MainPresenter::Open(GameEvent screen) const {
    GameEventManager::TriggerEvent(screen);
    // The showroom is paused for each screen opened through here; the mail pop-up takes another
    // path and leaves it running.
    _characterBikeManager->Pause();
}

void MainPresenter::OpenMail() {
    GameEventManager::TriggerEvent(GameEvent::UIShowPopUp, PopUpParam{PopUpType::MailBox});
    // Cleared again by OnPopUpHidden when the pop-up's closing event arrives.
    _popUpOpend = true;
}

void MainPresenter::AskToQuit() {
    // Set before the question appears, so that a further back key does not stack a second one.
    // Only the cancel callback resets it, since the other answer quits.
    _popUpOpend = true;
    AskQuestion(this, TextOf("mainExit"), "ok", ExitProgram, "cancel", [this] {
        CDebug::Log("Cancel");
        _popUpOpend = false;
    });
}

void MainPresenter::SetButtonsInteractable(bool interactable) const {
    for (const Ref<Button>& button :
         {gameCenterButton, startButton, myBikesButton, bikeShopButton, settingButton, profileButton, boxButton})
        button->SetInteractable(interactable);
}

void MainPresenter::SetBoxType(BoxType type) {
    // The countdown of the former box must end first, or it would go on writing over the new box's
    // text.
    _timerDisposable.Dispose();
    CDebug::Log("SetBoxType : " + NameOf(type));
    boxImage->GetNode().SetActive(type != BoxType::None);
    if (type == BoxType::None) return;

    // A type without a TimerBox is the waiting state: its price counts as 0, it takes the first
    // sprite, shows no coin and gets a countdown instead of a price.
    const TimerBox* box = TimerBox::Find(type);
    const int price = box ? box->Price() : 0;
    boxImage->SetSprite(boxSprites.at(box ? static_cast<std::size_t>(box->look) : 0));
    coinImage->SetActive(price > 0);
    if (!box) return ShowBoxCountdown();
    boxText->SetText(price > 0 ? Format("{0:N0}", price) : TextOf("mainFreeBox"));
}

void MainPresenter::ShowBoxCountdown() {
    FreeBoxModel& model = Hub().FreeBoxModel;
    // With no time left there is nothing to count down, so the model is told to set up the box
    // instead.
    if (model.RemainTime.Value() <= 0) return model.InitBox();
    _timerDisposable = model.RemainTime.Subscribe(this, [this](int minutes) {
        // The remaining time is in minutes: 125 gives 125 / 60 = 2 and 125 % 60 = 5, shown as
        // 02:05.
        boxText->SetText(Format("{0:D2}:{1:D2}", minutes / MinutesPerHour, minutes % MinutesPerHour));
    });
}

void MainPresenter::OnBoxClicked() {
    const TimerBox* box = TimerBox::Find(Hub().FreeBoxModel.FreeBoxType.Value());
    // A tap during the countdown finds no box and does nothing.
    if (!box) return;
    boxEffect->SetActive(false);
    // Gold equal to the price is enough, and a box priced 0 passes even with no gold.
    if (Hub().GoodsModel.Gold.Value() >= box->Price())
        return GameEventManager::TriggerEvent(GameEvent::OpenTimerBox, box->id);

    _popUpOpend = true;
    PopupTemplate::OpenLackingGoldPopup(this, [this] { _popUpOpend = false; });
}

void MainPresenter::ShowDrone() {
    drone->SetActive(true);
    CDebug::LogError("Show Drone !!");
    // A repeated event restarts the 30 seconds, so the earlier timer cannot send the drone away
    // too soon.
    _droneDisposable.Dispose();
    _droneDisposable = After(this, DroneStaySeconds, [this] { DismissDrone(false); });
}

void MainPresenter::DismissDrone(bool withBox) {
    // A drone that is already leaving has no second box to give.
    if (withBox && !_droneDisposable.IsActive()) return;
    // Besides stopping the stay timer, this makes the subscription inactive, which is what the
    // test above relies on to turn away a second tap.
    _droneDisposable.Dispose();
    // The stay can run out while the screen is inactive; the effect is skipped then, as it would
    // otherwise play on return.
    if (IsActive()) Replay(*droneEffect);

    After(this, DroneLeaveSeconds, [this, withBox] {
        // The box is not opened here: the callback travels with the ad event, and opening waits
        // until it is called.
        const std::function<void()> openBox = [] { GameEventManager::TriggerEvent(GameEvent::OpenDroneBox); };
        if (withBox) GameEventManager::TriggerEvent(GameEvent::ShowAdsReward, openBox);
        drone->SetActive(false);
    });
}

} // namespace Tessaro::Ui::main
