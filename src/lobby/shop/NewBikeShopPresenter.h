#pragma once

#include "lobby/cards/CommonBikeListPresenter.h"

namespace Platform {
class Graphic;
class UiRect;
} // namespace Platform

namespace Tessaro::Ui::main {

/// The bike shop: sells the bikes of the current offer for gold, and shuts while that offer is renewed.
class NewBikeShopPresenter : public CommonBikeListPresenter {
public:
    // Set by the template.
    /// Shown until a card is chosen.
    Ref<Node> _introImage;
    Ref<Label> _shopText;
    Ref<Button> _purchaseButton;
    Ref<Node> _coinImage;
    Ref<Label> _purchaseText;
    Ref<Button> _refreshButton;
    Ref<Label> _refreshTimer;
    /// The shutter, which rests at y = 0 when it is down.
    Ref<UiRect> _closedImage;
    /// These fade out while the shop is shut.
    std::vector<Ref<Graphic>> _bgImages;
    std::vector<Ref<Label>> _texts;
    Ref<Label> _closedText;
    Ref<Node> _buttonEffect;

    /// "02:59", rounded up to the minute, with a colon that blinks.
    static std::string FormatTimer(int secondsLeft);

    void ShowScroller() const { _bikeScroller->SetPosition(0); }

private:
    void OnActivate() override;
    void OnStart() override;
    void SetLanguage() override;
    void Reload(bool reset) override;
    void BikeSelected(BikeCardComponent& cell) override;
    void ShowInfo(const NewBikeCardModel& card) override;

    void ShowBike();
    void ChangeScript() const;
    void ShowTimer(int secondsLeft) const;
    void SetDefaultButton() const;
    void SetBikeButtonText(const NewBikeCardModel& card) const;
    void UpdatePurchaseButton() const;

    void PurchaseBike();
    void SendPurchase(const Card& card);
    void OnPurchased(NewBikeCardModel& card);
    void ShowDonePopUp();

    void ShowClosed();
    void ShowClose();
    Routine CountDownToOpening();
    void ShowCard();
    void ShowNewOffer();
    void FadeSprites(float alpha) const;

    bool _initialized = false;
    /// Runs while the shop is shut, also when the screen is not shown.
    Subscription _closing;
    Tween _shutterMotion;
};

/// On the shop's intro, whose animation raises "OnShow" to bring the list back to its start.
class NewBikeShopAnimationController : public Component {
public:
    void OnShow() const;

private:
    void OnCreate() override;
};

} // namespace Tessaro::Ui::main
