/*
 * Builds the store: balances, a free-gold offer, a list of crank offers and a hint, all bound to
 * one StorePresenter. The list starts empty and hidden; the rows and cards meant for it are
 * templates in a pool that AddPool sets up under names from StoreConstants. The free-gold panel
 * and the balances carry components of their own, added while their nodes are built. Heights of
 * the larger blocks go through Stretched, so they grow together on tall screens.
 */
#include "art/effects/CanvasEffects.h"
#include "art/ui/Behaviours.h"
#include "art/ui/Shapes.h"
#include "lobby/store/StoreConstants.h"
#include "lobby/store/StoreFreeGoldComponent.h"
#include "lobby/store/StorePresenter.h"
#include "lobby/widgets/GoodsPresenter.h"
#include "platform/core/Pool.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/menu/PlayerScreens.h"
#include "scenes/menu/Widgets.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Ui;

constexpr float ReferenceAspect = 750.0f / 1334;
constexpr float CardGap = 12;
// Three cards and the two gaps between them fill ContentWidth exactly.
constexpr float CardWidth = (ContentWidth - 2 * CardGap) / 3;

/// The offers grow into the room of a tall screen.
float Stretched(float height) {
    // A 750 by 1624 screen has an aspect of about 0.462, which gives a factor of 1.22 and turns
    // 470 into about 572. Screens wider than the reference stay at 1, and the factor stops at 1.3,
    // so a card is never taller than 611.
    return height * std::clamp(ReferenceAspect / Use<Screen>().Aspect(), 1.0f, 1.3f);
}

View Card(Color top, Color bottom) {
    return Shaped("Card", top, {.radius = 14, .border = InkBorder, .borderColor = Palette::Ink, .gradient = bottom});
}

void BuildOffer(Node& root) {
    // The component comes first because the views below bind to its fields. The price button fills
    // two of them, `button` and `price`.
    auto& offer = root.Add<StoreItemComponent>();
    Card(Color::Hex(0x2A7FB0), Palette::Panel)
        .Size(CardWidth, Stretched(470))
        .Pad({12, 16, 12, 24})
        .Gap(4)
        .Column({
            Stack({Glow(Palette::Cool.WithAlpha(0.5f), CardWidth), Picture(196, 180).Bind(offer.itemImage)}),
            Heading().Named("Name").Outlined().Shortened().Bind(offer.title),
            Note({}, Palette::Steel).Height(72).Shortened().Bind(offer.description),
            PriceButton({}, Currency::Gold, {}, Palette::Paper)
                .Named("Buy")
                .Height(88)
                .TextSize(34)
                .Bind(offer.button)
                .Bind(offer.price),
            Chip({}).Named("Bonus").TextSize(32).At(Anchor::TopRight, 2, 8).Bind(offer._discount),
        })
        .BuildOn(root);
}

void AddPool(Node& root) {
    auto& pool = root.AddChild(StoreConstants::PoolName).Add<Platform::Pool>();
    // Aligned left, so a row with fewer than three cards starts at the left edge instead of being
    // centred.
    pool.Offer(Row({}).Named(StoreConstants::ItemParentPrefab).Gap(CardGap).Align(Anchor::Left).AsTemplate());
    pool.Offer(Template(StoreConstants::CrankFromGoldPrefab, BuildOffer));
    // Registered once both templates are in it.
    Use<Pools>().Register(pool);
}

View Balances() {
    return Row({CurrencyPill(Currency::Gold).Grow(), CurrencyPill(Currency::Crank).Named("Cranks").Grow()})
        .Named("Balances")
        .Width(ContentWidth)
        .Do([](Node& row) {
            auto& goods = row.Add<main::GoodsPresenter>();
            // The pills are looked up by name and the result is followed without a test, so both
            // names must match nodes in this row. "Cranks" is set above; "Gold" has to come from
            // CurrencyPill itself.
            goods.goldCountText = row.Find("Gold")->GetInTree<Label>();
            goods.crankCountText = row.Find("Cranks")->GetInTree<Label>();
        });
}

void BuildFreeGoldOffer(Node& root) {
    auto& offer = root.Add<StoreFreeGoldComponent>();
    Column({
               Title("storeFreeGold", Palette::Gold).Outlined(),
               Body().Height(84).Bind(offer._description),
               MainButton("storeWatch", "video").Named("FreeGoldButton").TextSize(48).Height(108).Bind(offer._button),
           })
        .Gap(8)
        .Width(360)
        .At(Anchor::Right, -Margin)
        .BuildOn(root);
}

View FreeGold(StorePresenter& store) {
    const auto glints = [](Node& node) { AddGlints(node, {260, 200}); };
    // Later entries lie on top: rays, then the gold, then the glints, whose node has no size and
    // only marks their place.
    const View heap = Stack({Rays(Palette::Gold.WithAlpha(0.3f), 820), Bobbing(Picture("Sprites/store/gold"), 6),
                             View("Glints").Size(0).Do(glints)});
    // The rays are 820 wide, far more than the heap's 320, so the heap sits in a clipped box just
    // inside the card's border. The offer's words and button are outside that box and are not cut.
    const View offer = Card(Color::Hex(0x6A45C4), Color::Hex(0x3A2A80))
                           .Holding({Stack({View(heap).Size(320).At(Anchor::Left)}).Fill(InkBorder).Clipped(),
                                     View("Offer").Do(BuildFreeGoldOffer)});
    const View resting = Well().Holding({EmptyState("storeFreeGoldRests", "hourglass")});
    return Stack({View(resting).Named("Resting"), View(offer).Named("FreeGold")})
        .Size(ContentWidth, Stretched(360))
        .Bind(store._freeGoldPanel)
        .Do([](Node& node) {
            // Makes "Resting" the opposite of "FreeGold": it shows just while the offer is
            // inactive. The component sits on their parent, so switching either of them off does
            // not stop it. The lambda keeps a reference to the offer's node, which is a child of
            // that parent.
            node.Add<ShowWhile>(*node.Find("Resting"), [&offer = *node.Find("FreeGold")] { return !offer.IsActive(); });
        });
}

View CrankHint() {
    return Slab()
        .Size(ContentWidth, Stretched(150))
        .Pad(40, 0)
        .Row({Picture("Sprites/menu/garage"), Body("storeCrankHint", Palette::Steel).Tall(Lip).TextLeft()});
}

} // namespace

void BuildStoreScreen(Node& root) {
    auto& store = root.Add<StorePresenter>();
    // Held by position, so the order of the three pictures counts.
    store._crankFromGoldMainImage = {"Sprites/store/cranks1", "Sprites/store/cranks2", "Sprites/store/cranks3"};
    AddPool(root);

    // The offers' column is bound as `_goldRoot` while still hidden and empty, so the section
    // shows just its title until the presenter fills it and turns it on.
    Page({
             Header({}, BackButton().Bind(store.backButton)).Bind(store.title, "Title").Bind(store.headerPanel),
             Balances(),
             Scroller({
                          FreeGold(store),
                          SectionTitle(CurrencyIcon(Currency::Crank), Heading("storeCranks")).Width(ContentWidth),
                          Column({}).Named("Offers").Width(ContentWidth).Hidden().Bind(store._goldRoot),
                          CrankHint(),
                      })
                 .Height(0)
                 .Bind(store.scrollRoot),
         })
        .Bind(store.safePanel, "Body")
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
