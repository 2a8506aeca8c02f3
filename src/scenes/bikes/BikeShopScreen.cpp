#include "art/effects/CanvasEffects.h"
#include "art/ui/Shapes.h"
#include "lobby/shop/NewBikeShopPresenter.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/bikes/BikeList.h"
#include "scenes/bikes/BikeScreens.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace BikeList;
using Shop = Ui::main::NewBikeShopPresenter;

/// A bike under its dust sheet, and the dealer's word of the day.
View Intro(Shop& shop) {
    const View speech = Panel(Palette::Paper)
                            .Size(ContentWidth, 164)
                            .Gap(20)
                            .Row({Picture("Sprites/bikeShop/dealer"),
                                  Body({}, Palette::Ink).Named("Message").Tall().TextLeft().Bind(shop._shopText)});
    const View hint =
        Slab()
            .Size(ContentWidth, 116)
            .Row({Pulsing(Icon("tap", 52, Palette::Gold)), Title("bikeShopPick").TextSize(40).HugWidth()});
    const auto animate = [](Node& node) {
        node.Add<Animator>(Clip(0.3f).Scale("Sheet", {{0, 0.9f}, {0.2f, 1.03f}, {0.3f, 1}}).Event(0.01f, "OnShow"),
                           TimeBase::Real);
        node.Add<Ui::main::NewBikeShopAnimationController>();
    };
    return Stack(
               {
                   Picture("Sprites/bikeShop/dustSheet").Named("Sheet").At(Anchor::Center, 0, 44).Pivot(Anchor::Bottom),
                   View(hint).At(Anchor::Top, 0, -(Margin + TouchSize + Spacing)).Safe(),
                   OnLevel(speech, StatLevel),
               })
        .Named("ShopIntro")
        .Do(animate)
        .Bind(shop._introImage);
}

Views Tools(Shop& shop) {
    const View timer = Slab()
                           .Gap(10)
                           .Bind(shop._bgImages)
                           .Row({
                               Icon("clock", 34, Palette::Cool).Bind(shop._bgImages),
                               Note("bikeShopNextOffer", Palette::Paper).TextLeft().Bind(shop._texts),
                               Heading().Named("OfferTimer").Width(112).Bind(shop._refreshTimer).Bind(shop._texts),
                           });
    return {timer, SecondaryButton("bikeShopRenew", Palette::Cool, "refresh")
                       .Named("Renew")
                       .TextSize(32)
                       .Size(270, TouchSize)
                       .Bind(shop._refreshButton)};
}

View Purchase(Shop& shop) {
    const auto glints = [](Node& node) { AddGlints(node, {ContentWidth, ActionHeight}); };
    return SlabButton(Palette::Gold, {CurrencyIcon(Currency::Gold, 60).Bind(shop._coinImage),
                                      Title({}, Palette::Ink).TextSize(62).HugWidth().Bind(shop._purchaseText)})
        .Named("Buy")
        .Size(ContentWidth, ActionHeight)
        .Holding({View("Glints").Size(0).Do(glints).PassTouches().Bind(shop._buttonEffect)})
        .Bind(shop._purchaseButton);
}

View Shutter(Shop& shop) {
    constexpr int Slats = 22;
    const auto slat = [](int) { return Shaped("Slat", Color::Hex(0x59628F), {.gradient = Color::Hex(0x3A4170)}); };
    const View sign = Panel(Palette::Paper)
                          .Size(600, 330)
                          .Turned(3)
                          .Gap(8)
                          .Column({
                              Icon("hourglass", 72, Palette::Hot),
                              Shout("bikeShopClosed", Palette::Hot),
                              Heading({}, Palette::Ink).Bind(shop._closedText),
                          });
    return Stack({Stack().Column(Times(Slats, slat)).Gap(0), Kerb().Height(28).At(Anchor::Bottom), sign})
        .Named("Shutter")
        .Hidden()
        .Bind(shop._closedImage);
}

} // namespace

void BuildBikeShopScreen(Node& root) {
    auto& shop = root.Add<Shop>();
    Stack({
              DragArea(shop),
              Deck(shop, Tools(shop)),
              Intro(shop),
              InfoPanel(shop),
              OnLevel(Purchase(shop), ActionLevel),
              Shutter(shop),
              TopRow(shop),
          })
        .Named("Page")
        .AddTo(root);
    AddStage(root, shop, PreviewRoom::Boutique);
}

} // namespace Tessaro::Scenes
