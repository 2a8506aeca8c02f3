#pragma once

#include "foundation/BaseController.h"
#include "server/account/AccountInfo.h"

namespace Platform {
class ParticleSystem;
}

namespace Tessaro {

class CharacterBikeManager;
enum class LandingPage;

/// The lobby's switcher: shows the screen or pop-up that the bus asks for, with or without the goods bar and the rider
/// showroom, and chooses the screen that the menu scene opens with.
class UIController : public BaseController {
public:
    // Set by the scene: the screens,
    Ref<Node> mainUIObject;
    Ref<Node> myBikeUIObject;
    Ref<Node> bikeShopUIObject;
    Ref<Node> profileUIObject;
    Ref<Node> settingUIObject;
    Ref<Node> stageUIObject;
    Ref<Node> storeUIObject;
    Ref<Node> gooldsUIObject;
    // the pop-ups,
    Ref<Node> disassembleUiObject;
    Ref<Node> inventoryPopUpObject;
    Ref<Node> enhancePopUpObject;
    Ref<Node> refreshBikeShopPopUpObject;
    Ref<Node> addInventoryPopUpObject;
    Ref<Node> mailPopUpObject;
    Ref<Node> attendanceObject;
    Ref<Node> accountSyncPopUp;
    // and the rest.
    /// Hidden while the garage's upgrade scene runs.
    Ref<Node> cutSceneObject;
    /// The particles below this node drift over the main screen.
    Ref<Node> mainStartEffects;
    Ref<CharacterBikeManager> _characterBikeManager;

    /// The screen on show; none before the first screen event.
    Ref<Node> CurrentUI() const { return currentUI; }

private:
    void OnStart() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    void SwitchTo(Node& screen, bool withGoods);
    void ShowMain();
    void ShowSetting();
    void ShowStage();
    void ShowProfile();
    void ShowBikeShop();
    void ShowStore();
    void ShowMyBike();
    void ShowPrevious();
    void ShowLandingPage(LandingPage page);

    void ShowGoods();
    void HideGoods();
    void ShowCutScene(bool show);

    void ShowPopUp(const Payload& payload);
    void ShowAttendance();
    void HideAttendance();
    void SyncServer(const AccountInfo& server);
    void RefreshMyBikeList();

    Ref<Node> currentUI;
};

} // namespace Tessaro
