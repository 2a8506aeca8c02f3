/*
 * Fills in the parts common to the result screens and steers the ways out. Activation sets the
 * sprites, calls the virtual SetValues and starts the "Show" animation. A way out passes through
 * TryLeave, where the challenge offer comes first, then the box status, then a warning if a closed
 * box would be lost. _boxStatus starts at DECIDE and leaves it through SetBox; opening the box
 * moves it on to OPENED.
 */
#include "ingame/results/BaseFinishPresenter.h"

#include "foundation/GameEventManager.h"
#include "foundation/assets/LetterCase.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "foundation/ui/Messages.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"
#include "race/flow/MainManager.h"

namespace Tessaro {

namespace {

/// By level.
constexpr std::array ClosedBoxSpriteNames{"imgNormalbox@3x", "imgBronzebox@3x", "imgSilverbox@3x", "imgGoldbox@3x"};
constexpr std::array OpenedBoxSpriteNames{"imgNormalboxOff@3x", "imgBronzeboxOff@3x", "imgSilverboxOff@3x",
                                          "imgGoldboxOff@3x"};
/// The width of one digit of the gold.
constexpr float CoinTextBaseSize = 30;
/// The challenge is not offered again once the player has accepted this often.
constexpr int MostAcceptedOffers = 2;

} // namespace

void BaseFinishPresenter::TryGoHome() {
    TryLeave(ChallengePopUp::GoHome, [] { GoHome(false); });
}

void BaseFinishPresenter::TryGoRetry() {
    TryLeave(ChallengePopUp::Retry, GoRetry);
}

void BaseFinishPresenter::OpenBox(int level) {
    // A further press finds the status OPENED, so the box is handed over once.
    if (_boxStatus.Value() == BoxStatus::CLOSED) OpenPlayBox(level);
}

void BaseFinishPresenter::SetValues() {
    const CurrentStageModel& stage = Hub().CurrentStageModel;
    _themeName->SetText(stage.StageName.Value());
    if (_mapName) _mapName->SetText(stage.MapName.Value());
    if (_faceImage) SetFace();
    homeButton->Clicked.Subscribe(WhileActive(), [this] { TryGoHome(); });
    retryButton->Clicked.Subscribe(WhileActive(), [this] { TryGoRetry(); });
    SetCoin();
}

void BaseFinishPresenter::SetBox(int level) {
    boxButton->GetNode().SetActive(level >= 0);
    if (level < 0) return _boxStatus.Set(BoxStatus::EMPTY);
    _boxStatus.Set(BoxStatus::CLOSED);
    PlaySound(AudioItem::BOX);
    // at() throws for a level above 3, the last entry of the table.
    boxImage->SetSprite(_spriteAtlas.GetSprite(ClosedBoxSpriteNames.at(level)));
    boxButton->Clicked.Subscribe(WhileActive(), [this, level] { OpenBox(level); });
}

void BaseFinishPresenter::TryLeave(ChallengePopUp wayOut, const std::function<void()>& leave) {
    // The offer is tried first because showing it already uses up this press. After a decline
    // MovePendingAction decides what follows; the version in this class does nothing, so the
    // player has to press again.
    if (ShowChallengePopUp(wayOut) || _boxStatus.Value() == BoxStatus::DECIDE) return;
    LeaveMindingBox(leave);
}

void BaseFinishPresenter::SetScore(int score) const {
    _scoreText->SetText(Format("{0:N0}", score));
}

Color BaseFinishPresenter::SetTextColor(Label& text, Color color) {
    const Color previous = text.GetColor();
    text.SetColor(color);
    return previous;
}

int BaseFinishPresenter::ThemeDigit() {
    // The digit is the place in ThemeIds counted from 1, so reordering ThemeIds changes the box
    // ids built from it.
    const auto theme = std::ranges::find(ThemeIds, Hub().CurrentStageModel.ThemeId.Value());
    return theme == ThemeIds.end() ? 0 : static_cast<int>(theme - ThemeIds.begin()) + 1;
}

void BaseFinishPresenter::GoHome(bool showChallenge) {
    // Left in the hub before the scene changes, since this screen does not reach the menu.
    if (showChallenge) Hub().ShowChallengePopUp = true;
    TessaroSceneManager::Instance()->ChangeScene(SceneName::Menu);
}

void BaseFinishPresenter::GoRetry() {
    // PlayUIController destroys the result screen on this event. The function is static and so
    // needs nothing of the screen afterwards.
    GameEventManager::TriggerEvent(GameEvent::UIRestart);
    MainManager::Instance()->RestartGame();
}

void BaseFinishPresenter::OnActivate() {
    SetFixedSprites();
    SetValues();
    GetNode().Require<Animator>().SetTrigger("Show");
}

void BaseFinishPresenter::OnDeactivate() {
    GetNode().Require<Animator>().SetTrigger("Hide");
}

void BaseFinishPresenter::SetFixedSprites() const {
    const auto setIcon = [this](const Ref<Button>& button, const char* name) {
        // A screen may have no next button, and a button may have no image; both are passed over.
        Image* icon = button ? button->GetNode().GetInTree<Image>() : nullptr;
        if (icon) icon->SetSprite(_spriteAtlas.GetSprite(name));
    };
    _headerDivider->SetSprite(_spriteAtlas.GetSprite("imgTopLine@2x"));
    _coinIcon->SetSprite(_spriteAtlas.GetSprite("imgCoin@3x"));
    setIcon(homeButton, "imgHome@3x");
    setIcon(retryButton, "imgAgain@3x");
    setIcon(nextButton, "textNext@3x");
}

void BaseFinishPresenter::SetFace() const {
    const std::string rider = LowerCase(TessaroPref::GetCharacterId());
    // The id is lowered first, so "JH" and "jh" pick the same face.
    _faceImage->SetSprite(_spriteAtlas.GetSprite(_faceSpriteNames[rider == "jh" ? 2 : rider == "sl" ? 1 : 0]));
}

void BaseFinishPresenter::SetCoin() const {
    const std::string gold = std::to_string(Play().CollectedGold.Value());
    _coinText->SetText(gold);
    // The label grows with its digits: 125 gold gives 3 * 30 = 90.
    _coinText->GetRect().SetWidth(CoinTextBaseSize * static_cast<float>(gold.size()));
}

void BaseFinishPresenter::OpenPlayBox(int level) {
    // MakeBoxId may change stored state, as the challenge screen's first-clear mark does, so it is
    // called here at the opening and not earlier.
    GameEventManager::TriggerEvent(GameEvent::OpenPlayBox, std::pair(MakeBoxId(level), level));
    _boxStatus.Set(BoxStatus::OPENED);
    boxImage->SetSprite(_spriteAtlas.GetSprite(OpenedBoxSpriteNames.at(level)));
}

bool BaseFinishPresenter::ShowChallengePopUp(ChallengePopUp nextAction) {
    // Due once per screen, while the race manager still asks for it, and after 0 or 1 earlier
    // acceptances but not after 2.
    const bool isDue = !_isShownChallengePopup && MainManager::Instance()->ShowOpenChallengePopUp &&
                       TessaroPref::GetChallengePopUp() < MostAcceptedOffers;
    if (!isDue) return false;

    _isShownChallengePopup = true;
    const auto decline = [this, nextAction] {
        // Clearing the manager's flag keeps later result screens from repeating an offer that was
        // declined.
        MainManager::Instance()->ShowOpenChallengePopUp = false;
        MovePendingAction(nextAction);
    };
    auto& offer = Instantiate(_challengeOpenPopupPrefab, &GetNode()).Require<BasicPopupComponent>();
    offer.OpenPopupRawString(
        this, TextOf("nextChallengeOpen"), TextOf("nextChallengeOpenEnter"), TextOf("nextChallengeOpenExit"),
        [this] { MoveChallengeStage(); }, decline);
    return true;
}

void BaseFinishPresenter::MoveChallengeStage() {
    // The flag and the count change inside the callback, so a player who backs out of the lost-box
    // warning has not yet accepted.
    LeaveMindingBox([] {
        MainManager::Instance()->ShowOpenChallengePopUp = false;
        TessaroPref::SetChallengePopUp();
        GoHome(true);
    });
}

void BaseFinishPresenter::LeaveMindingBox(const std::function<void()>& leave) {
    _boxStatus.Value() == BoxStatus::CLOSED ? OpenLostBoxAlarmPopup(leave) : leave();
}

// Takes the callback by value because the pop-up answers after the caller's reference may be gone.
// The empty last callback means that nothing but confirming leads out of the screen.
void BaseFinishPresenter::OpenLostBoxAlarmPopup(std::function<void()> confirm) {
    auto& warning = Instantiate(_popupPrefab, &GetNode()).Require<BasicPopupComponent>();
    warning.OpenPopup(this, "missionLostBoxAlarm", std::move(confirm), {});
}

} // namespace Tessaro
