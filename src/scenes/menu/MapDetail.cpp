// The stage-detail pop-up.
#include "art/ui/Shapes.h"
#include "lobby/stage/MapDetailComponent.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/menu/StageViews.h"
#include "scenes/menu/Widgets.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;

// The order of the stack is the order of drawing: the scenery, then the ink edge over its rim,
// then the name of the map on top.
View Postcard(MapDetailComponent& detail) {
    constexpr float Height = 340;
    const View edge = Shaped("Edge", Palette::Ink, {.radius = 8, .thickness = InkBorder + 2}).Fill(-3);
    // Cover keeps the picture's proportions and crops what doesn't fit, so scenery of another
    // shape isn't stretched.
    const auto cover = [](Node& node) { node.Require<Image>().SetFit(ImageFit::Cover); };
    return Stack({Picture(0, 0).Named("Scenery").Fill().Do(cover).Bind(detail.MapImage), edge,
                  Picture(560, 88).Named("MapName").At(Anchor::Bottom, 0, 14).Bind(detail.MapName)})
        .Named("Postcard")
        .Height(Height);
}

View DetailNotice(const std::string& icon, Color color, View text) {
    return Well().HugHeight().Pad(Margin, 20).Row({Icon(icon, 52, color), text.TextLeft()});
}

// The description has a fixed height of 80, so the length of its text doesn't move the rows below.
View Mission(MapDetailComponent& detail) {
    const View words =
        Column({Note("stageMission", Palette::Cool).TextLeft(),
                Body().Named("Description").TextSize(30).Height(80).TextLeft().Bind(detail.Description)});
    return Well()
        .Named("Mission")
        .HugHeight()
        .Pad(Margin, 12)
        .Row({Icon("flag", 52, Palette::Cool), View(words).Gap(0)});
}

View Record(MapDetailComponent& detail) {
    const View time = Column(
        {Note("stageBestTime", Palette::Cool).TextLeft(), Title().Named("Time").TextLeft().Bind(detail.RecordText)});
    return Well()
        .Named("Record")
        .HugHeight()
        .Pad(Margin, 12)
        .Row({Icon("timer", 52, Palette::Cool), View(time).Gap(0),
              Row({}).Named("Stars").Gap(4).Size(236, 76).Bind(detail.StarRoot)})
        .Bind(detail.RecordRoot);
}

} // namespace

// Loads the sprites into the component, then builds one pop-up for both kinds of stage. No row is
// told which kind is on show: the conditions below read it from what the component has set on its
// map name and start button.
void BuildMapDetail(Node& root) {
    auto& detail = root.Add<MapDetailComponent>();
    // The order within the pair matters: the "Challenge" picture is first and the "On" picture
    // second.
    const auto pictures = [](const Crew& crew) {
        return std::array{crew.SpriteIn("large/", "Challenge"), crew.SpriteIn("large/", "On")};
    };
    // Unpacks by position, so Crews must hold exactly three entries, in this order.
    const auto& [hummingbird, zephyros, ghost] = Crews;
    detail.hummingBirdSprite = pictures(hummingbird);
    detail.zphyrosSprite = pictures(zephyros);
    detail.ghostSprite = pictures(ghost);
    // Serves the map name and is also the mark by which isRoad tells the two kinds apart.
    detail.challengeSprite = Use<Resources>().RequireSprite("Sprites/map/challengeName");
    detail.detailStar = Picture(76, 76).Named("Star").AsTemplate();

    // Any sprite other than the challenge name counts as a road, even before one is set. The
    // conditions are kept after this function returns; what they refer to is the component on the
    // root, not a local.
    const auto isRoad = [&detail] { return detail.MapName->GetSprite() != detail.challengeSprite; };
    const auto isLocked = [&detail] { return !detail.StartButton->IsInteractable(); };
    const auto locked = [](const char* why) {
        return DetailNotice("lock", Palette::Hot, Paragraph(why)).Named("Locked");
    };
    // A locked road shows the mission and "stageRoadLocked"; a locked challenge shows the infinity
    // note and "stageChallengeLocked". As isRoad is negated in one of each pair, the two never
    // show together.
    Popup({},
          {
              Postcard(detail),
              OnlyWhile(Mission(detail), isRoad),
              OnlyWhile(DetailNotice("infinity", Palette::Gold, Paragraph("stageChallengeNote")),
                        [=] { return !isRoad(); }),
              Record(detail),
              OnlyWhile(locked("stageRoadLocked"), [=] { return isLocked() && isRoad(); }),
              OnlyWhile(locked("stageChallengeLocked"), [=] { return isLocked() && !isRoad(); }),
              MainButton("stageStart", "bolt").Named("DetailStart").Bind(detail.StartButton),
          },
          CloseButton().Bind(detail.ExitButton))
        .Bind(detail.ThemeName, "Title")
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
