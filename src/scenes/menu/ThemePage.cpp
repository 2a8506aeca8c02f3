// A theme's page of the stage screen, and its tiles.
#include "art/effects/CanvasEffects.h"
#include "art/ui/Shapes.h"
#include "lobby/stage/Pager.h"
#include "lobby/stage/ThemeComponent.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "scenes/menu/PictureQueue.h"
#include "scenes/menu/StageViews.h"
#include "scenes/menu/Widgets.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;

constexpr Vec2 TileSize{440, 248};
constexpr float HeadingHeight = 76;
/// From the foot of the page to that of its tiles.
constexpr float TileLevel = 10;
// Comes to 76 + 2 + 248 + 10 = 336. The 2 is the space between heading and tiles.
constexpr float PageHeight = HeadingHeight + 2 + TileSize.y + TileLevel;
/// The tiles' boxes overlap, so that their slanted faces stand close.
constexpr int TileSpacing = -16;
/// The share of its speed that a flung row keeps after a second.
constexpr float RowGlide = 0.004f;

Sprite SpriteAt(const std::string& path) {
    return Use<Resources>().RequireSprite(path);
}

/// Stars and confetti, for each activation.
View Celebration(float radius) {
    // The node has no size and serves as the centre of the effect. It lets touches through, so the
    // tiles below can still be tapped, and it stays hidden until it is activated through the field
    // it is bound to. The radius is copied into the lambda.
    return View("Celebration").Size(0).Do([=](Node& node) { AddCelebration(node, radius); }).PassTouches().Hidden();
}

View Veil(Color color) {
    // Reaches 2 further out than the inner edge of the ink border, so no bright line is left
    // between them.
    return Shaped("Veil", color, {.slant = Slant}).Fill(InkBorder - 2);
}

/// The road's picture, leaning with the tile.
View Scenery(MapComponent& tile) {
    constexpr float Inset = InkBorder - 1;
    // The sideways shift over the picture's own height, not the tile's. With a Slant of 0.1 and an
    // inset of 3 it would be 0.1 * 242 = 24.2.
    constexpr float Lean = Slant * (TileSize.y - 2 * Inset);
    return Picture(0, 0).Named("Scenery").Fill(Inset).Bind(tile.MapBackgroundImage).Do([](Node& node) {
        auto& image = node.Require<Image>();
        image.SetFit(ImageFit::Stretch);
        // Only two corners move, the top left to the right and the bottom right to the left, which
        // turns the rectangle into a parallelogram with the tile's lean.
        image.SetWarp({.topLeft = {Lean, 0}, .bottomRight = {-Lean, 0}});
        // Without a queue above the tile, the picture is simply not queued.
        if (auto* queue = node.GetInParents<PictureQueue>()) queue->Add(image);
    });
}

/// Darkens the picture toward its foot, where the record stands.
View Shade() {
    constexpr float Height = 110;
    // The tile's box includes a lean over 248, the shade's only one over 110. Taking off the lean
    // of the remaining 138 makes the shade as wide as the tile's face at the foot; the 6 leaves 3
    // free on each side.
    constexpr float Lean = Slant * (TileSize.y - Height);
    return Shaped("Shade", Palette::Ink.WithAlpha(0), {.slant = Slant, .gradient = Palette::Ink.WithAlpha(0.75f)})
        .Size(TileSize.x - Lean - 6, Height)
        .At(Anchor::BottomLeft, 3, 3);
}

View RecordText(MapComponent& tile) {
    return Heading().Named("Record").TextSize(30).TextLeft().Outlined().Bind(tile.Record);
}

// Reads the state from the tile's own images: a tile is chosen when neither the `_50Off` veil nor
// the lock is enabled. Both fields must be bound before this is called, which Tile sees to.
bool IsChosen(const MapComponent& tile) {
    return !tile._50Off->IsEnabled() && !tile.LockedImage->IsEnabled();
}

/// Shows where to tap, on the road that waits to be ridden for the first time.
View RideCue(MapComponent& tile) {
    const View slab =
        Shaped("RideCue", Palette::Gold, SlabStyle(Lip))
            .Size(216, 88)
            .Pad({0, Lip, 0, 0})
            .Gap(8)
            .Row({Icon("tap", 44, Palette::Ink), Title("stageStart", Palette::Ink).TextSize(48).HugWidth()});
    // An enabled record label means that the road has been ridden, so the cue goes away. It lets
    // touches through, so a tap on it reaches the tile.
    return OnlyWhile(Pulsing(slab).At(Anchor::Center, 0, -6).PassTouches(),
                     [&tile] { return IsChosen(tile) && !tile.Record->IsEnabled(); });
}

