/*
 * Builds the bike shop from the shared parts of the bike list, adding the dealer's intro, the
 * offer timer with its renew button, the purchase button and a closed shopfront.
 * BuildBikeShopScreen adds the presenter first, since the pieces bind to its fields, then stacks
 * them from back to front and puts the 3D stage beside the page. The intro and the info panel fill
 * the same places on the screen, so they are meant to take turns. The shopfront starts hidden and,
 * once shown, covers all but the header.
 */
#include "art/effects/CanvasEffects.h"
#include "art/ui/Behaviours.h"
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
    // As high as the stat panel and on the same level, just as the hint below matches the name
    // plate's 116.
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
        // The sheet swells from 0.9 to 1.03 and settles at 1 within 0.3 seconds. Its pivot is at
        // the bottom, so it grows up from the floor. The clip finds it by the name "Sheet", which
        // must match the picture's.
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
    // The slab and the clock share one member, and the note and the countdown another, so the
    // presenter can treat each group as one. The countdown is bound a second time on its own, as
    // its text changes.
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
    // A greyed button does not sparkle: the glints would promise a purchase that cannot be made.
    const auto shineWhileUsable = [](Node& node) {
        const Ref<Button> button = node.GetInTree<Button>();
        // The watcher sits on "Glints" and switches only "Shine" inside it. "Glints" itself is
        // bound to the presenter, so the two never set the same node. Do has to follow Holding, as
        // both are looked up by name.
        node.Find("Glints")->Add<ShowWhile>(*node.Find("Glints/Shine"), [button] { return button->IsInteractable(); });
    };
    return SlabButton(Palette::Gold, {Picture("Sprites/coinOnGold").Size(72).Bind(shop._coinImage),
                                      Title({}, Palette::Ink).TextSize(62).HugWidth().Bind(shop._purchaseText)})
        .Named("Buy")
        .Size(ContentWidth, ActionHeight)
        .Holding(
            {View("Glints").Size(0).Holding({View("Shine").Size(0).Do(glints)}).PassTouches().Bind(shop._buttonEffect)})
        .Do(shineWhileUsable)
        .Bind(shop._purchaseButton);
}

View ClosedSign(Shop& shop) {
    // A cord of 900 starts 880 above the sign's top, so its last 20 are tucked behind the board,
    // which comes later in the stack.
    const auto cord = [](float x) { return Block(Palette::Ink).Size(8, 900).At(Anchor::Top, x, 880); };
    const View board =
        Panel(Palette::Paper)
            .Gap(20)
            .Row({
                Picture("Sprites/bikeShop/dealer").Size(170),
                Column({Shout("bikeShopClosed", Palette::Hot), Heading({}, Palette::Ink).Bind(shop._closedText)})
                    .Gap(0),
            });
    const auto swing = [](Node& node) {
        node.Add<Animator>(Clip(2).Loop().Rotation("", {{0, {0, 0, 2}}, {1, {0, 0, -2}}, {2, {0, 0, 2}}}),
                           TimeBase::Real);
    };
    // The inner stack swings, so cords and board turn as one by 2 degrees either way, while the
    // outer one keeps the sign's place and size.
    return Stack({Stack({cord(-220), cord(220), board}).Do(swing)}).Size(620, 250);
}

View Awning() {
    constexpr int Stripes = 10;
    const auto stripe = [](int index) {
        const ShapeStyle scallop{.radius = 36, .border = InkBorder, .borderColor = Palette::Ink};
        return Shaped("Stripe", index % 2 ? Palette::Paper : Palette::Hot, scallop);
    };
    // The negative gap lays neighbouring borders over each other, so that two stripes share one
    // line, and the negative margin pushes the outermost borders off the sides. Stripes with an
    // even index are hot, so the row runs from hot to paper.
    return Row(Times(Stripes, stripe)).Named("Awning").Gap(-InkBorder).Wide(-InkBorder).Height(400);
}

/// The shop's front with its shutter down.
View Shutter(Shop& shop) {
    constexpr int Slats = 22;
    const auto slat = [](int) { return Shaped("Slat", Color::Hex(0x8A66DC), {.gradient = Color::Hex(0x5F42AE)}); };
    const View pavement = Block(Raised).Height(150).Holding({Kerb().Height(28).At(Anchor::Top)});
    // The awning comes last to cover the upper part of the cords. It is raised by 140, which takes
    // its upper rounded corners out of sight and leaves 260 of its 400 showing.
    return Stack({
                     Stack().Column(Times(Slats, slat)).Gap(0),
                     View(pavement).At(Anchor::Bottom),
                     Picture("Sprites/bike/1001").Size(560, 410).At(Anchor::Bottom, 0, 30),
                     ClosedSign(shop).At(Anchor::Center, 0, 110),
                     Awning().At(Anchor::Top, 0, 140),
                 })
        .Named("Shutter")
        .Hidden()
        .Bind(shop._closedImage);
}

} // namespace

void BuildBikeShopScreen(Node& root) {
    auto& shop = root.Add<Shop>();
    // The order decides what lies on top and gets touches first. The drag area is at the back, and
    // the header follows the shutter so that the back button still works while the shop is closed.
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
