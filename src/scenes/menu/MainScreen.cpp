/*
 * Builds the lobby's main screen as a tree of views and ties that tree to its presenters.
 * BuildMainScreen puts a MainPresenter on the root first, because the smaller builders below bind
 * their buttons, labels, alerts and effects straight into its fields. They return views, and nodes
 * come into being when BuildOn is called at the end, so builder lambdas run after the function
 * that made them has returned. The banner pages are separate: RegisterBanners files them as
 * templates under fixed paths, each with its own EventComponent.
 */
#include "scenes/menu/MainScreen.h"

#include "art/effects/CanvasEffects.h"
#include "art/props/Drone.h"
#include "art/props/RewardBox.h"
#include "art/ui/Shapes.h"
#include "lobby/main/CharacterBikeManager.h"
#include "lobby/main/EventCarousel.h"
#include "lobby/main/EventComponent.h"
#include "lobby/main/EventIndicatorControllers.h"
#include "lobby/main/MainPresenter.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageScroller.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Ui::main;

// Sizes both a banner's slab and the pager that holds it, so a change here keeps the two in step.
constexpr float BannerHeight = 132;
constexpr float TileHeight = 136;
// The button, the area of its glints and StartLevel all derive from this height, which keeps the
// glints on the button.
constexpr float StartHeight = 148;
/// From the bottom of the safe area to the middle of the start button.
constexpr float StartLevel = Margin + StartHeight / 2;

/// Particles around a point, which play from each activation.
View Effect(Builder emit) {
    // The node has no size, so the emitter works around a single point, and it passes touches on
    // so that particles over a button don't swallow its taps.
    return View("Effect").Size(0).Do(std::move(emit)).PassTouches();
}

// Binds the button and the badge it holds in one go; both references are fields of the presenter,
// so they must outlive the view.
View TopButton(const std::string& icon, Ref<Button>& button, Ref<Node>& alert) {
    return IconButton(icon).Bind(button).Holding({Badge().Bind(alert)});
}

View TopRow(MainPresenter& main) {
    return Row({
                   TopButton("person", main.profileButton, main.profileAlert).Named("ProfileButton"),
                   TopButton("mail", main.mailBoxButton, main.mailBoxAlert).Named("MailButton"),
                   TopButton("settings", main.settingButton, main.settingAlert).Named("SettingsButton"),
               })
        .Gap(10)
        .Align(Anchor::Left);
}

// Fills the root of a banner template. Text, time and picture start out empty, and are reached
// later through the fields of EventComponent bound here.
void BuildBanner(Node& root, Color accent) {
    auto& banner = root.Add<EventComponent>();
    const View words = Column({
        Heading({}, Palette::Paper).Named("Text").TextSize(36).Height(76).TextLeft().Shortened().Bind(banner.Contents),
        Note({}, accent).Named("TimeLeft").TextLeft().Bind(banner.Timer),
    });
    // The accent bar is 132 - 44 = 88 high, so it stays short of the slab's edges. The chip is
    // held by the slab rather than put in its row, so it takes no width from the words.
    const View slab = Shaped("Banner", Palette::Panel,
                             {.slant = Slant,
                              .radius = 4,
                              .border = InkBorder,
                              .borderColor = Palette::Ink,
                              .gradient = Color::Hex(0x4B3A96),
                              .gradientWay = GradientWay::Right})
                          .Wide(Margin)
                          .Height(BannerHeight)
                          .At(Anchor::Bottom)
                          .Row({Shaped("Accent", accent, {.slant = Slant}).Size(24, BannerHeight - 44),
                                View(words).Gap(0), Picture("Icons/news").Size(174, 116).Bind(banner.MainImage)})
                          .Pad({30, 0, 26, 0})
                          .Holding({Chip("mainNew").At(Anchor::TopRight, -8, 16).Bind(banner.NewButton)});
    // The slab as a whole is the button, so a tap on the picture or the words counts as a tap on
    // the banner.
    Stack({Tappable(slab).Bind(banner.MainButton)}).BuildOn(root);
}

