/*
 * Turns events on the bus into visible screens and pop-ups of the lobby. Screens go through
 * SwitchTo, which keeps one of them as currentUI and decides whether the goods bar shows; pop-ups
 * are activated on top and leave currentUI as it is. The start picks the first screen by raising
 * an event itself, so the handlers must be registered by then. Several ways in also pause the bike
 * showroom, and ShowMain resumes it.
 */
#include "lobby/UIController.h"

#include "data/CTime.h"
#include "data/models/BikeCardModel.h"
#include "foundation/prefs/TessaroPref.h"
#include "lobby/PopUpParam.h"
#include "lobby/garage/BikeEnhancePresenter.h"
#include "lobby/garage/DisassemblePresenter.h"
#include "lobby/garage/NewMyBikePresenter.h"
#include "lobby/main/CharacterBikeManager.h"
#include "platform/render/ParticleSystem.h"
#include "race/RaceAccess.h"
#include "server/account/LoginSyncPresenter.h"
#include "server/account/Providers.h"

namespace Tessaro {
namespace {

constexpr bool WithGoods = true;
constexpr bool WithoutGoods = false;

// Pages without a screen of their own here give no event, and ShowLandingPage then changes
// nothing, not even the showroom.
std::optional<GameEvent> ScreenOf(LandingPage page) {
    switch (page) {
    case LandingPage::BikeShop: return GameEvent::UIBikeShop;
    case LandingPage::MyBikes: return GameEvent::UIMyBike;
    case LandingPage::Profile: return GameEvent::UIProfile;
    case LandingPage::Purchase: return GameEvent::UIStore;
    default: return std::nullopt;
    }
}

Ui::main::NewMyBikePresenter& GarageOn(const Node& screen) {
    if (auto* garage = screen.Get<Ui::main::NewMyBikePresenter>()) return *garage;
    throw std::runtime_error("Cannot find MyBikePresenter");
}

} // namespace

void UIController::RegisterEvent() {
    // The method's type is left open because the handlers differ in their parameters: some take
    // none, others a flag, a page, an account or the raw payload.
    const auto hear = [this](GameEvent event, auto method) { GameEventManager::StartListening(event, this, method); };
    hear(GameEvent::UIMain, &UIController::ShowMain);
    hear(GameEvent::UISetting, &UIController::ShowSetting);
    hear(GameEvent::UIStage, &UIController::ShowStage);
    hear(GameEvent::UIProfile, &UIController::ShowProfile);
    hear(GameEvent::UIBikeShop, &UIController::ShowBikeShop);
    hear(GameEvent::UIStore, &UIController::ShowStore);
    hear(GameEvent::UIMyBike, &UIController::ShowMyBike);
    hear(GameEvent::UIShowPre, &UIController::ShowPrevious);
    hear(GameEvent::UILanding, &UIController::ShowLandingPage);
    hear(GameEvent::StartMyBikeTutorial, &UIController::HideGoods);
    hear(GameEvent::EndMyBikeTutorial, &UIController::ShowGoods);
    hear(GameEvent::UIBikeUpgrade, &UIController::ShowCutScene);
    hear(GameEvent::UIShowPopUp, &UIController::ShowPopUp);
    hear(GameEvent::UIShowAttendance, &UIController::ShowAttendance);
    hear(GameEvent::UIHideAttendance, &UIController::HideAttendance);
    hear(GameEvent::SyncServer, &UIController::SyncServer);
    hear(GameEvent::RefreshMyBikeList, &UIController::RefreshMyBikeList);
}

void UIController::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

void UIController::OnStart() {
    if (Hub().ShowChallengePopUp) {
        GameEventManager::TriggerEvent(GameEvent::UIStage);
        // ShowStage does not pause the showroom itself, so this start has to. The attendance flag
        // is not touched on this path and stays set for a later start.
        _characterBikeManager->Pause();
    } else {
        GameEventManager::TriggerEvent(GameEvent::UIMain);
        // A section without a calendar, before any calendar came, leaves nothing to show.
        const bool due = std::exchange(Hub().ShowAttendance, false) && Hub().AttendModel;
        // The exchange comes first in the condition, so the flag is cleared even when there is no
        // calendar to show. The main screen is already up at this point, and the calendar opens
        // over it.
        if (due) GameEventManager::TriggerEvent(GameEvent::UIShowAttendance);
    }
    CTime::Instance().StartDroneTimer();
    CTime::Instance().StartTimerBox();
}

void UIController::SwitchTo(Node& screen, bool withGoods) {
    // The old screen goes off before the new one comes on. If both are the same node, it is
    // switched off and on again and ends up visible; the other order would leave it hidden.
    if (currentUI) currentUI->SetActive(false);
    currentUI = screen;
    screen.SetActive(true);
    gooldsUIObject->SetActive(withGoods);
}

void UIController::ShowMain() {
    _characterBikeManager->Resume();
    SwitchTo(*mainUIObject, WithGoods);
}

void UIController::ShowSetting() {
    SwitchTo(*settingUIObject, WithoutGoods);
}

void UIController::ShowStage() {
    SwitchTo(*stageUIObject, WithoutGoods);
}

void UIController::ShowProfile() {
    SwitchTo(*profileUIObject, WithoutGoods);
}

void UIController::ShowBikeShop() {
    SwitchTo(*bikeShopUIObject, WithGoods);
    // Opening the shop counts as having seen what is new, so both the stored mark and the live
    // alert are cleared.
    TessaroPref::SetNewBikeShop(false);
    Hub().AlertModel.UpdateBikeShopAlert(false);
}

void UIController::ShowStore() {
    _characterBikeManager->Pause();
    // First, as the garage hears that the scene has closed only while it is shown.
    GarageOn(*myBikeUIObject).CloseUpgradeScene();
    SwitchTo(*storeUIObject, WithoutGoods);
}

void UIController::ShowMyBike() {
    // Whichever way led here: the upgrade scene stands in the showroom.
    _characterBikeManager->Pause();
    SwitchTo(*myBikeUIObject, WithGoods);
    TessaroPref::SetNewMyBike(false);
    Hub().AlertModel.UpdateMyBikeAlert(false);
}

void UIController::ShowPrevious() {
    // A screen that has hidden itself is still currentUI, so it can be brought back here. The
    // goods bar keeps its present state, as SwitchTo is not involved.
    if (currentUI) currentUI->SetActive(true);
}

void UIController::ShowLandingPage(LandingPage page) {
    if (const auto screen = ScreenOf(page)) {
        // Done here because the handlers for the bike shop and the profile do not pause the
        // showroom themselves.
        _characterBikeManager->Pause();
        GameEventManager::TriggerEvent(*screen);
    }
}

void UIController::ShowGoods() {
    gooldsUIObject->SetActive(true);
}

void UIController::HideGoods() {
    // Lasts only until the next SwitchTo, which sets the bar anew for its screen.
    gooldsUIObject->SetActive(false);
}

void UIController::ShowCutScene(bool show) {
    cutSceneObject->SetActive(show);
}

void UIController::ShowPopUp(const Payload& payload) {
    const auto* request = payload.Find<PopUpParam>();
    // An event with another kind of payload, or none, is ignored.
    if (!request) return;
    switch (request->PopUpType) {
    case PopUpType::Disassemble:
        disassembleUiObject->SetActive(true);
        // This kind and Enhance need a card in Param, which is dereferenced here; the other kinds
        // do not read it.
        disassembleUiObject->Require<Ui::main::DisassemblePresenter>().SetBikeInfo(*request->Param);
        break;
    case PopUpType::ExceedsInventory: inventoryPopUpObject->SetActive(true); break;
    case PopUpType::Enhance:
        enhancePopUpObject->SetActive(true);
        enhancePopUpObject->Require<Ui::main::BikeEnhancePresenter>().SetBikeInfo(*request->Param);
        break;
    case PopUpType::RefreshBikeShopList: refreshBikeShopPopUpObject->SetActive(true); break;
    case PopUpType::AddInventory: addInventoryPopUpObject->SetActive(true); break;
    case PopUpType::MailBox: mailPopUpObject->SetActive(true); break;
    }
}

void UIController::ShowAttendance() {
    attendanceObject->SetActive(true);
    StopParticles(*mainStartEffects);
}

void UIController::HideAttendance() {
    PlayParticles(*mainStartEffects);
    attendanceObject->SetActive(false);
}

void UIController::SyncServer(const AccountInfo& server) {
    StopParticles(*mainStartEffects);
    // The local side takes its provider type from the server's account, so the pop-up compares two
    // states under one provider: gold, cranks and bike count on this device against those on the
    // server.
    const AccountInfo local{.ProviderType = server.ProviderType,
                            .gold = Hub().GoodsModel.Gold.Value(),
                            .crank = Hub().GoodsModel.Crank.Value(),
                            .bikeCount = Hub().MyBikesModel->Count.Value()};
    std::function<void()> onClosed;
    // The effects belong to the main screen, so they start again only if that screen was active
    // when the pop-up opened; otherwise the callback stays empty. It captures the effects' handle,
    // not this controller.
    if (mainUIObject->IsActive()) onClosed = [effects = mainStartEffects] { PlayParticles(*effects); };

    // The data is set before the node is activated, so the pop-up already has both accounts when
    // it appears.
    accountSyncPopUp->Require<Ui::main::PopUp::LoginSyncPresenter>().SetData(
        server.ProviderType, Providers::StoredId(server.ProviderType), local, server, std::move(onClosed));
    accountSyncPopUp->SetActive(true);
}

void UIController::RefreshMyBikeList() {
    // Goes straight to the garage's node, whichever screen is current, and leaves its visibility
    // unchanged.
    GarageOn(*myBikeUIObject).RefreshCard();
}

} // namespace Tessaro