/// What the tiles of roads and challenges share, around `face`.
View Tile(MapComponent& tile, const Crew& crew, Views face) {
    // The conditions hold the tile by reference. It is a component on the root that these views
    // are built on, so it stays there as long as they do.
    const auto isLocked = [&tile] { return tile.LockedImage->IsEnabled(); };
    const auto isChosen = [&tile] { return IsChosen(tile); };
    const auto frame = [](Color color, float width) {
        ShapeStyle style = SlabStyle();
        style.border = 3;
        style.thickness = width;
        return Shaped("Frame", color, style);
    };
    // Later children cover earlier ones. The picture and its dark veil are at the bottom, then the
    // face, then the lock and the two bound veils that tint everything below them. The frames
    // follow, so that they hide the edges of all these, and the celebration is on top. The gold
    // frame reaches 3 beyond the tile on each side and is thicker than the crew's, which it
    // covers.
    return Shaped("Tile", Raised, SlabStyle())
        .Size(TileSize.x, TileSize.y)
        .Holding({Scenery(tile), OnlyWhile(Veil(Palette::Ink.WithAlpha(0.34f)), isLocked)})
        .Holding(std::move(face))
        .Holding({
            Picture(crew.SpriteIn("", "Off")).Named("Lock").At(Anchor::Center, 0, -8).Bind(tile.LockedImage),
            Veil(Palette::Ink.WithAlpha(0.12f)).Bind(tile._50Off),
            Veil(Palette::Panel.WithAlpha(0.16f)).Bind(tile.HueOff),
            frame(Lerp(crew.color, Palette::Ink, 0.3f), 9),
            OnlyWhile(frame(Palette::Gold, 13).Fill(-3), isChosen),
            Celebration(TileSize.y * 0.7f).Bind(tile.UnLockEffect),
        });
}

// Leaves `CItemImage` and `CBestImage` unbound; they belong to challenge tiles. The row of stars
// starts empty: three stars of 46 with gaps of 2 take 142 of its 150, and it ends at 172, just
// before the record at 176.
void BuildRoadTile(Node& root, const Crew& crew) {
    auto& tile = root.Add<MapComponent>();
    Tile(tile, crew,
         {
             Picture(180, 48).Named("Name").At(Anchor::TopLeft, 30, -14).Bind(tile.Name),
             Picture(52, 52).Named("Emblem").At(Anchor::TopRight, -24, -16).Bind(tile.MapMainImage),
             RecordText(tile).Width(140).At(Anchor::BottomLeft, 176, 18),
             Row({})
                 .Named("Stars")
                 .Gap(2)
                 .Size(150, 46)
                 .Align(Anchor::Left)
                 .At(Anchor::BottomLeft, 22, 16)
                 .Bind(tile.StarRoot),
             RideCue(tile),
         })
        .BuildOn(root);
}

// Leaves `Name`, `MapMainImage` and `StarRoot` unbound, so code that handles both kinds of tile
// must not count on them. The shade comes first in the face, to lie under the words. The cup is
// hidden on a locked tile, because the lock stands in the same place.
void BuildChallengeTile(Node& root, const Crew& crew) {
    auto& tile = root.Add<MapComponent>();
    const View cup = Stack({Glow(Palette::Gold.WithAlpha(0.7f), 210), Picture(116, 116).Bind(tile.CItemImage)});
    Tile(tile, crew,
         {
             Shade(),
             OnlyWhile(View(cup).Named("Cup").Size(116).At(Anchor::Center, 0, -2),
                       [&tile] { return !tile.LockedImage->IsEnabled(); }),
             Heading("stageChallenge", Palette::Gold).TextLeft().Outlined().Width(260).At(Anchor::TopLeft, 44, -12),
             Picture("Sprites/map/best").Size(90, 38).At(Anchor::BottomLeft, 24, 18).Bind(tile.CBestImage),
             RecordText(tile).TextSize(36).TextRight().Width(190).At(Anchor::BottomRight, -46, 14),
         })
        .BuildOn(root);
}

View JumpButton(ThemeComponent& page) {
    constexpr float TouchMargin = 8;
    // Reads the first sprite at once, so GivePictures must have filled the page before this is
    // called.
    return Picture(page._normalImage[0]).Named("Jump").Bind(page._buttonImage).Do([&page](Node& node) {
        page._challengeModeButton = node.Add<Button>();
        page._challengeModeButton->touchMargin = TouchMargin;
    });
}