View Banners() {
    // Hangs on the whole column because it looks up both the scroller and the row of dots, which
    // must already exist when it runs. The name "Dots" has to match the one given to the row
    // below, since the result of the lookup is used at once.
    const auto wire = [](Node& node) {
        auto& carousel = node.Add<EventCarousel>();
        carousel._scroller = node.GetInTree<PageScroller>();
        carousel.eventContents = carousel._scroller->Content().GetNode();
        carousel._eventIndicatorControllers = node.Find("Dots")->Add<EventIndicatorControllers>();
    };
    return Column({Pages().Wide(-Margin).Height(BannerHeight + Spacing), Row({}).Named("Dots").Gap(4).Height(18)})
        .Named("Banners")
        .Gap(10)
        .Do(wire);
}

View SignIn(MainPresenter& main) {
    const View label = Slab().Height(46).HugWidth().Pad(16, 0).Row({Heading("mainSignIn").TextSize(26).HugWidth()});
    // Two fields of the presenter are bound to this one view, so whatever is done through either
    // acts on the same node.
    return Tappable(Column({Disc(Palette::Health, 84).Holding({Icon("gamepad", 44, Palette::Ink)}), label}))
        .Named("GamesServiceButton")
        .Gap(2)
        .HugWidth()
        .Bind(main.gameCenterButton)
        .Bind(main.gameCenterImage);
}

/// Makes an image a drone that sways in the air. A live 3D one would cost a third of the frame in software.
void Hover(Node& picture) {
    constexpr float Seconds = 2.4f;
    constexpr float PicturesPerSway = 72;
    // The sprites are made once and kept in the closure, not fetched again for each frame. A
    // progress of 0.5 gives picture 36, and the remainder wraps the index into the set, however
    // many pictures it has.
    const auto turnRotors = [sprites = DroneSprites()](Node& node, float progress) {
        node.Require<Image>().SetSprite(sprites[static_cast<std::size_t>(progress * PicturesPerSway) % sprites.size()]);
    };
    // The first and last keys are equal, so the loop closes without a jump. Halfway, at 1.2
    // seconds, the drone is at (6, 12) and tilted by 5 degrees the other way.
    picture.Add<Animator>(Clip(Seconds)
                              .Loop()
                              .Position("", {{0, {-6, 0, 0}}, {Seconds / 2, {6, 12, 0}}, {Seconds, {-6, 0, 0}}})
                              .Rotation("", {{0, {0, 0, -5}}, {Seconds / 2, {0, 0, 5}}, {Seconds, {0, 0, -5}}})
                              .Code(turnRotors),
                          TimeBase::Real);
}

// Three nested nodes share the work: the outer one flies in, the middle one is the button, and the
// picture inside sways. Two animators that set the position of one node would fight over it.
View Drone(MainPresenter& main) {
    constexpr float Side = 190;
    // Comes in from (420, 160), overshoots to (-24, -10) at 0.7 seconds and settles at 1.1. The
    // length of the clip is read from the last key, so the keys must stay in order of time.
    const auto flyIn = [](Node& node) {
        const Clip::Keys<Vec3> path{{0, {420, 160, 0}}, {0.7f, {-24, -10, 0}}, {1.1f, Vec3(0)}};
        node.Add<Animator>(Clip(path.back().time).Position("", path), TimeBase::Real);
    };
    const View tag =
        Slab(Palette::Health)
            .Height(46)
            .HugWidth()
            .Pad(16, 0)
            .Gap(8)
            .Row({Icon("video", 28, Palette::Ink), Heading("mainDrone", Palette::Ink).TextSize(26).HugWidth()});
    const View button = Tappable(Stack({Picture(Side, Side).Do(Hover), View(tag).At(Anchor::Bottom, 0, -38)}));
    // The puff is a sibling of the drone, not its child, so it can still play once the drone is
    // hidden. Both start hidden.
    return Stack({
                     Stack({View(button).Named("DroneButton").Bind(main.droneButton)})
                         .Named("Drone")
                         .Do(flyIn)
                         .Hidden()
                         .Bind(main.drone),
                     Effect([](Node& node) { AddVanishPuff(node, Side / 2); }).Hidden().Bind(main.droneEffect),
                 })
        .Size(Side);
}

