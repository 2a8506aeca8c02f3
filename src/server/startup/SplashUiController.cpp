/*
 * Shows the opening panels for a set time and then waits for a tap. With a stored sign-in, the
 * next scene and the begin request are started before the panels play, so the waiting time is put
 * to use. `_needToLogin` is set once in CheckSignIn and decides whether the tap completes the
 * player's side of the gate or opens sign-up. A forced update or maintenance puts a server panel
 * up and takes the start button away.
 */
#include "server/startup/SplashUiController.h"

#include "data/records/MainModel.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/SceneName.h"
#include "platform/core/Application.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "server/panels/ServerStatePanels.h"
#include "server/startup/SplashModelManager.h"

namespace Tessaro {

namespace {

/// The name of the illustration that is lettered in each language.
constexpr std::string_view SubtitleName = "Intro_Img_21_SubTitle";
/// What sets a second image of one sprite apart by name.
constexpr std::string_view CopyMark = " (1)";

// In Korean, "Intro_Img_21_SubTitle" becomes "Intro_Img_21_SubTitle_Kor". Copy marks are removed
// until none is left, so "Tree (1) (1)" gives "Tree".
std::string SpriteNameOf(std::string name) {
    const bool inKorean = name == SubtitleName && TessaroPref::GetCurrentLan() == LanguagesType::kor;
    for (std::size_t mark; (mark = name.find(CopyMark)) != std::string::npos;)
        name.erase(mark, CopyMark.size());
    return inKorean ? name + "_Kor" : name;
}

} // namespace

void SplashUiController::OnStart() {
    versionText->SetText("V" + Use<Application>().Settings.appVersion);
    Run(CheckSignIn());
}

void SplashUiController::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::ForceUpdate, this, &SplashUiController::ShowForceUpdate);
    GameEventManager::StartListening(GameEvent::ServerBlock, this, &SplashUiController::ShowServerBlock);
}

Routine SplashUiController::CheckSignIn() {
    co_await NextFrame();
    _needToLogin = !TessaroPref::IsLogin();
    if (!_needToLogin) {
        const SceneName next = TessaroPref::GetBasicTutorial() ? SceneName::Tutorial : SceneName::Menu;
        GameEventManager::TriggerEvent(GameEvent::PrepareScene, next);
        GameEventManager::TriggerEvent(GameEvent::SendBegin);
    }
    // Once only, since a second tap would create a second sign-up screen.
    startButton->Clicked.SubscribeOnce(this, [this] { OnStartTapped(); });
    co_await ShowPanels();
}

// With the default durations the start panel appears after 2 + 2 = 4 seconds.
Routine SplashUiController::ShowPanels() {
    co_await Seconds(storyDuration);
    storyPanel->SetActive(false);
    tessaroPanel->SetActive(true);
    co_await Seconds(tessaroDuration);
    tessaroPanel->SetActive(false);
    splashPanel->SetActive(false);
    EnableBasePanel(true);
    initPanel->SetActive(true);
}

// A signed-in player's begin request was already sent by CheckSignIn, so only the gate is left to
// complete.
void SplashUiController::OnStartTapped() {
    if (_needToLogin) return ShowAgreement();
    SplashModelManager::Instance()->UiCompleted.Set(true);
}

void SplashUiController::ShowAgreement() {
    tapToStart->SetActive(false);
    Instantiate(signUpPrefab, &GetNode()).SetActive(true);
}

void SplashUiController::EnableBasePanel(bool enable) {
    basePanel->SetActive(enable);
    if (!enable) return;
    _tapToStart->SetText(AssetManager::Instance()->GetString(TextTapToStart));
    FillIllustration();
}

void SplashUiController::FillIllustration() {
    // Children without an image are passed over.
    for (Node* child : _illustBase->Children())
        if (Image* image = child->Get<Image>()) image->SetSprite(_illustAtlas.GetSprite(SpriteNameOf(child->Name())));
}

// The texts are read from the shared model at this moment, so they must be in place before the
// event is raised.
void SplashUiController::ShowForceUpdate() {
    const SplashModelManager& model = *SplashModelManager::Instance();
    auto& panel = ShowServerPanel(forceUpdatePanel).Require<Ui::ForceUpdatePresenter>();
    panel.SetData({.message = model.updateMessage, .link = model.updateLink});
}

void SplashUiController::ShowServerBlock() {
    auto& panel = ShowServerPanel(serverCheckPanel).Require<Ui::ServerCheckPresenter>();
    panel.SetData(SplashModelManager::Instance()->serverMessage);
}

// Blocks the tap first, so the player can't complete the gate behind the panel. The panel is
// created once, and a repeated event fills the same one again.
Node& SplashUiController::ShowServerPanel(const Template& panel) {
    if (startButton) startButton->SetInteractable(false);
    tapToStart->SetActive(false);
    if (!_serverPanel) _serverPanel = Instantiate(panel, &GetNode());
    _serverPanel->SetActive(true);
    return *_serverPanel;
}

} // namespace Tessaro
