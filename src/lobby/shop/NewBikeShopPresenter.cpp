/*
 * Lists the shared offer as cards, sells the selected bike for gold and closes a shutter while the
 * offer is renewed. Reload rebuilds the cards from Hub().ShopBikeModels. A purchase passes the
 * stock, inventory and gold checks and a confirmation before it goes to the server, and the shared
 * models change only on a successful reply. A renewal arrives as an event: the shutter comes down,
 * a routine counts and waits for ShopClosed to clear, and then the new offer is shown.
 */
#include "lobby/shop/NewBikeShopPresenter.h"

#include "data/models/BikeCardModel.h"
#include "foundation/CDebug.h"
#include "foundation/GameEventManager.h"
#include "foundation/prefs/AchievementPref.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "foundation/ui/Messages.h"
#include "foundation/ui/PopupTemplate.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTweens.h"
#include "race/RaceAccess.h"
#include "race/achievements/AchievementManager.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/BikeApi.h"

namespace Tessaro::Ui::main {
namespace {

constexpr int MessageCount = 20;

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
/// The timer is red when it shows less than this.
constexpr int SoonSeconds = 10 * Minute;
constexpr Color TimerColor = Color::Hex(0xAFAFAF);
constexpr Color SoonColor = Color::Hex(0xFF0000);

constexpr float ShutterSeconds = 0.5f;
// The shortest time from the start of the closing to the opening, even if the server answers
// sooner.
constexpr int ClosedSeconds = 3;

// Writes a successful purchase into the shared models and the achievements. It uses no presenter,
// so it also works when the shop screen is gone.
void ApplyPurchase(const NewBikeCardModel& card, const MainModel::MyBike& bike, const MainModel::GoodsData& goods) {
    // The offer may have been renewed since the card was made, and its id given to another bike.
    const auto isBought = [&](const auto& entry) { return entry->Id == card.Id && entry->BikeId == bike.bikeId; };
    if (std::ranges::any_of(Hub().ShopBikeModels, isBought)) Hub().UpdateBikeShopSoldOut(card.Id);
    Hub().UpdateMyBike(std::make_shared<MyBikeModel>(bike)).Run();
    Hub().GoodsModel.Confirm(goods);

    AchievementPref::SetPurchaseBikeCount();
    AchievementManager::Instance()->PurchaseBike();
}

} // namespace

void NewBikeShopPresenter::SetLanguage() {
    Title->SetText(TextOf("bikeShop"));
}

void NewBikeShopPresenter::OnActivate() {
    CommonBikeListPresenter::OnActivate();
    GameEventManager::StartListening(GameEvent::UIShowClosed, this, &NewBikeShopPresenter::ShowClosed);
    _introImage->SetActive(true);
    _bikeInfoPanel->SetActive(false);
    SetDefaultButton();
    ChangeScript();
    // Skipped until OnStart has done the first load. Later activations rebuild the cards, which
    // picks up an offer renewed while the screen was hidden.
    if (_initialized) Reload(false);
}

void NewBikeShopPresenter::OnStart() {
    CommonBikeListPresenter::OnStart();
    Reload(false);
    _initialized = true;

    Hub().ShopRemainTimes.Subscribe(this, [this](int seconds) { ShowTimer(seconds); });
    Ready.Subscribe(this, [this](bool) { UpdatePurchaseButton(); });
    // A renewal that needed a second try arrives with the shutter up.
    Hub().ShopBikeModels.Reset.Subscribe(this, [this] {
        // While the closing routine runs, it shows the new offer itself at its end, so the cards
        // are not swapped early here.
        if (!_closing.IsActive()) ShowNewOffer();
    });

    const auto offerRenewal = [this] { OpenPopUp({PopUpType::RefreshBikeShopList}); };
    const auto purchase = [this] { PurchaseBike(); };
    OnClick(this, *_refreshButton, offerRenewal, UnlessPopUp(ShortThrottle, AudioItem::BUTTON_CLICK_1));
    OnClick(this, *_purchaseButton, purchase, UnlessPopUp(ShortThrottle, AudioItem::BUTTON_CLICK_2));
}

// The offer.

void NewBikeShopPresenter::Reload(bool reset) {
    CommonBikeListPresenter::Reload(reset);
    if (reset) SelectedIndex = 0;
    for (const auto& entry : Hub().ShopBikeModels) {
        // An entry whose bike has no model gets no card, so the list can be shorter than the
        // offer.
        if (const auto bike = Hub().GetBikeModel(entry->BikeId))
            AddCard(std::make_shared<NewBikeCardModel>(bike, entry->Id, entry->SoldOut.Value()));
    }
    OnBikeDataInit(reset);
}

void NewBikeShopPresenter::BikeSelected(BikeCardComponent& cell) {
    ShowBike();
    CommonBikeListPresenter::BikeSelected(cell);
}

// The visible intro serves as the flag that no card has been chosen, so further calls do nothing
// until an activation brings it back. Setting Ready updates the purchase button through the
// subscription made in OnStart.
void NewBikeShopPresenter::ShowBike() {
    if (!_introImage->IsActive()) return;
    _introImage->SetActive(false);
    _bikeInfoPanel->SetActive(true);
    Ready.Set(true);
}

void NewBikeShopPresenter::ShowInfo(const NewBikeCardModel& card) {
    CommonBikeListPresenter::ShowInfo(card);
    SetBikeButtonText(card);
}

void NewBikeShopPresenter::ChangeScript() const {
    // Two digits follow a fixed zero, so message 7 is looked up as bikeShopMsg007 and message 20
    // as bikeShopMsg020.
    _shopText->SetText(TextOf(Format("bikeShopMsg0{0:D2}", Use<Random>().Range(1, MessageCount + 1))));
}

// Adds a minute and then drops the seconds: 3598 seconds become 3658 and show as 01:00. Even
// seconds print the colon and odd ones a thin space, which makes it blink.
std::string NewBikeShopPresenter::FormatTimer(int secondsLeft) {
    const int shown = secondsLeft + Minute;
    return Format(secondsLeft % 2 == 0 ? "{0:D2}:{1:D2}" : "{0:D2}\u2009{1:D2}", shown / Hour, shown % Hour / Minute);
}

void NewBikeShopPresenter::ShowTimer(int secondsLeft) const {
    if (secondsLeft <= 0) return;
    // Compares the time as displayed: with 539 seconds left the sum is 599 and the timer turns
    // red, while at 540 it is still grey.
    const Color color = secondsLeft + Minute < SoonSeconds ? SoonColor : TimerColor;
    // Keeps the label's present alpha, so that a tick does not undo a fade acting on it.
    _refreshTimer->SetColor(color.WithAlpha(_refreshTimer->Alpha()));
    _refreshTimer->SetText(FormatTimer(secondsLeft));
}

// Buying.

void NewBikeShopPresenter::SetDefaultButton() const {
    _coinImage->SetActive(true);
    _purchaseText->SetText(TextOf("bikeShopBtnBuy"));
}

void NewBikeShopPresenter::SetBikeButtonText(const NewBikeCardModel& card) const {
    const bool soldOut = card.IsSoldOut->Value();
    _coinImage->SetActive(!soldOut);
    _purchaseText->SetText(soldOut ? TextOf("bikeShopBtnCantBuy") : std::to_string(card.BikeModel->Gold));
    UpdatePurchaseButton();
}

void NewBikeShopPresenter::UpdatePurchaseButton() const {
    const Card card = SelectedCard();
    _purchaseButton->SetInteractable(Ready.Value() && card && !card->IsSoldOut->Value());
}

void NewBikeShopPresenter::PurchaseBike() {
    const Card card = SelectedCard();
    if (!card || card->IsSoldOut->Value()) return;

    // Checked before the gold, so a player short of both space and gold sees the inventory pop-up.
    if (Hub().MyBikesModel->Count.Value() >= Hub().BikeLimit.Value()) return OpenPopUp({PopUpType::ExceedsInventory});
    if (Hub().GoodsModel.Gold.Value() < card->BikeModel->Gold) {
        PopUpOpened = true;
        return PopupTemplate::OpenLackingGoldPopup(this, [this] { PopUpOpened = false; });
    }
    // The callback holds its own share of the card, which keeps it alive if Reload replaces the
    // cards while the question is open.
    BasicPopupComponent::GetInstance().OpenPopupRawString(
        this, TextOf("bikeShop"), Format(TextOf("bikeShopConfirmPurchase"), card->BikeModel->BikeName.Value()),
        TextOf("bikeShopBtnBuy"), TextOf("cancel"), [this, card] { SendPurchase(card); }, {});
}

void NewBikeShopPresenter::SendPurchase(const Card& card) {
    // The reply may come after the list was rebuilt or the screen closed, so it shares the card
    // and tests the shop before using it. The shared models are updated either way. A hidden shop
    // is left alone, as its next activation reloads the cards.
    const auto onReply = [shop = Ref(this), card](bool success, const auto& bike, const auto& goods) {
        ShowSpinner(false);
        if (!success) return shop ? shop->ShowErrorPopUp() : void();
        ApplyPurchase(*card, *bike, *goods);
        if (shop && shop->IsActive()) shop->OnPurchased(*card);
    };
    // Shown before the request goes out, so that even an immediate reply hides it afterwards.
    ShowSpinner(true);
    TessaroNetworkManager::Instance()->BikeApi().Purchase(Hub(), card->BikeModel->BikeId.Value(), onReply);
}

void NewBikeShopPresenter::OnPurchased(NewBikeCardModel& card) {
    card.IsSoldOut->Set(true);
    // Another card may have been selected since the purchase was sent, and the button must go on
    // describing that one.
    if (SelectedCard().get() == &card) SetBikeButtonText(card);
    // During a closing the cards are left alone, because ShowCard reloads them at the end.
    if (!_closing.IsActive()) Reload(false);
    ShowDonePopUp();
}

void NewBikeShopPresenter::ShowDonePopUp() {
    const auto goToGarage = [this] {
        GameEventManager::TriggerEvent(GameEvent::UIMyBike);
        PlayButtonSound(AudioItem::BUTTON_CLICK_2);
    };
    BasicPopupComponent::GetInstance().OpenPopupRawString(this, TextOf("bikeShopDonePurchasedTitle"),
                                                          TextOf("bikeShopDonePurchasedBtnGoMyBike"), TextOf("ok"),
                                                          TextOf("cancel"), goToGarage, {});
}

// Renewal.

void NewBikeShopPresenter::ShowClosed() {
    FadeSprites(0);
    for (const Card& card : Data)
        card->SetHide(true);
    _buttonEffect->SetActive(false);
    ShowClose();
}

void NewBikeShopPresenter::ShowClose() {
    // Disables the purchase button while the shutter is down; choosing or showing a bike after the
    // opening sets it again.
    Ready.Set(false);
    _closedImage->GetNode().SetActive(true);
    _closedImage->SetY(_closedImage->Height());
    // Stops an opening that is still running, which would otherwise go on moving the shutter and
    // deactivate it at the end.
    _shutterMotion.Stop();
    _shutterMotion = SlideYTo(*_closedImage, 0, ShutterSeconds).With(Ease::InBounce);

    // Ends an earlier countdown, so that two do not compete for the label and the shutter.
    _closing.Dispose();
    _closing = Use<Routines>().Start(this, CountDownToOpening());
}

// Shows 3, 2, 1 and 0 with a second between them. If the reply takes longer, the label stays at 0
// until ShopClosed clears, which happens after a failed renewal too.
Routine NewBikeShopPresenter::CountDownToOpening() {
    for (int left = ClosedSeconds; left >= 0; --left) {
        _closedText->SetText(Format(TextOf("bikeShopClosedCount"), left));
        if (left > 0) co_await Seconds(1);
    }
    if (Hub().ShopClosed.Value()) CDebug::Log("Current Closed!!");
    co_await Until([] { return !Hub().ShopClosed.Value(); });
    ShowCard();
}

void NewBikeShopPresenter::ShowCard() {
    _shutterMotion = SlideYTo(*_closedImage, _closedImage->Height(), ShutterSeconds).Then([this] {
        _closedImage->GetNode().SetActive(false);
    });
    FadeSprites(1);
    _buttonEffect->SetActive(true);
    ShowNewOffer();
}

void NewBikeShopPresenter::ShowNewOffer() {
    // Done even while the screen is hidden, so that the next activation does not start from an
    // index into the old offer.
    SelectedIndex = 0;
    // Otherwise the next activation lists it.
    if (!IsActive()) return;
    Reload(true);
    // An offer without cards leaves nothing selected, and the bike panel is then not opened.
    if (SelectedCard()) ShowBike();
}

void NewBikeShopPresenter::FadeSprites(float alpha) const {
    for (const Ref<Graphic>& image : _bgImages)
        FadeTo(*image, alpha, ShutterSeconds);
    for (const Ref<Label>& text : _texts)
        FadeTo(*text, alpha, ShutterSeconds);
}

void NewBikeShopAnimationController::OnCreate() {
    GetNode().Require<Animator>().EventRaised.Subscribe(this, [this](const std::string& name) {
        if (name == "OnShow") OnShow();
    });
}

// Does nothing when no shop is found among the node's parents.
void NewBikeShopAnimationController::OnShow() const {
    if (const auto* shop = GetNode().GetInParents<NewBikeShopPresenter>()) shop->ShowScroller();
}

} // namespace Tessaro::Ui::main
