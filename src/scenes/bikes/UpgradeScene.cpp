/*
 * Builds the upgrade scene: a stage with two cameras, and over it a canvas with a start page and a
 * result page that begins hidden. One BikeUpgradeEffectController on the root links them, and it
 * is added first because the stage and both pages fill its fields. The caller supplies the goods
 * bar, which must carry a GoodsPresenter.
 */
#include "art/props/UpgradeStage.h"
#include "art/rider/RiderAnimations.h"
#include "art/ui/Behaviours.h"
#include "lobby/cards/BikeStatComponent.h"
#include "lobby/garage/BikeUpgradeEffectController.h"
#include "lobby/garage/MyBikeEffect.h"
#include "lobby/widgets/GoodsPresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"
#include "scenes/bikes/BikeCards.h"
#include "scenes/bikes/BikeList.h"
#include "scenes/bikes/BikeScreens.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using BikeList::ContentWidth;
using BikeList::OnLevel;
using Upgrade = BikeUpgradeEffectController;

// Places the canvas midway between the screens and the goods. The division is between integers:
// orders of 10 and 20 would give 15, but 10 and 11 would give 10, the order of the screens
// themselves, so the two need a gap of at least 2.
constexpr int UpgradeOrder = (Order::Screens + Order::Goods) / 2;
constexpr float ButtonWidth = 400;
constexpr float StatLevel = 168;

void AddStage(Node& root, Upgrade& upgrade) {
    // The stage is one step below the depth that belongs to UpgradeOrder, so that the pages are
    // drawn over it.
    const UpgradeStageParts stage = BuildUpgradeStage(root, Canvas::BaseDepth + UpgradeOrder - 1);
    upgrade._cameraFar = stage.cameraFar;
    upgrade._cameraNear = stage.cameraNear;
    upgrade._bikeWheelAnimation = UpgradeAnimator();

    auto& effects = root.Add<Ui::EnhanceEffectComponent>();
    // Assignment runs from right to left: the controller's reference is set first and then handed
    // to the component. Both must name the same particles, so replace them in one place only.
    effects.backParticle = upgrade._upgradeEffect = stage.upgradeEffect;
    effects.mainParticle = upgrade._resultEffect = stage.resultEffect;
}

/// The price is part of the button, and goes with it.
View EnhanceButton(Upgrade& upgrade) {
    // The column hangs outside the button's left edge. It is 270 wide and starts at -282, which
    // leaves a gap of 12.
    const View price = Column({
        CurrencyPill(Currency::Gold).Named("GoldCost").Size(270, 58).Bind(upgrade._requiredGold),
        CurrencyPill(Currency::Crank).Named("CrankCost").Size(270, 58).Bind(upgrade._requiredCrank),
    });
    return MainButton({}, "upgrade")
        .Named("StartEnhance")
        .TextSize(54)
        .Width(ButtonWidth + 20)
        .Bind(upgrade._enhanceButton)
        .Bind(upgrade._enhanceText)
        .Holding({View(price).Gap(4).Width(270).At(Anchor::Left, -282).PassTouches()});
}

View Start(Upgrade& upgrade) {
    const View plate = Slab()
                           .Size(ContentWidth, 104)
                           .Row({
                               GradeChip().Bind(upgrade._bikeGrade),
                               Title().Named("BikeName").TextSize(48).TextLeft().Shortened().Bind(upgrade._bikeName),
                               Picture(130, 76).Named("Level").Bind(upgrade._bikeLevelImage),
                           });
    const View back = BackButton().Named("LeaveUpgrade").Bind(upgrade._backButton);
    // The shift of 141 is half of the 282 that the price takes up on the left, and keeps button
    // and price centred as a pair. The button is 420 wide and spans -69 to 351, the price begins
    // at -351. A change to the price's offset therefore needs half as much here.
    return Stack({
                     BikeList::TopRow("myBikeUpgradeTitle", back),
                     OnLevel(plate, StatLevel + 172),
                     OnLevel(StatPanel(ContentWidth), StatLevel).Bind(upgrade._bikeStatComponent),
                     OnLevel(EnhanceButton(upgrade), Margin, 141),
                 })
        .Named("UpgradeStart")
        .Bind(upgrade._startCanvas);
}

View Result(Upgrade& upgrade) {
    const View consolation =
        Panel(Raised)
            .Size(ContentWidth, 164)
            .Gap(20)
            .Row({
                Icon("dice", 80, Palette::Gold),
                Body().TextSize(32).Tall().TextLeft().Named("Consolation").Bind(upgrade._failedMessage),
            });
    // The watch sits on the holder and switches its child, so hiding the panel does not hide the
    // node that does the watching. The icon and the plate thus follow the label's state. As the
    // label lies inside the panel, this relies on IsActive giving the label's own state, not that
    // of its parents.
    const auto showWithItsText = [&upgrade](Node& holder) {
        holder.Add<ShowWhile>(holder.Child(0), [&upgrade] { return upgrade._failedMessage->GetNode().IsActive(); });
    };
    return Stack({
                     Popping(Ribbon({}).Height(136).At(Anchor::Top, 0, -204).Pivot(Anchor::Center).Safe())
                         .Bind(upgrade._title),
                     Stack({OnLevel(consolation, StatLevel)}).Do(showWithItsText),
                     OnLevel(MainButton({}).Named("CloseUpgrade").Width(ButtonWidth), Margin)
                         .Bind(upgrade._closeButton)
                         .Bind(upgrade._closeText),
                 })
        .Named("UpgradeResult")
        .Hidden()
        .Bind(upgrade._resultCanvas);
}

} // namespace

void BuildUpgradeScene(Node& root, Node& goodsBar) {
    auto& upgrade = root.Add<Upgrade>();
    upgrade._goodsPresenter = goodsBar.Require<Ui::main::GoodsPresenter>();
    upgrade._flashLandingColor = Palette::Panel;
    AddStage(root, upgrade);

    // The order of the entries matters. Shield comes first, under the pages, and catches touches
    // that miss their buttons before these can reach what is below the canvas. Flash comes last,
    // over both pages; it starts fully transparent and passes touches, so it does not block the
    // buttons while unseen.
    CanvasOf(UpgradeOrder,
             {
                 View("Shield").Do([](Node& node) { node.Add<TouchArea>(); }),
                 Start(upgrade),
                 Result(upgrade),
                 Block(Palette::White.WithAlpha(0)).Named("Flash").PassTouches().Bind(upgrade._flashEffect),
             })
        .Named("Upgrade")
        .AddTo(root);
}

} // namespace Tessaro::Scenes
