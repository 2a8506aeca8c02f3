/*
 * Sets up the opening of a reward box: a stage with the animated box, and a canvas above it with
 * the card, the amount won and the closing button. BuildBoxEffect adds the effect controller,
 * hands it the stage's parts and the prize templates, and binds the canvas's views to it. The
 * prize views start hidden and wait for the controller. RegisterBoxOpening makes the opener and
 * the box painter available by name, and the opener carries the effect as a builder.
 */
#include "scenes/rewards/BoxOpening.h"

#include "art/DesignReader.h"
#include "art/effects/CanvasEffects.h"
#include "art/props/BoxStage.h"
#include "art/props/Goods.h"
#include "art/props/RewardBox.h"
#include "art/ui/Kit.h"
#include "lobby/box/BoxItemController.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"
#include "scenes/account/AccountViews.h"
#include "scenes/bikes/BikeCards.h"
#include "scenes/common/MessagePopups.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using Effect = GachaBoxOpenEffectController;

void AddStage(Node& root, Effect& opening) {
    // Just under its own canvas, so that the screen it covers is not drawn at all.
    const BoxStageParts stage = BuildBoxStage(root, Canvas::BaseDepth + Order::RewardBox - 1);
    opening._boxRenderer = stage.boxRenderer;
    opening._boxMaterials = RewardBoxMaterials();
    opening.boxAnimator = stage.boxAnimator;
    opening.camAnimator = stage.camAnimator;
    opening.itemAnimator = stage.itemAnimator;
    opening.effect = stage.effect;
    opening._loopEffect = stage.loopEffect;
    opening.ItemParent = stage.itemParent;
    opening.GoldParent = stage.goldParent;
}

// The glow's view has no size of its own, so it adds nothing to the card's layout, though it is
// drawn for a card of 440 by 638. Touches on the tile are passed on.
View RiderCard() {
    constexpr float Width = 440;
    const auto glow = [](Node& node) { AddCardGlow(node, {Width, 1.45f * Width}, Palette::Gold); };
    return Stack({View("Glow").Size(0).Do(glow), RiderTile(Width).PassTouches()}).Named("WonRider");
}

void GivePrizes(Effect& opening) {
    Resources& resources = Use<Resources>();
    opening._goldPrefabs = GoldHeapPieces();
    opening._crankPrefabs = CrankGroups();
    opening.goodsImages = {resources.RequireSprite("Sprites/coin"), resources.RequireSprite("Sprites/crank")};
    opening._bikeCard = Use<Templates>().Require(LargeCardPath);
    // The order is the grade's rank from the best down, and the goods above are coin first, then
    // crank. Code that picks from these lists by position depends on it.
    opening._cardSprite = {LargeCardFrame("SS"), LargeCardFrame("S"), LargeCardFrame("A"), LargeCardFrame("B"),
                           LargeCardFrame("C")};
    opening._riderCard = RiderCard().AsTemplate();
    opening._numberPrefab = Picture(0, 0).Named("Digit").AsTemplate();
    // Fills the slots in order, so the sprite at position 7 is digit7 and a digit can serve as its
    // own index. The number of slots decides how many sprites are required.
    for (int digit = 0; Sprite & sprite : opening._numberSprites)
        sprite = resources.RequireSprite("Sprites/box/digit" + std::to_string(digit++));
}

// The digit row is empty at first and hugs its content, so the slab widens with the number. The
// negative gap moves neighbours together: three digits take 20 less than their widths added up.
View Amount(Effect& opening) {
    return Slab().Named("Amount").Height(140).HugWidth().Pad(52, 0).Row({
        Picture(92, 92).Bind(opening._goodsImage),
        Row({}).Named("Digits").Gap(-10).HugWidth().Bind(opening._numberPanel),
    });
}

void BuildBoxEffect(Node& root) {
    auto& opening = root.Add<Effect>();
    AddStage(root, opening);
    GivePrizes(opening);

    // The button is bound twice, once as the button and once for its caption, which starts empty.
    const View opened = Stack({
        Popping(Ribbon("boxTitle").Height(140).TextSize(84).At(Anchor::Top, 0, -130).Pivot(Anchor::Center), 0.1f),
        Popping(MainButton({}).Named("BoxClose").Width(440).At(Anchor::Bottom, 0, 104).Pivot(Anchor::Center), 0.5f)
            .Bind(opening._button)
            .Bind(opening._closeButtonText),
    });
    // The shield comes first, so it lies behind the other views and catches the touches they
    // leave, which would otherwise reach the screen below.
    CanvasOf(
        Order::RewardBox,
        {
            View("Shield").Do([](Node& node) { node.Add<TouchArea>(); }),
            Popping(Stack().Named("Card"), 0.1f).Hidden().Bind(opening.CardParent),
            Popping(Amount(opening).At({0.5f, 0.212f}).Pivot(Anchor::Center), 0.3f).Hidden().Bind(opening._goodsPanel),
            View(opened).Safe().Hidden().Bind(opening._uiButton),
        })
        .Named("BoxOpening")
        .AddTo(root);
}

// BasicPopupPath has to be registered by the time this runs, since the template is required on the
// spot.
void BuildBoxOpener(Node& root) {
    auto& opener = root.Add<Controllers::BoxItemController>();
    opener.basicPopup = Use<Templates>().Require(BasicPopupPath);
    opener.boxEffect = {"BoxEffect", BuildBoxEffect};
}

Sprite PaintRewardBox(const Json& values) {
    // These values are set before reading, so that a design without a look or a size still has
    // one. A box is drawn with its lid on unless "open" is true.
    BoxLook look = BoxLook::Paper;
    float size = 200;
    const DesignReader read(values);
    read("look", look);
    read("size", size);
    return RewardBoxSprite(look, size, values.value("open", false) ? BoxLid::Off : BoxLid::On);
}

} // namespace

void RegisterBoxOpening() {
    Use<Resources>().AddPainter("BoxPicture", PaintRewardBox);
    Use<Templates>().Register(BoxOpenerPath, BuildBoxOpener);
}

} // namespace Tessaro::Scenes
