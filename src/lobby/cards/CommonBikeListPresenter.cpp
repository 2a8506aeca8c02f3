/*
 * Runs a bike list beside a stage that shows the selected bike. Cards enter through AddCard, which
 * gives each a camera, and OnBikeDataInit then lays out the list; Reload releases the cameras
 * again. A tap on a cell leads through BikeSelected to SelectCard, which scrolls, marks the card,
 * swaps the bike on the stage and fills in the texts. PopUpOpened is shared by the buttons and the
 * back key, and holds both off while a pop-up is up.
 */
#include "lobby/cards/CommonBikeListPresenter.h"

#include "data/models/BikeModel.h"
#include "foundation/GameEventManager.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "foundation/ui/Messages.h"
#include "lobby/BackKey.h"
#include "lobby/cards/BikeCardComponent.h"
#include "lobby/cards/BikeCardUtil.h"
#include "lobby/cards/BikeShopCameraController.h"
#include "lobby/cards/BikeStatComponent.h"
#include "lobby/widgets/DisplayBike.h"
#include "platform/input/Input.h"
#include "platform/reactive/Timers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/bike/BikeController.h"
#include "race/bike/InGameEffectController.h"

#include <utility>

namespace Tessaro::Ui {
namespace {

constexpr float SelectSeconds = 0.2f;
constexpr float PageSeconds = 0.3f;
/// How close to the list's start, in canvas units, and to its end, as a share, an arrow goes off.
constexpr float StartTolerance = 0.1f;
constexpr float EndTolerance = 0.01f;

// Spins are stopped by these names, so at most one outgoing and one incoming bike may turn at a
// time.
constexpr const char* OldSequence = "OldSequence";
constexpr const char* NewSequence = "NewSequence";
constexpr Vec3 FirstTurn{0, 45, 0};
constexpr double SwapSeconds = 0.2;
constexpr float DegreesPerPixel = -0.5f;

Tween Spin(Node& bike, const char* name) {
    constexpr float Seconds = 0.8f;
    return RotateBy(bike, {0, 360, 0}, Seconds).Named(name);
}

} // namespace

// Life.

void CommonBikeListPresenter::OnCreate() {
    _bikeScroller->SetSource(*this);
    _bikeScroller->Scrolled.Subscribe(this, [this](float) { UpdateArrows(); });
    // A cell that leaves the view unbinds at once. If it did so later, it would clear the
    // callbacks of the cell that has meanwhile taken over its card.
    _bikeScroller->CellRecycled.Subscribe(this, [](Ref<Node> cell) { cell->Require<BikeCardComponent>().Unbind(); });
    _bikeDragComponent->Drager = Ref<IDragComponent>(*this, *this);
    SetLanguage();
}

void CommonBikeListPresenter::OnActivate() {
    GameEventManager::StartListening(GameEvent::NetworkError, this, &CommonBikeListPresenter::ShowErrorPopUp);
    GameEventManager::StartListening(GameEvent::UIHidePopUp, this, &CommonBikeListPresenter::OnPopUpHidden);
    Ready.Set(false);
    ShopLight->SetActive(true);
}

void CommonBikeListPresenter::OnDeactivate() {
    GameEventManager::StopListening(this);
    ShopLight->SetActive(false);
    // A pop-up that leads to another screen may say that it has closed when this one no longer listens.
    PopUpOpened = false;

    // The stage takes its bikes with it.
    _changeDisposable.Dispose();
    // The pending swap is disposed of before these are cleared, because it uses BikeController
    // without checking it.
    BikeController = nullptr;
    _oldBike = nullptr;
}

void CommonBikeListPresenter::OnStart() {
    const auto leave = [this] { GoBack(GameEvent::UIMain); };
    const auto describe = [this] {
        // Nothing may be selected yet, and then the button does nothing.
        if (const Card card = SelectedCard()) ShowInfoPopUp(card->BikeModel->BikeDescription);
    };
    OnClick(this, *_backButton, leave, UnlessPopUp(ShortThrottle, AudioItem::BUTTON_CLICK_1));
    OnClick(this, *_rightButton, std::bind_front(&CommonBikeListPresenter::NextPage, this), UnlessPopUp());
    OnClick(this, *_leftButton, std::bind_front(&CommonBikeListPresenter::PreviousPage, this), UnlessPopUp());
    OnClick(this, *_bikeInfoButton, describe, UnlessPopUp());
}

void CommonBikeListPresenter::OnFrame() {
    // With a pop-up open, the back key no longer leaves the screen. It closes the description
    // pop-up, the one kind that sets _popUpObject; for others the key is not taken here.
    if (!PopUpOpened) {
        if (TakeBackUnlessCovered()) GoBack(GameEvent::UIMain);
    } else if (_popUpObject && _popUpObject->IsActive() && Use<Input>().TakeBack()) {
        _popUpObject->Despawn();
        CloseInfoPopUp();
    }
}

// The list.

void CommonBikeListPresenter::Reload(bool) {
    // The exchange empties Data first and keeps the old cards alive until the loop has released
    // their cameras.
    for (const Card& card : std::exchange(Data, {})) {
        BikeCardUtil::DespawnCamera(card->BikeCamera);
        card->RenderTexture = nullptr;
    }
}

void CommonBikeListPresenter::AddCard(Card card) {
    // The camera must be there before the list asks for the cell, as binding a cell places the
    // bike before it.
    BikeCardUtil::MakeCameraRenderTexture(*card);
    Data.push_back(std::move(card));
}

void CommonBikeListPresenter::OnBikeDataInit(bool reset) {
    // When all cards fit into view, the arrows are hidden, so NextPage never has to cope with a
    // list shorter than a page.
    const bool scrolls = CellCount() > CardsInView;
    _bikeScroller->scrollable = scrolls;
    _leftButton->GetNode().SetActive(scrolls);
    _rightButton->GetNode().SetActive(scrolls);
    _bikeScroller->SetPosition(0);
    _bikeScroller->Reload();

    // Without a reset the selection and the bike on the stage stay as they are, and the list
    // merely returns to the selected card. With one, Ready is set even if SelectedIndex fits no
    // card.
    if (reset) {
        if (SelectedCard()) SelectCard(SelectedIndex);
        Ready.Set(true);
    }
    _bikeScroller->JumpTo(SelectedIndex);
    UpdateArrows();
}

CommonBikeListPresenter::Card CommonBikeListPresenter::SelectedCard() const {
    // An index outside the list, as after Reload has emptied it, gives null instead of reading
    // past the end.
    return SelectedIndex >= 0 && SelectedIndex < CellCount() ? Data[SelectedIndex] : nullptr;
}

Node& CommonBikeListPresenter::CellAt(RecyclingList& list, int index) {
    Node& node = list.TakeCell(_bikeCellViewPrefab);
    node.SetName(Data[index]->BikeModel->BikeId.Value());
    auto& cell = node.Require<BikeCardComponent>();
    cell.Selected = [this](BikeCardComponent& tapped) { BikeSelected(tapped); };
    cell.SetData(index, Data[index], false);
    return node;
}

void CommonBikeListPresenter::UpdateArrows() const {
    _leftButton->SetInteractable(_bikeScroller->Position() > StartTolerance);
    // The right arrow goes off from a share of 0.99, so that rounding at the end of a glide cannot
    // leave it on.
    _rightButton->SetInteractable(_bikeScroller->NormalizedPosition() < 1 - EndTolerance);
}

void CommonBikeListPresenter::NextPage() const {
    // The first card that is not yet in view moves to the front, but no further than the last full
    // page. With 10 cards, 4 to a page and card 3 the last visible, this goes to 4; with card 7
    // the last visible, it goes to 6, not 8.
    _bikeScroller->GlideTo(std::min(CellCount() - CardsInView, _bikeScroller->LastVisible() + 1), 0, PageSeconds);
}

void CommonBikeListPresenter::PreviousPage() const {
    // One page back, stopping at the first card: from card 2 with 4 to a page, this goes to 0.
    _bikeScroller->GlideTo(std::max(0, _bikeScroller->FirstVisible() - CardsInView), 0, PageSeconds);
}

// The selected bike.

void CommonBikeListPresenter::BikeSelected(BikeCardComponent& cell) {
    PlayButtonSound(AudioItem::BUTTON_CLICK_1);
    SelectedIndex = cell.DataIndex;
    SelectCard(SelectedIndex);
}

// The index must lie within Data. Callers pass a bound cell's index or check with SelectedCard
// first.
void CommonBikeListPresenter::SelectCard(int index) {
    // The list goes no further than its ends, which is where that leaves the first card and the last.
    _bikeScroller->GlideTo(index, 0.5f, SelectSeconds);
    for (const Card& card : Data)
        card->SetSelected(card == Data[index]);

    MakeBike(Data[index]->BikeModel->BikeId.Value());
    ShowInfo(*Data[index]);
}

void CommonBikeListPresenter::MakeBike(const std::string& bikeId) {
    // Remembered before BikeController is overwritten, since the change needs both bikes.
    Node* oldBike = BikeController ? &BikeController->GetNode() : nullptr;
    _bikeCameraController->ShowEffect();
    BikeController = AddDisplayBike(*_bikeCameraController->BikeParent, bikeId, BikeSource::ShopPool);
    // A bike from the pool may still wear another's.
    RemoveWheelEffects();

    // A swap still waiting from the last change would otherwise act on the new pair of bikes, and
    // too early.
    _changeDisposable.Dispose();
    if (oldBike) return ChangeBike(*oldBike);
    BikeController->GetNode().Rotate(FirstTurn);
    Spin(BikeController->GetNode(), NewSequence);
}

void CommonBikeListPresenter::ChangeBike(Node& oldBike) {
    // After two quick selections the bike before last may still be spinning out. It goes back now,
    // because _oldBike has room for only one.
    ReturnOldBike();
    _oldBike = oldBike;
    // The outgoing bike may still be turning under this name from its own arrival, and the new
    // bike is about to take the name over.
    Use<Tweens>().Stop(NewSequence);
    Spin(oldBike, OldSequence).With(Ease::InOutCubic).Then([this] { ReturnOldBike(); });

    // Both turn in step, so that one seems to become the other.
    Node& newBike = BikeController->GetNode();
    newBike.SetActive(false);
    newBike.SetLocalRotation(oldBike.LocalRotation());
    Spin(newBike, NewSequence).With(Ease::InOutCubic);
    // The swap comes a quarter of the way into the 0.8 second spin. Cubic easing gives 4 * 0.25^3
    // = 0.0625 there, so both bikes have turned by about 22 degrees.
    _changeDisposable = After(this, SwapSeconds, [this] {
        if (_oldBike) _oldBike->SetActive(false);
        BikeController->GetNode().SetActive(true);
    });
}

void CommonBikeListPresenter::ReturnOldBike() {
    // The spin stops first, so that it cannot go on turning a bike that is back in the pool.
    Use<Tweens>().Stop(OldSequence);
    // With no old bike the call is left out, since null is what the stage passes to clear away its
    // bikes as it goes inactive.
    if (const Ref<Node> bike = std::exchange(_oldBike, nullptr)) AssetManager::Instance()->DisableShopBike(bike);
}

void CommonBikeListPresenter::RemoveWheelEffects() const {
    _effectController->DespawnWheelEffectPool(BikeController->FrontWheel.Get(), BikeController->RearWheel.Get());
}

void CommonBikeListPresenter::OnDrag(const PointerEvent& event) {
    // Dragging 100 pixels to the right turns the bike by -50 degrees about its vertical axis.
    if (BikeController) BikeController->GetNode().Rotate({0, DegreesPerPixel * event.delta.x, 0});
}

void CommonBikeListPresenter::ShowInfo(const NewBikeCardModel& card) {
    const BikeModel& bike = *card.BikeModel;
    _bikeName->SetText(bike.BikeName.Value());
    _pickInfo->SetText(GetPickMessage(bike.BikeId.Value()));
    _bikeGrade->SetSprite(AssetManager::Instance()->GetRankLevel(bike.Level.Value()));
    _bikeStatComponent->Show(BikeStats::Of(card));
}

std::string CommonBikeListPresenter::GetPickMessage(const std::string& bikeId) {
    // An id's second digit tells versions of one bike apart, which share their rider.
    const std::string model = bikeId.size() >= 4 ? bikeId.substr(0, 1) + "0" + bikeId.substr(2, 2) : "";
    // The id "1203" looks up "bikeOwner1003", as "1103" does. An id of fewer than four characters
    // looks up plain "bikeOwner", and an empty result leaves just the prefix.
    const std::string owner = TextOf("bikeOwner" + model);
    return TextOf("bikeOwnerPrefix") + (owner.empty() ? "" : " : " + owner);
}

// Pop-ups.

ClickRule CommonBikeListPresenter::UnlessPopUp(double throttle, AudioItem sound) const {
    // The flag is read at each click, not when the rule is made, so one rule serves for the
    // button's whole life.
    return {.when = [this] { return !PopUpOpened; }, .throttle = throttle, .sound = sound};
}

void CommonBikeListPresenter::OpenPopUp(PopUpParam popUp) {
    // Set before the event goes out, so that whatever it triggers already finds the buttons held
    // off.
    PopUpOpened = true;
    GameEventManager::TriggerEvent(GameEvent::UIShowPopUp, std::move(popUp));
}

void CommonBikeListPresenter::ShowErrorPopUp() {
    BasicPopupComponent::GetInstance().OpenPopup(this, "networkError", {}, {});
}

void CommonBikeListPresenter::ShowInfoPopUp(const std::string& description) {
    PopUpOpened = true;
    _popUpObject = BasicPopupComponent::GetInstance();
    _popUpObject->OpenPopupRawString(this, description, TextOf("ok"), std::nullopt, [this] { CloseInfoPopUp(); }, {});
}

// Reached from the pop-up's own callback and from the back key. Dropping the reference keeps
// OnFrame from closing the shared pop-up once someone else uses it.
void CommonBikeListPresenter::CloseInfoPopUp() {
    PopUpOpened = false;
    _popUpObject = nullptr;
}

} // namespace Tessaro::Ui
