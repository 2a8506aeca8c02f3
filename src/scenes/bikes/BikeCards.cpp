/*
 * Builds the large bike card, the small scene its camera films, and a separate panel of stats for
 * other screens. Card and panel share StatRow, which lays out one stat and binds its title, bar,
 * marker and value to fields of whichever component the caller passes. The bars are built empty;
 * their lengths and texts are left to those components. RegisterBikeCards has to run before the
 * card or the camera is asked for by its template path.
 */
#include "scenes/bikes/BikeCards.h"

#include "art/effects/CanvasEffects.h"
#include "art/ui/Shapes.h"
#include "foundation/CullingLayer.h"
#include "lobby/cards/BikeCardUtil.h"
#include "lobby/cards/BikeStatComponent.h"
#include "lobby/cards/CardCameraPacer.h"
#include "lobby/cards/CardComponent.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Ui;

constexpr Vec2 LargeCardSize{540, 760};

// For "speed" this loads "Sprites/bikeCard/stat/speed_kor" and then "speed_eng" from the same
// folder. The order must match the fields of StatTitles, which are filled by position.
StatTitles TitlesOf(const std::string& stat) {
    const std::string path = "Sprites/bikeCard/stat/" + stat;
    return {Use<Resources>().RequireSprite(path + "_kor"), Use<Resources>().RequireSprite(path + "_eng")};
}

/// The track has a fixed width, as a bar may be set before any layout has run. The longest title runs nearly to the
/// edge of its picture, so the track keeps a gap from it, and from the value.
View StatRow(std::string name, Color color, float width, Ref<Image>& title, Ref<Graphic>& bar, Ref<Graphic>& marker,
             Ref<Label>& value) {
    constexpr float TitleWidth = 196;
    constexpr float ValueWidth = 96;
    // The track takes what the title, the value and the two gaps leave: in a row of 464 that is
    // 464 - 196 - 96 = 172, less twice Spacing. The bar has no width until it is set, and begins 4
    // in from the track's left end. The marker is 28 high on a track of 22, so it sticks out by 3
    // above and below.
    const View track =
        Shaped("Track", Palette::Ink, {.slant = 2 * Slant, .radius = 3})
            .Size(width - TitleWidth - ValueWidth - 2 * Spacing, 22)
            .Holding({
                Shaped("Bar", color, {.slant = 2 * Slant}).Size(0, 16).At(Anchor::Left, 4).Bind(bar),
                Shaped("Marker", Palette::Paper, {.slant = 2 * Slant}).Size(16, 28).At(Anchor::Left).Bind(marker),
            });
    return Row({Picture(TitleWidth, 40).Bind(title), track,
                Heading().Named("Value").TextSize(32).TextRight().Width(ValueWidth).Bind(value)})
        .Named(std::move(name))
        .Gap(Spacing)
        .Size(width, 44);
}

void BuildCardCamera(Node& root) {
    constexpr float SwaySeconds = 7;
    constexpr float Heading = 112;
    constexpr float Sway = 11;

    root.SetLayer(CullingLayer::Card);
    Node& holder = root.AddChild("Holder");
    holder.SetLocalPosition({-0.05f, -0.52f, 4.3f});
    // The holder turns from 101 to 123 degrees and back in seven seconds. The first and last keys
    // are equal, so the loop has no jump.
    const Clip::Keys<Vec3> sway{
        {0, {0, Heading - Sway, 0}}, {SwaySeconds / 2, {0, Heading + Sway, 0}}, {SwaySeconds, {0, Heading - Sway, 0}}};
    holder.Add<Animator>(Clip(SwaySeconds).Loop().Rotation("", sway), TimeBase::Real);

    auto& camera = root.Add<Camera>();
    // The holder stands 4.3 in front of the camera, between the planes at 2 and 7. What hangs on
    // it must stay within that depth, and on the Card layer, to be drawn.
    camera.lens = {.fieldOfView = 19.5f, .near = 2, .far = 7};
    camera.layers = MaskOf(CullingLayer::Card);
    camera.background = Background::Color;
    camera.environment.emplace();
    root.Add<CardCameraPacer>();
}