View PageHeading(ThemeComponent& page, std::size_t theme) {
    // The index is not checked; it must be below the size of Crews.
    const Crew& crew = Crews[theme];
    Views items{Picture(crew.SpriteIn("", "On")).Size(60), Heading(crew.name, crew.color).Outlined().HugWidth(),
                Note(std::string("stagePlace") + crew.themeId, Palette::Steel).TextLeft(), JumpButton(page)};
    // The first theme has none before it, and `theme - 1` would wrap round for 0. For theme 1 the
    // hint names the first crew, "hbird". Its words are resolved while the page is built and so
    // are passed on as Raw.
    if (theme > 0) {
        const std::string hint = Format(Words("stageThemeLocked").Resolve(), Words(Crews[theme - 1].name).Resolve());
        // A row that cannot be scrolled stands for a locked theme here, so the hint follows
        // `scrollable` and keeps no state of its own.
        items.push_back(OnlyWhile(Row({Icon("lock", 26, Palette::Slate), Note(Raw(hint)).HugWidth()}).Gap(6).HugWidth(),
                                  [&page] { return !page.ScrollRect->scrollable; }));
    }
    return Row(std::move(items)).Named("Heading").Gap(12).Wide(Margin).Height(HeadingHeight).At(Anchor::Top);
}

/// A band in the crew's colour behind the tiles. Its large emblem shows where the row has not begun.
View Lane(const Crew& crew) {
    const View emblem = Picture(crew.SpriteIn("mark/")).Tint(Palette::Ink).Size(132).At(Anchor::Left, 14);
    // Centred on the tiles: it is Margin shorter than they are at the top and at the foot. Moving
    // it to the first place among its siblings puts it behind the row, which is already on the
    // page.
    return Shaped("Lane", crew.color,
                  {.gradient = Lerp(crew.color, Palette::Panel, 0.6f), .gradientWay = GradientWay::Right})
        .Height(TileSize.y - 2 * Margin)
        .At(Anchor::Bottom, 0, TileLevel + Margin)
        .Holding({emblem})
        .Do([](Node& lane) { lane.SetSiblingIndex(0); });
}

void GivePictures(ThemeComponent& page) {
    // Index 0 is the dark emblem and index 1 the lit one.
    const auto emblems = [](const Crew& crew) { return std::array{crew.SpriteIn("", "Off"), crew.SpriteIn("", "On")}; };
    // Unpacking needs exactly three crews, or this does not compile, and it goes by their order in
    // the table.
    const auto& [hummingbird, zephyros, ghost] = Crews;
    page._hummingbirdMainImage = emblems(hummingbird);
    page._zephyrosMainImage = emblems(zephyros);
    page._ghostMainImage = emblems(ghost);
    page._hummingbirdChallengeImage = hummingbird.SpriteIn("challenge/");
    page._zephyrosChallengeImage = zephyros.SpriteIn("challenge/");
    page._ghostChallengeImage = ghost.SpriteIn("challenge/");
    page.challengeItems = {hummingbird.SpriteIn("cup/"), zephyros.SpriteIn("cup/"), ghost.SpriteIn("cup/")};
    page._bgAtlas = SpriteAtlas("Atlas/RoadBackgrounds");
    // Both button arrays have the same order, the way to the challenges first and the way back to
    // the roads second.
    page._normalImage = {SpriteAt("Sprites/map/toChallenge"), SpriteAt("Sprites/map/toRoads")};
    page._pressedImage = {SpriteAt("Sprites/map/toChallengePress"), SpriteAt("Sprites/map/toRoadsPress")};
    // Here the lit star comes first, the other way round from the emblems.
    page.miniStartSprites = {SpriteAt("Sprites/detailStarOn"), SpriteAt("Sprites/detailStarOff")};
}

} // namespace

void BuildThemePage(Node& root, std::size_t theme) {
    const Crew& crew = Crews[theme];
    auto& page = root.Add<ThemeComponent>();
    // Has to come before the views, since JumpButton reads one of these sprites while it is being
    // made.
    GivePictures(page);
    // The builders outlive this call. Holding `crew` by reference is fine because it refers to an
    // entry of the global Crews, not to a local.
    page.MapPrefab = Template("RoadTile", [&crew](Node& tile) { BuildRoadTile(tile, crew); });
    page.ChalPrefab = Template("ChallengeTile", [&crew](Node& tile) { BuildChallengeTile(tile, crew); });
    page.miniStar = Picture(46, 46).Named("Star").AsTemplate();

    const auto addPager = [&page](Node& node) {
        page.ScrollRect = node.Add<ScrollView>(AlongX);
        page.ScrollRect->glide = RowGlide;
        page.ScrollRect->overhang = {0, TileSize.y, 0, TileSize.y};
        page.MapRoot = page.ScrollRect->Content().Stretch(AlongY, 0, HeadingHeight - Spacing / 2).GetNode();
        // With tiles 440 wide, a spacing of -16 puts the next tile 424 further on.
        node.Add<Scripts::Utils::Pager>().spacing = TileSpacing;
    };
    // The pager runs on the page's own node, so the whole page is the scroll view, and the lane
    // and heading are held outside its moving content.
    View("Theme", addPager)
        .Height(PageHeight)
        .Faded(1)
        .Holding({Lane(crew), PageHeading(page, theme), Celebration(PageHeight).Bind(page.UnLockAnimation)})
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