/// A big button with a picture that stands out above it, and a row of words.
View Tile(Color fill, View picture, Views words, Ref<Node>& pressEffect) {
    // With its foot 58 up, a picture 124 high reaches 182, well past the 136 of the tile. It
    // passes touches, so the part that stands out doesn't catch taps meant for what lies behind
    // it.
    const View face = Stack({picture.At(Anchor::Bottom, 6, 58).PassTouches(),
                             Row(std::move(words)).Gap(6).Height(52).At(Anchor::Bottom, -4, 10)});
    // The colour is captured by value because this runs when the tree is built, after Tile has
    // returned.
    const auto burst = [fill](Node& node) { AddPressBurst(node, TileHeight, fill); };
    return SlabButton(fill, {face}).Height(TileHeight).Holding({Effect(burst).Hidden().Bind(pressEffect)});
}

View TileCaption(Ref<Label>& label) {
    return Heading({}, Palette::Ink).Named("Caption").TextSize(34).HugWidth().Bind(label);
}

View Tiles(MainPresenter& main) {
    // The fixed stack gives the tile something steady to place, while the picture bobs inside it.
    const View box = Stack({Bobbing(Picture(124, 124).Named("Box"), 6).Bind(main.boxImage)}).Size(124);
    return Row({
                   Tile(Palette::Cool, Picture("Sprites/menu/garage"), {TileCaption(main.myBikeText)},
                        main.myBikeEffect)
                       .Named("GarageButton")
                       .Bind(main.myBikesButton)
                       .Holding({Badge().Bind(main.myBikeAlert)}),
                   Tile(Palette::Paper, box,
                        {CurrencyIcon(Currency::Gold, 40).Bind(main.coinImage), TileCaption(main.boxText)},
                        main.boxEffect)
                       .Named("BoxButton")
                       .Bind(main.boxButton),
                   Tile(Palette::Health, Picture("Sprites/menu/shop"), {TileCaption(main.bikeShopText)},
                        main.bikeShopEffect)
                       .Named("ShopButton")
                       .Bind(main.bikeShopButton)
                       .Holding({Badge().Bind(main.bikeShopAlert)}),
               })
        .Gap(0)
        .Width(ContentWidth);
}

View Start(MainPresenter& main) {
    // Makes a new icon at each call, one for either side of the word.
    const auto chevrons = [] { return Icon("skip", 60, Palette::Ink.WithAlpha(0.22f)); };
    // Assigns a fresh style that carries over four fields, which returns all the others to their
    // defaults and so drops any further decoration that Shout gives its text.
    const View word = Shout("mainStart", Palette::Ink).Named("Caption").Restyle([](TextStyle& style) {
        style = {.face = style.face, .size = style.size, .slant = style.slant, .weight = style.weight};
    });
    return SlabButton(Palette::Gold, {chevrons(), View(word).Width(340), chevrons()})
        .Named("StartButton")
        .Size(ContentWidth, StartHeight)
        .Bind(main.startButton);
}

/// The room around the rider.
View Stage(MainPresenter& main) {
    return Stack({SignIn(main).At(Anchor::TopLeft, 0, 16), Drone(main).At(Anchor::TopRight, -8, 14)});
}

} // namespace

// The presenter and its showroom are set before any view is made, as the builders take references
// to the presenter's fields.
void BuildMainScreen(Node& root, CharacterBikeManager& showroom) {
    auto& main = root.Add<MainPresenter>();
    main._characterBikeManager = showroom;
    // Numbers the looks from 0 in the order of the array, so the order of boxSprites must follow
    // that of BoxLook.
    for (int look = 0; Sprite & sprite : main.boxSprites)
        sprite = RewardBoxSprite(static_cast<BoxLook>(look++));

    // The glints lie in a layer of their own after the column, so they are drawn over the button.
    // Both layers keep to the safe area, which is what makes StartLevel land on the button's
    // middle.
    const auto glints = [](Node& node) { AddGlints(node, {ContentWidth, StartHeight}); };
    Stack({
              SafeColumn({TopRow(main), Banners(), Stage(main), Tiles(main), Start(main)}).Gap(12),
              Stack({Effect(glints).At(Anchor::Bottom, 0, StartLevel)}).Named("StartEffects").Safe(),
          })
        .BuildOn(root);
}

// Both paths share one builder and differ in accent alone. The registration has to come before the
// first request for either path.
void RegisterBanners() {
    Templates& templates = Use<Templates>();
    templates.Register("UI/prefabs/eventNotice/EventPanel", [](Node& root) { BuildBanner(root, Palette::Gold); });
    templates.Register("UI/prefabs/eventNotice/QuestPanel", [](Node& root) { BuildBanner(root, Palette::Cool); });
}

} // namespace Tessaro::Scenes