void BuildLargeCard(Node& root) {
    // Leaves 38 on either side of a card 540 wide.
    constexpr float InnerWidth = 464;
    auto& card = root.Add<CardComponent>();
    card._speedSprites = TitlesOf("speed");
    card._durabilitySprites = TitlesOf("durability");
    card._boosterSprites = TitlesOf("booster");

    const View stats = Column({
        StatRow("Speed", Palette::Hot, InnerWidth, card.SpeedName, card.SpeedBar, card.SpeedMarking, card.SpeedText),
        StatRow("Durability", Palette::Health, InnerWidth, card.DurabilityName, card.DurabilityBar,
                card.DurabilityMarking, card.DurabilityText),
        StatRow("Booster", Palette::Cool, InnerWidth, card.BoosterName, card.BoosterBar, card.BoosterMarking,
                card.BoosterText),
    });
    const auto glow = [](Node& node) { AddCardGlow(node, LargeCardSize, Palette::Gold); };
    // Measured from the top of the 760-high card, the bike ends at 46 + 343 = 389, just above the
    // name at 398. The stats begin at 488 and take three rows of 44 with two gaps of 2, down to
    // 624, and the description begins at 760 - 32 - 84 = 644. A taller row or a larger gap eats
    // into those last 20. The glow comes first so that it lies behind the frame.
    Stack({
              View("Glow").Size(0).Do(glow),
              Picture(LargeCardSize.x, LargeCardSize.y).Named("Frame").Bind(card.GradeImage),
              Picture(468, 343).Named("Bike").At(Anchor::Top, 0, -46).Bind(card.BikeImage),
              Title().Named("Name").TextSize(52).Width(440).At(Anchor::Top, 0, -398).Shortened().Bind(card.BikeName),
              View(stats).Gap(2).At(Anchor::Top, 0, -488),
              Note({}, Palette::Steel)
                  .Named("Description")
                  .Size(InnerWidth, 84)
                  .At(Anchor::Bottom, 0, 32)
                  .Shortened()
                  .Bind(card.DescriptionText),
          })
        .Size(LargeCardSize.x, LargeCardSize.y)
        .At(Anchor::Center, 0, -16)
        .BuildOn(root);
}

} // namespace

Sprite LargeCardFrame(std::string_view grade) {
    // The view is turned into a string first, as a plain literal cannot be joined to a string_view
    // with a plus.
    return Use<Resources>().RequireSprite("Sprites/bikeCard/Grade/large/" + std::string(grade));
}

View StatPanel(float width) {
    constexpr float Padding = 28;
    // The side padding is taken off the rows' width instead of being set on the panel: a panel of
    // 600 gets rows of 544. The three rows of 44 fill 132 of the panel's 164. The width is
    // captured by value, so the view does not depend on this call's locals.
    const auto fill = [rowWidth = width - 2 * Padding](Node& panel) {
        auto& stats = panel.Add<BikeStatComponent>();
        stats._speedTitleSprites = TitlesOf("speed");
        stats._durabilityTitleSprites = TitlesOf("durability");
        stats._boosterTitleSprites = TitlesOf("booster");
        Column({
                   StatRow("Speed", Palette::Hot, rowWidth, stats._speedTitle, stats._speedBar, stats._speedMarker,
                           stats._speedText),
                   StatRow("Durability", Palette::Health, rowWidth, stats._durabilityTitle, stats._durabilityBar,
                           stats._durabilityMarker, stats._durabilityText),
                   StatRow("Booster", Palette::Cool, rowWidth, stats._boosterTitle, stats._boosterBar,
                           stats._boosterMarker, stats._boosterText),
               })
            .Gap(0)
            .AddTo(panel);
    };
    return Panel(Raised).Named("Stats").Size(width, 164).Pad(0).Do(fill);
}

void RegisterBikeCards() {
    Use<Templates>().Register(BikeCardUtil::CameraTemplatePath, BuildCardCamera);
    Use<Templates>().Register(LargeCardPath, BuildLargeCard);
}

} // namespace Tessaro::Scenes
