/*
 * Fills the list with the player's bikes and lets the selected one be ridden, enhanced or broken
 * up. Reload builds the cards and selects the ridden bike, and ShowInfo brings the panel, the
 * buttons and the wheel effects in line with a card. Enhancing and breaking up share a hand-shake:
 * ShowParticle starts a timer and an effect, RefreshCard reports the server's part, and the screen
 * is refreshed once both are in. The tutorial keeps PopUpOpened raised and lets single buttons
 * through with flags of its own.
 */
#include "lobby/garage/NewMyBikePresenter.h"

#include "data/models/BikeCardModel.h"
#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "lobby/garage/BikeUpgradeEffectController.h"
#include "lobby/garage/TutorialCue.h"
#include "platform/core/EnumName.h"
#include "platform/core/Format.h"
#include "platform/reactive/Timers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeController.h"
#include "race/bike/InGameEffectController.h"

namespace Tessaro::Ui::main {
namespace {

// The least time before a result is handed over, however quick the server. With the upgrade
// scene's default timings its show first needs the result after about 4.3 seconds, so this does
// not lengthen it.
constexpr double EnhanceSeconds = 2.5;
constexpr double BreakUpSeconds = 2;

constexpr float DropSeconds = 0.2f;

bool IsRidden(const NewBikeCardModel& card) {
    return card.MyBikeModel->MyBikeId == TessaroPref::GetCurrentBikeId();
}

void Ride(const NewBikeCardModel& card) {
    TessaroPref::SetCurrentBikeId(card.MyBikeModel->MyBikeId);
    Hub().CreateCurrentBikeData();
}

/// A card for each owned bike that the catalogue knows. It shares the hub's bike, and so sees it change.
std::vector<std::shared_ptr<NewBikeCardModel>> OwnedCards() {
    std::vector<std::shared_ptr<NewBikeCardModel>> cards;
    for (const auto& owned : Hub().MyBikesModel->MyBikeModels) {
        if (const auto bike = Hub().GetBikeModel(owned->BikeId))
            cards.push_back(std::make_shared<NewBikeCardModel>(owned, bike));
    }
    return cards;
}

// Moves the button past its siblings. ShowButton and EndTutorial use the saved indices to put it
// back.
void BringForward(const Button& button) {
    Node& node = button.GetNode();
    node.SetActive(true);
    node.SetSiblingIndex(node.Parent()->ChildCount());
}

} // namespace

// Life.

void NewMyBikePresenter::SetLanguage() {
    Title->SetText(TextOf("myBike"));
    _breakUpText->SetText(TextOf("myBikeBtnDisassemble"));
    _enhanceText->SetText(TextOf("myBikeBtnUpgrade"));
    _useText->SetText(TextOf("myBikeBtnUse"));
    _showAll->SetText(TextOf("myBikeViewAll"));
}

void NewMyBikePresenter::OnActivate() {
    CommonBikeListPresenter::OnActivate();
    const auto hear = [this](GameEvent event, auto method) { GameEventManager::StartListening(event, this, method); };
    hear(GameEvent::MyBikeEffect, &NewMyBikePresenter::ShowParticle);
    hear(GameEvent::EnhanceResult, &NewMyBikePresenter::EnhanceResult);
    hear(GameEvent::StartMyBikeTutorial, &NewMyBikePresenter::HideTutorialButtons);
    hear(GameEvent::EndMyBikeTutorial, &NewMyBikePresenter::EndTutorial);
    hear(GameEvent::MyBikeButtonTutorial, &NewMyBikePresenter::ShowButton);

    Hub().AlertModel.UpdateMyBikeAlert(false);
    // Has to precede Reload, which leads to ShowInfo and so to spawning wheel effects.
    _effectController->Init();
    // On the first activation the list is left to OnStart, which sets `_initialized`; this serves
    // later visits, when the bikes have changed meanwhile.
    if (Hub().MyBikeUpdate && _initialized) Reload(true);
}

void NewMyBikePresenter::OnDeactivate() {
    CommonBikeListPresenter::OnDeactivate();
    // Drops the hand-shake and its break-up effect. A reply that comes later finds `_refreshing`
    // false, and RefreshCard then reloads only if the garage is active again.
    StopObserving();
}

void NewMyBikePresenter::OnStart() {
    CommonBikeListPresenter::OnStart();
    BindActions();
    BindFilter();
    CombineLatest(this, Hub().MyBikesModel->Count, Hub().BikeLimit, [this](int bikes, int slots) {
        _bikeCount->SetText(std::to_string(bikes));
        _limitCount->SetText(std::to_string(slots));
    });
    Reload(true);
    _initialized = true;

    if (_tutorial && TessaroPref::GetMyBikeTutorial()) {
        PopUpOpened = true;
        _tutorialCanvas = Instantiate(_tutorial, &GetNode().Child(0));
    }
}

// Enhance and use each have a second condition, a tutorial flag, so that ShowButton can open one
// of them while the garage is not idle.
void NewMyBikePresenter::BindActions() {
    const auto action = [this](void (NewMyBikePresenter::*method)()) { return std::bind_front(method, this); };
    const auto addSlot = [this] { OpenPopUp({PopUpType::AddInventory}); };

    OnClick(this, *_breakUpButton, action(&NewMyBikePresenter::AskToBreakUp), {.when = [this] { return IsIdle(); }});
    OnClick(this, *_enhanceButton, action(&NewMyBikePresenter::OpenUpgradeScene),
            {.when = [this] { return IsIdle() || _allowTutorialEnhance; }});
    OnClick(this, *_useButton, action(&NewMyBikePresenter::UseBike),
            {.when = [this] { return IsIdle() || _isTutorial; }, .throttle = 0, .sound = AudioItem::NONE});
    OnClick(this, *_addInventoryButton, addSlot, UnlessPopUp(ShortThrottle, AudioItem::BUTTON_CLICK_1));
}

// The list.

void NewMyBikePresenter::Reload(bool reset) {
    CommonBikeListPresenter::Reload(reset);
    for (const Card& card : OwnedCards())
        AddCard(card);
    _showAllTab->SetText(TextOf("myBikeViewAll"));

    // When no card is the ridden bike, RideFirstBike makes the first card the ridden one, which is
    // why index 0 is then right. This is settled before OnBikeDataInit, as the panel shows whether
    // the selected bike is ridden.
    const std::optional<int> riding = IndexOfRidingBike();
    if (!riding) RideFirstBike();
    SelectedIndex = riding.value_or(0);
    OnBikeDataInit(reset);
}

std::optional<int> NewMyBikePresenter::IndexOfRidingBike() const {
    const auto riding = std::ranges::find_if(Data, [](const Card& card) { return IsRidden(*card); });
    // The index counts places in `Data`, so under a grade filter it refers to the filtered list.
    return riding == Data.end() ? std::nullopt : std::optional<int>(riding - Data.begin());
}

void NewMyBikePresenter::RideFirstBike() const {
    CDebug::LogError("Cannot find my bike : " + TessaroPref::GetCurrentBikeId());
    // Without this check, front() would be called on an empty vector.
    if (Data.empty()) return CDebug::LogError("My Bike Count is 0!!!");
    Ride(*Data.front());
}

void NewMyBikePresenter::ShowInfo(const NewBikeCardModel& card) {
    CommonBikeListPresenter::ShowInfo(card);
    const int level = card.MyBikeModel->EnhanceLevel.Value();
    _bikeEnhanceLevel->SetEnabled(level > 0);
    // Level 0 has no badge, so a sprite is looked up only above it.
    if (level > 0) _bikeEnhanceLevel->SetSprite(AssetManager::Instance()->GetEnhancedLevel(level));
    _enhanceButton->SetInteractable(level < BikeUpgradeEffectController::MaxLevel);
    // The effect goes on the wheels of BikeController, so the turntable must hold this card's bike
    // by now.
    ApplyEffect(level);
    ShowWhetherRidden(IsRidden(card));
}

void NewMyBikePresenter::ApplyEffect(int level) const {
    // ShowInfo can run again for the same bike after an enhancement, and the old effects would
    // remain beneath the new ones.
    RemoveWheelEffects();
    _effectController->SpawnWheelEffect(level, BikeController->FrontWheel.Get(), BikeController->RearWheel.Get());
}

void NewMyBikePresenter::ShowWhetherRidden(bool ridden) const {
    _useText->SetText(TextOf(ridden ? "myBikeBtnUse01" : "myBikeBtnUse"));
    // The ridden bike can be neither chosen again nor broken up.
    _useButton->SetInteractable(!ridden);
    _breakUpButton->SetInteractable(!ridden);
}

// The three actions.

void NewMyBikePresenter::UseBike() {
    const Card card = SelectedCard();
    if (!card) return;
    Ride(*card);
    ShowWhetherRidden(true);
    // The exchange reports the tutorial's step only once and also closes the button's way past the
    // idle check.
    if (std::exchange(_isTutorial, false)) GameEventManager::TriggerEvent(GameEvent::MyBikeUseAction);
}

void NewMyBikePresenter::AskToBreakUp() {
    const Card card = SelectedCard();
    // The last bike cannot be broken up. The count is of all owned bikes, so a filter that leaves
    // a single card does not block it.
    if (card && Hub().MyBikesModel->Count.Value() > 1) OpenPopUp({PopUpType::Disassemble, card});
}

void NewMyBikePresenter::OpenUpgradeScene() {
    const Card card = SelectedCard();
    if (!card) return;
    PopUpOpened = true;
    // A scene that is still up is kept, and no second one is made over it.
    if (_upgradeEffectController && _upgradeEffectController->IsActive()) return;

    auto& scene = Instantiate(_enhanceEffect).Require<BikeUpgradeEffectController>();
    _upgradeEffectController = scene;
    scene.BikeId = card->BikeModel->BikeId.Value();
    scene.BikeLevel = card->MyBikeModel->EnhanceLevel.Value();
    scene.BikeModel = card;
    scene.EffectController = _effectController;
    // Init reads the fields set above. The flag makes this the tutorial's free attempt.
    scene.Init(_allowTutorialEnhance);
    // False marks the opening; the scene's Destroy raises the same event with true.
    GameEventManager::TriggerEvent(GameEvent::UIBikeUpgrade, false);
}

void NewMyBikePresenter::CloseUpgradeScene() {
    if (_upgradeEffectController) _upgradeEffectController->Destroy();
}

// The hand-shake.

void NewMyBikePresenter::ShowParticle(int effect) {
    if (effect == MyBikeEffect::Enhance) {
        ObserveRefreshCard(EnhanceSeconds, [this] {
            if (_upgradeEffectController) _upgradeEffectController->SetResult(_enhanceSuccess);
            // The card shares the hub's bike, so showing it again is enough and the list keeps its
            // layout.
            UpdateMyBikes();
        });
        _upgradeEffectController->Play();
    } else if (effect == MyBikeEffect::BreakUp) {
        // Must come before PlayBreakUp, because it calls StopObserving, which would destroy the
        // new effect at once. The whole list is reloaded here, as a card has to go.
        ObserveRefreshCard(BreakUpSeconds, [this] { Reload(true); });
        PlayBreakUp();
    }
}

void NewMyBikePresenter::PlayBreakUp() {
    // There is no cell when the selected card is scrolled out of view; the effect then plays on
    // the screen's own node.
    Node* cell = _bikeScroller->VisibleCell(SelectedIndex);
    _breakUpTransform = Instantiate(_breakUpEffect, cell ? cell : &GetNode());
    PlayParticles(*_breakUpTransform->Require<BreakUpEffectComponent>().ParticleSystem);
    if (const Card card = SelectedCard()) card->BreakUp();
}

void NewMyBikePresenter::ObserveRefreshCard(double seconds, std::function<void()> refresh) {
    StopObserving();
    _refreshing = true;
    // Both flags are lowered before the subscription below, or the values of the previous round
    // would refresh at once.
    _serverCompleted.Set(false);
    _animationCompleted.Set(false);
    After(_disposable, seconds, [this] { _animationCompleted.Set(true); });
    // The later part decides: when breaking up, a reply after 0.8 seconds refreshes at 2, and one
    // after 4 seconds refreshes at 4.
    CombineLatest(_disposable, _serverCompleted, _animationCompleted, [this, refresh](bool server, bool animation) {
        if (!server || !animation) return;
        StopObserving();
        refresh();
    });
}

void NewMyBikePresenter::StopObserving() {
    _refreshing = false;
    _disposable.Clear();
    if (_breakUpTransform) _breakUpTransform->Destroy();
}

void NewMyBikePresenter::RefreshCard() {
    // While a hand-shake runs, the event only marks the server's part, and the refresh itself
    // waits for the animation.
    if (_refreshing) return _serverCompleted.Set(true);
    // The player has left and come back while the request was under way.
    if (IsActive() && _initialized) Reload(true);
}

void NewMyBikePresenter::UpdateMyBikes() {
    if (const Card card = SelectedCard()) ShowInfo(*card);
}

void NewMyBikePresenter::ShowErrorPopUp() {
    // The scene goes first, because its Destroy raises UIHidePopUp, which must not follow the
    // opening of the error pop-up.
    CloseUpgradeScene();
    // The server's part will not come after an error, so the wait would otherwise stay open.
    StopObserving();
    CommonBikeListPresenter::ShowErrorPopUp();
    // A bike whose break-up failed is still owned, so the cards are built afresh from the hub.
    Reload(true);
}

// The filter.

void NewMyBikePresenter::BindFilter() {
    OnClick(this, *_showDropBox, std::bind_front(&NewMyBikePresenter::ShowDropBox, this), UnlessPopUp());
    OnClick(this, *_showAllCard, std::bind_front(&NewMyBikePresenter::ShowAllCard, this), UnlessPopUp());
    // The buttons must stand in the order of CardLevel: the first is bound to value 0, the second
    // to 1.
    for (int level = 0; const Ref<Button>& button : _showGradeCards)
        OnClick(this, *button, std::bind_front(&NewMyBikePresenter::ShowCard, this, CardLevel(level++)), UnlessPopUp());
}

void NewMyBikePresenter::ShowDropBox() {
    Node& panel = _dropBoxPanel->GetNode();
    // A panel that is sliding away is still active, so the tween is checked as well; a click
    // during the slide opens it again.
    if (panel.IsActive() && !Use<Tweens>().IsPlaying("HideDrop")) {
        Use<Tweens>().Stop("ShowDrop");
        SlideYTo(*_dropBoxPanel, _dropBoxPanel->Height(), DropSeconds).Named("HideDrop").Then([&panel] {
            panel.SetActive(false);
        });
    } else {
        Use<Tweens>().Stop("HideDrop");
        panel.SetActive(true);
        SlideYTo(*_dropBoxPanel, 0, DropSeconds).Named("ShowDrop");
    }
}

void NewMyBikePresenter::ShowAllCard() {
    Reload(true);
    // ShowDropBox is a toggle, and here it closes the panel from which the choice was made.
    ShowDropBox();
}

void NewMyBikePresenter::ShowCard(CardLevel level) {
    const std::string grade(EnumName(level));
    std::vector<Card> cards = OwnedCards();
    std::erase_if(cards, [&](const Card& card) { return card->BikeModel->Level.Value() != grade; });
    // Checked before the list is emptied, so a grade without bikes leaves both the list and the
    // open panel as they are.
    if (cards.empty()) return;

    // The base version only empties the list; this class's own would bring all the bikes back.
    CommonBikeListPresenter::Reload(true);
    for (const Card& card : cards)
        AddCard(card);
    _showAllTab->SetText(Format(TextOf("myBikeViewGrade"), grade));
    // The ridden bike may be filtered out. The first card is then selected but, unlike in Reload,
    // not ridden.
    SelectedIndex = IndexOfRidingBike().value_or(0);
    OnBikeDataInit(true);
    ShowDropBox();
}

// The tutorial.

void NewMyBikePresenter::HideTutorialButtons() {
    // Stays raised until EndTutorial, so that the ordinary buttons do nothing in between.
    PopUpOpened = true;
    for (const Ref<Button>& button : {_breakUpButton, _enhanceButton, _useButton})
        button->GetNode().SetActive(false);
}

void NewMyBikePresenter::ShowButton(int step) {
    switch (step) {
    case OfferEnhance:
        // Opens the button past the idle check and is also passed to the scene's Init, which makes
        // the attempt free.
        _allowTutorialEnhance = true;
        BringForward(*_enhanceButton);
        break;
    case WithdrawEnhance:
        _allowTutorialEnhance = false;
        _enhanceButton->GetNode().SetSiblingIndex(_orgEnhanceSiblingIndex);
        break;
    case OfferBreakUp:
        _allowTutorialEnhance = false;
        BringForward(*_breakUpButton);
        break;
    case OfferUse:
        _isTutorial = true;
        _breakUpButton->GetNode().SetSiblingIndex(_orgBreakUpSiblingIndex);
        // ShowInfo closes this button for a bike that is already ridden, but the step needs it
        // pressed, so its text and state are set regardless of the card.
        _useText->SetText(TextOf("myBikeBtnUse"));
        _useButton->SetInteractable(true);
        BringForward(*_useButton);
        break;
    case WithdrawUse: _useButton->GetNode().SetSiblingIndex(_orgUseSiblingIndex); break;
    default: break;
    }
}

void NewMyBikePresenter::EndTutorial() {
    _allowTutorialEnhance = _isTutorial = PopUpOpened = false;
    // All three buttons are restored whatever steps were reached, so a tutorial that ends early
    // leaves none hidden or out of place.
    for (const auto& [button, place] :
         {std::pair(_breakUpButton, _orgBreakUpSiblingIndex), std::pair(_enhanceButton, _orgEnhanceSiblingIndex),
          std::pair(_useButton, _orgUseSiblingIndex)}) {
        button->GetNode().SetActive(true);
        button->GetNode().SetSiblingIndex(place);
    }
    // Undoes the state that ShowButton forced on the use button, going by the selected card again.
    if (const Card card = SelectedCard()) ShowWhetherRidden(IsRidden(*card));
    if (_tutorialCanvas) _tutorialCanvas->Destroy();
}

} // namespace Tessaro::Ui::main
