/*
 * Assembles the menu scene and hands each part to the UIController, whose fields it fills with the
 * nodes to switch between. RegisterMenuScene only files templates and the builder; BuildMenuScene
 * does the work when the loader calls for the scene. It makes the showroom first, then three
 * canvases, for screens, the goods bar and pop-ups. Nearly everything on them goes through
 * AddHidden, so nothing shows until it is made active.
 */
#include "scenes/menu/MenuScene.h"

#include "art/ui/Kit.h"
#include "foundation/scenes/SceneName.h"
#include "lobby/MainSceneManager.h"
#include "lobby/UIController.h"
#include "lobby/main/CharacterBikeManager.h"
#include "platform/core/SceneLoader.h"
#include "scenes/account/AccountViews.h"
#include "scenes/bikes/BikeScreens.h"
#include "scenes/menu/MainScreen.h"
#include "scenes/menu/PlayerScreens.h"
#include "scenes/menu/RewardPopups.h"
#include "scenes/menu/Showroom.h"
#include "scenes/menu/StageScreen.h"
#include "scenes/menu/Widgets.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art::Kit;

/// A screen or pop-up. It is hidden, so its creation step waits until it is first shown.
Node& AddHidden(Node& canvas, std::string name, const Builder& build = {}) {
    Node& node = canvas.AddChild(std::move(name));
    // An omitted builder is empty, so it is tested before the call and leaves a bare node.
    // Building comes before hiding, so the whole tree is in place when the caller gets the node.
    if (build) build(node);
    node.SetActive(false);
    return node;
}

// Needs ui._characterBikeManager to be set already, as it is dereferenced while the screen is
// built.
void AddMainScreen(Node& screens, UIController& ui) {
    ui.mainUIObject =
        AddHidden(screens, "MainScreen", [&](Node& root) { BuildMainScreen(root, *ui._characterBikeManager); });
    // Found by name, so it must match the name that BuildMainScreen gives the layer. It can be
    // looked up only once the screen has been built.
    ui.mainStartEffects = ui.mainUIObject->FindInTree("StartEffects");
}

void AddStageScreen(Node& screens, UIController& ui) {
    ui.stageUIObject = AddHidden(screens, "StageScreen", BuildStageScreen);
}

void AddBikeScreens(Node& screens, UIController& ui) {
    // The garage needs the controller as well as its root, hence the lambda; the capture by
    // reference is fine because AddHidden calls it before returning.
    ui.myBikeUIObject = AddHidden(screens, "GarageScreen", [&](Node& root) { BuildGarageScreen(root, ui); });
    ui.bikeShopUIObject = AddHidden(screens, "BikeShopScreen", BuildBikeShopScreen);
}

void AddPlayerScreens(Node& screens, UIController& ui) {
    ui.profileUIObject = AddHidden(screens, "ProfileScreen", BuildProfileScreen);
    ui.settingUIObject = AddHidden(screens, "SettingsScreen", BuildSettingsScreen);
    ui.storeUIObject = AddHidden(screens, "StoreScreen", BuildStoreScreen);
}

void AddBikePopups(Node& popups, UIController& ui) {
    ui.disassembleUiObject = AddHidden(popups, "BreakUpPopup", BuildBreakUpPopup);
    ui.inventoryPopUpObject = AddHidden(popups, "GarageFullPopup", BuildGarageFullPopup);
    ui.enhancePopUpObject = AddHidden(popups, "EnhancePopup", BuildEnhancePopup);
    ui.refreshBikeShopPopUpObject = AddHidden(popups, "RenewOfferPopup", BuildRenewOfferPopup);
    ui.addInventoryPopUpObject = AddHidden(popups, "AddSlotPopup", BuildAddSlotPopup);
}

void AddRewardPopups(Node& popups, UIController& ui) {
    ui.mailPopUpObject = AddHidden(popups, "MailPopup", BuildMailPopup);
    ui.attendanceObject = AddHidden(popups, "AttendancePopup", BuildAttendancePopup);
}

void AddAccountPopups(Node& popups, UIController& ui) {
    // This view makes and adds its own node, so it doesn't pass through AddHidden.
    ui.accountSyncPopUp = AccountSyncPopup().AddTo(popups);
}

// The order counts: the controller comes first because each step writes to it, and the showroom
// comes before the screens because the main screen takes it from the controller.
void BuildMenuScene(Node& root) {
    root.AddChild("MainSceneManager").Add<MainSceneManager>();
    auto& ui = root.AddChild("UIController").Add<UIController>();
    ui._characterBikeManager = AddShowroom(root);
    ui.cutSceneObject = ui._characterBikeManager->_background->Parent();

    // Each canvas has its own order, so the goods bar and the pop-ups are layered against the
    // screens as a whole, whichever screen is active.
    Node& screens = CanvasOf(Order::Screens, {}).Named("Screens").AddTo(root);
    AddMainScreen(screens, ui);
    AddStageScreen(screens, ui);
    AddBikeScreens(screens, ui);
    AddPlayerScreens(screens, ui);

    Node& goods = CanvasOf(Order::Goods, {}).Named("Goods").AddTo(root);
    ui.gooldsUIObject = AddHidden(goods, "GoodsBar", BuildGoodsBar);

    Node& popups = CanvasOf(Order::Popups, {}).Named("Popups").AddTo(root);
    AddBikePopups(popups, ui);
    AddRewardPopups(popups, ui);
    AddAccountPopups(popups, ui);
}

} // namespace

// The templates are registered along with the scene, so they are known before its builder can run.
void RegisterMenuScene() {
    RegisterLobbyWidgets();
    RegisterBanners();
    RegisterStageTemplates();
    Use<SceneLoader>().Register(static_cast<int>(SceneName::Menu), {"Menu", BuildMenuScene});
}

} // namespace Tessaro::Scenes
