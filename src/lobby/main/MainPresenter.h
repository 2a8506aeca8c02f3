#pragma once

#include "data/models/FreeBoxModel.h"
#include "lobby/BasePresenter.h"
#include "platform/render/Sprite.h"

#include <array>

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Tessaro {

class CharacterBikeManager;

namespace Ui::main {

/// The lobby's home: the ways to the other screens with their badges, the timed box and the drone. Its banners are an
/// EventCarousel.
class MainPresenter : public BasePresenter {
public:
    // Set by the scene. An alert is a badge; an effect plays from its activation.
    Ref<Button> startButton;
    Ref<Button> myBikesButton;
    Ref<Node> myBikeAlert;
    Ref<Label> myBikeText;
    Ref<Node> myBikeEffect;
    Ref<Button> bikeShopButton;
    Ref<Node> bikeShopAlert;
    Ref<Label> bikeShopText;
    Ref<Node> bikeShopEffect;
    Ref<Button> settingButton;
    Ref<Button> profileButton;
    Ref<Button> mailBoxButton;
    Ref<Button> gameCenterButton;
    Ref<Node> settingAlert;
    Ref<Node> profileAlert;
    Ref<Node> mailBoxAlert;
    /// Shown while the player can sign in to the games service.
    Ref<Node> gameCenterImage;
    Ref<Node> boxEffect;
    Ref<Button> boxButton;
    Ref<Image> boxImage;
    Ref<Node> coinImage;
    Ref<Label> boxText;
    /// Free or waiting, bronze, silver, gold.
    std::array<Sprite, 4> boxSprites;
    Ref<Node> drone;
    Ref<Button> droneButton;
    Ref<Node> droneEffect;
    Ref<CharacterBikeManager> _characterBikeManager;

    static void ExitProgram();

private:
    using BoxType = FreeBoxModel::BoxType;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    void HookUpButtons();
    void HookUpGamesService();
    void PlayWhenPressed(const Button& button, Ref<Node> effect);
    void FollowAlerts();
    void Open(GameEvent screen) const;
    void OpenMail();
    void AskToQuit();

    void SetBoxType(BoxType type);
    void ShowBoxCountdown();
    void OnBoxClicked();

    void ShowDrone();
    void DismissDrone(bool withBox);

    void OnPopUpHidden() { _popUpOpend = false; }
    void OnAttendanceShown() { SetButtonsInteractable(false); }
    void OnAttendanceHidden() { SetButtonsInteractable(true); }
    void SetButtonsInteractable(bool interactable) const;

    bool _popUpOpend = false;
    Subscription _timerDisposable;
    /// The drone's stay; it ends as the drone begins to leave.
    Subscription _droneDisposable;
};

} // namespace Ui::main
} // namespace Tessaro
