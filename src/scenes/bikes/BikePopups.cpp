/*
 * Builds the pop-ups that ask before a bike or a slot is changed: breaking up, adding a slot,
 * renewing the offer, a full garage and enhancing. Each builder puts its own presenter on the
 * root, then binds the title, message and buttons to it. The three plain offers go through
 * BuildOffer and differ only in presenter, picture and the words on the confirming button. The
 * other two need further controls and lay out their own content.
 */
#include "art/ui/Kit.h"
#include "lobby/garage/BikeEnhancePresenter.h"
#include "lobby/garage/DisassemblePresenter.h"
#include "lobby/garage/SlotPopUps.h"
#include "lobby/shop/BikeListUpdatePresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/bikes/BikeScreens.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Ui::main;

View Emblem(const std::string& icon, Color color) {
    return Disc(color, 128).Holding({Icon(icon, 80, Palette::Ink)});
}

View Coins() {
    return CurrencyIcon(Currency::Gold, 112);
}

/// What is given, and what is had for it.
View Trade(View given, View had) {
    // The arrow points from left to right, so the order of the arguments carries the meaning: the
    // price comes first.
    return Well().Height(176).Gap(36).Row({std::move(given), Icon("right", 56, Palette::Slate), std::move(had)});
}

View Message(BikePopUp& popup) {
    return Paragraph().Named("Message").TextSize(30).Bind(popup._body);
}

// Names and binds the confirming button itself, so a caller passes it without either. What else
// the button shows, such as a price, the caller binds beforehand, as BuildEnhancePopup does.
View Answers(BikePopUp& popup, View confirm) {
    return Row({SecondaryButton("cancel").Named("Cancel").Bind(popup._cancelButton),
                confirm.Named("Confirm").Grow(1.3f).Bind(popup._confirmButton)})
        .Gap(4);
}

// Takes the presenter as a BikePopUp, whose fields are all that an offer fills in. The presenter
// must already be on the root, which the callers see to by adding it in the argument itself.
void BuildOffer(Node& root, BikePopUp& popup, View trade, Words confirm) {
    Popup({}, {std::move(trade), Message(popup), Answers(popup, SecondaryButton(std::move(confirm), Palette::Gold))})
        .Bind(popup._title, "Title")
        .BuildOn(root);
}

View NewSlot() {
    // The badge of 52 sits on the corner of the 128-wide emblem, pushed out by 8 to the right and
    // 4 upwards.
    return Emblem("bicycle", Palette::Cool)
        .Holding({Disc(Palette::Health, 52).Holding({Icon("plus", 30, Palette::Ink)}).At(Anchor::TopRight, 8, 4)});
}

} // namespace

void BuildBreakUpPopup(Node& root) {
    BuildOffer(root, root.Add<DisassemblePresenter>(),
               Trade(Emblem("bicycle", Palette::Slate), CurrencyIcon(Currency::Crank, 124)), "myBikeBtnDisassemble");
}

void BuildAddSlotPopup(Node& root) {
    BuildOffer(root, root.Add<InventoryPresetner>(), Trade(Coins(), NewSlot()), "myBikeExpandBtn");
}

void BuildRenewOfferPopup(Node& root) {
    BuildOffer(root, root.Add<BikeListUpdatePresenter>(), Trade(Coins(), Emblem("refresh", Palette::Violet)),
               "bikeShopRenew");
}

void BuildGarageFullPopup(Node& root) {
    // There are two ways on from here, paying for a slot or going to the garage, so the cancel
    // button becomes the pop-up's close button and Answers is not used. The price button is bound
    // twice, once for its press and once for the price on it.
    auto& popup = root.Add<ExceedMyBikeShopPresenter>();
    Popup(
        {},
        {
            Trade(Coins(), NewSlot()),
            Message(popup),
            PriceButton("myBikeExpandBtn", Currency::Gold)
                .Named("Confirm")
                .Bind(popup._confirmButton)
                .Bind(popup._price),
            SecondaryButton("bikeShopGoMyBike", Palette::Cool, "wrench").Named("ToGarage").Bind(popup._goMyBikeButton),
        },
        CloseButton().Named("Cancel").Bind(popup._cancelButton))
        .Bind(popup._title, "Title")
        .BuildOn(root);
}

void BuildEnhancePopup(Node& root) {
    auto& popup = root.Add<BikeEnhancePresenter>();
    // The chance is bound to the "Value" node inside the readout, which leaves the caption beside
    // it alone. The price button binds its cost here and gets its name and its press from Answers.
    Popup({},
          {
              Readout("myBikeUpgradeChance").Bind(popup._chanceText, "Value"),
              Message(popup),
              SecondaryButton("myBikeUpgradeBtnAddCrank", Palette::Cool, "plus")
                  .Named("AddCrank")
                  .Bind(popup._addCrankButton),
              Paragraph("myBikeUpgradeBodyMsg", Palette::Slate),
              Answers(popup, PriceButton("myBikeBtnUpgrade", Currency::Gold).Bind(popup._costText)),
          })
        .Bind(popup._title, "Title")
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
