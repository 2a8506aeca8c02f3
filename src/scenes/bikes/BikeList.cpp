/*
 * Builds the shared parts of the two bike screens: the header, the deck of cards, the panels about
 * the picked bike, and the 3D stage behind them. The builders bind their nodes to fields of one
 * CommonBikeListPresenter, which must already stand on the screen's root. Flat parts are placed by
 * OnLevel in bands counted up from the bottom of the safe area, so moving one level moves the
 * bands above it. The stage is no View: AddStage builds it straight into the screen's node and
 * hands its parts to a camera controller and the presenter.
 */
#include "scenes/bikes/BikeList.h"

#include "art/effects/BikeEffects.h"
#include "art/ui/Behaviours.h"
#include "art/ui/Shapes.h"
#include "lobby/cards/BikeCardComponent.h"
#include "lobby/cards/BikeShopCameraController.h"
#include "lobby/cards/BikeStatComponent.h"
#include "lobby/cards/CommonBikeListPresenter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "race/bike/InGameEffectController.h"
#include "scenes/bikes/BikeCards.h"
#include "scenes/menu/Widgets.h"

namespace Tessaro::Scenes::BikeList {
namespace {

using namespace Art;
using namespace Art::Kit;

constexpr Color DeckColor = Color::Hex(0x1D2140);

void BuildCell(Node& root) {
    auto& cell = root.Add<Ui::BikeCardComponent>();
    // Last in the card's stack, so its shade covers the frame, the bike and the name.
    const View soldOut = Shaped("SoldOut", Palette::Ink.WithAlpha(0.6f), {.radius = 12})
                             .Holding({Chip("bikeShopBtnCantBuy").Turned(12).At(Anchor::Center, 0, 14)});
    // Condensed, so that the longest names fit at a readable size.
    const View name = Heading().Named("Name").TextSize(26).Width(172).Shortened().Do([](Node& node) {
        // The scale narrows the box of 172 to about 148, which stays inside the frame's 160.
        node.SetLocalScale({0.86f, 1, 1});
    });
    const View card = Stack({
        Picture(196, 236).Named("Glow").PassTouches().Bind(cell._selectedImage),
        Picture(160, 200).Named("Frame").Bind(cell._gradeImage),
        Picture(162, 119).Named("Bike").At(Anchor::Top, 0, -27).Bind(cell._bikeRawImage),
        View(name).At(Anchor::Bottom, 0, 16).Bind(cell._bikeName),
        View(soldOut).Bind(cell._soldOutImage),
    });
    // The face has the size of the frame, 160 by 200, while the glow of 196 by 236 reaches 18 past
    // it on each side.
    Stack({Stack({Tappable(card).Named("Card").Bind(cell._cardButton)})
               .Named("Face")
               .Size(160, 200)
               .Faded(1)
               .Bind(cell._canvasGroup)})
        .BuildOn(root);
}

/// The places of the cards, which show where a short list leaves them empty.
View Bays() {
    const auto bay = [](int) { return Well().Size(152, 192).Holding({Icon("bicycle", 88, Raised)}); };
    // A bay and its gap add up to CardSize, so the bays keep step with the cards. At 152 by 192 a
    // bay is smaller than the frame of 160 by 200, which hides it wherever there is a card.
    return Row(Times(Presenter::CardsInView, bay)).Named("Bays").Gap(Presenter::CardSize - 152);
}

View Cards(Presenter& list) {
    const auto arrow = [](const std::string& icon) { return IconButton(icon, Raised).Size(TouchSize, 104); };
    const auto fitCells = [](Node& node) {
        auto& cells = node.Require<RecyclingList>();
        // CardSize already includes the room between cards; more spacing would put them out of
        // step with the bays.
        cells.spacing = 0;
        // Room for the glow of a selected card at either end.
        cells.overhang = {10, 0, 10, 0};
    };
    list._bikeCellViewPrefab = {"BikeCell", BuildCell};
    // A list that cannot scroll may be too short to fill the view, and then the bays show. The
    // condition reads the scroller through the presenter, so the scroller must be bound by the
    // time it is asked. The watcher sits on the parent and not on the bays it hides.
    const auto showBaysWhileStill = [&list](Node& node) {
        node.Add<ShowWhile>(*node.Find("Bays"), [&list] { return !list._bikeScroller->scrollable; });
    };
    return Stack({
                     Bays(),
                     Recycler(AlongX)
                         .Named("Cards")
                         .Width(Presenter::CardsInView * Presenter::CardSize)
                         .Do(fitCells)
                         .Bind(list._bikeScroller),
                     arrow("back").Named("PreviousCards").At(Anchor::Left, -10).Bind(list._leftButton),
                     arrow("next").Named("NextCards").At(Anchor::Right, 10).Bind(list._rightButton),
                 })
        .Size(ContentWidth, ToolLevel - CardLevel)
        .Do(showBaysWhileStill);
}

} // namespace

View OnLevel(View view, float level, float x) {
    return view.At(Anchor::Bottom, x, level).Safe();
}

// Goes first in a screen's stack: it covers the whole screen, and would take the touches of
// whatever lay under it.
View DragArea(Presenter& list) {
    return View("Turntable").Do([&list](Node& node) { list._bikeDragComponent = node.Add<Ui::BikeDragComponent>(); });
}

View TopRow(Presenter& list) {
    return TopRow({}, BackButton().Bind(list._backButton)).Bind(list.Title, "Title");
}

View TopRow(Words title, View back) {
    // The shade stays outside the safe column, so it begins at the screen's very edge, and it lets
    // touches through to the turntable.
    const View shade = Shaped("Shade", Palette::Ink.WithAlpha(0.85f), {.gradient = Palette::Ink.WithAlpha(0)});
    return Stack({View(shade).Height(230).At(Anchor::Top).PassTouches(),
                  SafeColumn({Header(std::move(title), std::move(back), {Space(GoodsBarWidth)}).Height(TouchSize)})});
}

View Deck(Presenter& list, Views tools) {
    // It reaches past the safe area, down to the screen's edge.
    constexpr float Overshoot = 120;
    constexpr float Top = StatLevel + 64;
    // Starting at -Overshoot with a height of Top + Overshoot, the floor ends at Top whatever the
    // overshoot is. That edge, 64 above StatLevel, passes behind the stat panel, which is 164
    // high. The negative margin carries the floor 120 past either side as well.
    const View floor = Block(DeckColor)
                           .Wide(-Overshoot)
                           .Height(Top + Overshoot)
                           .Holding({Block(Palette::Ink).Height(InkBorder).At(Anchor::Top)});
    return Stack({
                     OnLevel(floor, -Overshoot),
                     OnLevel(Cards(list), CardLevel),
                     OnLevel(Row(std::move(tools)).Gap(4).Size(ContentWidth, TouchSize), ToolLevel),
                 })
        .Named("Deck");
}

View InfoPanel(Presenter& list, Views badges) {
    const View names = Column({
        Title().Named("BikeName").TextSize(48).TextLeft().Shortened().Bind(list._bikeName),
        Note({}, Palette::Steel).Named("Owner").TextLeft().Shortened().Bind(list._pickInfo),
    });
    // The badges hang 84 below the plate's lower edge, over the turntable, and pass touches on so
    // that a drag can start there.
    const View plate = Slab()
                           .Size(ContentWidth, 116)
                           .Pad({26, 0, 22, 0})
                           .Row({GradeChip().Bind(list._bikeGrade), View(names).Gap(0)})

                           .Holding({IconButton("info", Raised).Named("BikeInfo").Bind(list._bikeInfoButton),
                                     Row(std::move(badges)).HugWidth().At(Anchor::BottomLeft, 8, -84).PassTouches()});
    return Stack({
                     View(plate).At(Anchor::Top, 0, -(Margin + TouchSize + Spacing)).Safe(),
                     OnLevel(StatPanel(ContentWidth), StatLevel).Bind(list._bikeStatComponent),
                 })
        .Named("BikeInfoPanel")
        .Bind(list._bikeInfoPanel);
}

void AddStage(Node& screen, Presenter& list, PreviewRoom room) {
    // Out of the sight of the scene's other cameras.
    Node& stage = screen.AddChild("Stage");
    // The distance keeps the stage apart from whatever else stands near the origin.
    stage.SetLocalPosition({0, 0, -200});
    const PreviewStageParts parts = BuildPreviewStage(stage, room);

    // The controller gets the stand, the back light and the room with its materials, while the
    // floor light and the effects go to the presenter directly.
    auto& controller = stage.Add<BikeShopCameraController>();
    controller.BikeParent = parts.stand;
    controller._light = parts.backLight;
    controller._bgRenderer = parts.room;
    controller._bgMaterials = parts.roomMaterials;
    list._bikeCameraController = controller;
    list.ShopLight = parts.floorLight;
    list._effectController = AddBikeEffects(stage.AddChild("Effects"));
}

} // namespace Tessaro::Scenes::BikeList
