/*
 * Builds the attendance popup: a strip with today's prize above two weeks of day cells, closed by
 * a single button. One AttendancePresenter receives the pictures first and is then bound to the
 * strip and the cells. Each cell also carries an AttendanceComponent, which finds its parts by
 * name among the cell's children. The cells of the different days bind to the same presenter
 * fields, so the order of the days matters.
 */
#include "art/effects/CanvasEffects.h"
#include "art/ui/Shapes.h"
#include "lobby/attendance/AttendanceComponent.h"
#include "lobby/attendance/AttendancePresenter.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/menu/RewardPopups.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using Ui::Splash::AttendanceComponent;
using Ui::Splash::AttendancePresenter;

// Both rows of a week come out equally wide. Four cells and three gaps make 4 * 145.5 + 3 * 8 =
// 606. With seven days, the second row has two cells, the last day of 2 * 145.5 + 8 = 299 and two
// gaps, again 606.
constexpr Vec2 CellSize{145.5f, 132};
constexpr float CellGap = 8;
/// A week takes two rows; its last day is as wide as two.
constexpr int DaysInFirstRow = 4;

// Gold and crank get two different pictures, the plain one first and the box second, so their
// order must be kept. The bike and the four boxes have a single drawing, which fills both places.
void GivePictures(AttendancePresenter& calendar) {
    const auto drawn = [](const std::string& name) { return Use<Resources>().RequireSprite("Sprites/" + name); };
    const auto twice = [&](const std::string& name) { return std::array{drawn(name), drawn(name)}; };
    calendar._goldSprite = {drawn("coin"), drawn("box/goldBox")};
    calendar._crankSprite = {drawn("crank"), drawn("box/crankBox")};
    calendar._bikeSprite = twice("box/bikeBox");
    calendar._normalBoxSprite = twice("box/imgNormalbox");
    calendar._bronzeBoxSprite = twice("box/imgBronzebox");
    calendar._silverBoxSprite = twice("box/imgSilverbox");
    calendar._goldBoxSprite = twice("box/imgGoldbox");
    calendar._characterSprite = drawn("box/imgCharactor");
}

View Today(AttendancePresenter& calendar) {
    const View prize = Stack({Rays(Palette::Gold.WithAlpha(0.3f), 420),
                              Pulsing(Picture(156, 156).Named("Prize")).Bind(calendar._mainImage)});
    const View words = Column({
        Row({Chip({}, Palette::Cool).Bind(calendar._dayCounts), Body().TextLeft().Bind(calendar._description)}).Gap(12),
        Title({}, Palette::Gold).Named("Reward").TextLeft().Outlined().Bind(calendar._todayText),
    });
    return Well().Named("Today").Height(186).Clipped().Row({View(prize).Width(190), View(words).Gap(8)});
}

// The names looked up here are those given in Cell, PlainDay and LastDayOfWeek; rename one there
// and it must change here too. The children have to exist when this runs, as the results for Day,
// Amount and Prize are used at once.
void WireCell(Node& node) {
    auto& cell = node.Add<AttendanceComponent>();
    cell.MainImage = node.Require<Graphic>();
    cell.days = node.FindInTree("Day")->Require<Graphic>();
    cell.count = node.FindInTree("Amount")->Require<Graphic>();
    cell.BoxImage = node.FindInTree("Prize")->Require<Graphic>();
    cell.CheckedImage = node.FindInTree("Tick");
    cell.effect = node.FindInTree("Highlight");
}

View Cell(AttendancePresenter& calendar, int day, const std::string& sprite, Vec2 size, View reward) {
    // The inner lambda copies size, because it may run after Cell has returned and its parameters
    // are gone. The glints hang on a point of size 0 and are told the cell's real size.
    const View highlight = Stack({
        Shaped("Ring", Palette::Gold, {.radius = 16, .thickness = 8}).Fill(-3),
        View("Glints").Size(0).Do([=](Node& node) { AddGlints(node, size); }),
    });
    const View tick = Popping(Disc(Palette::Health, 52).Holding({Icon("check", 32, Palette::Ink)}));
    // Highlight and Tick both start hidden, so a new cell looks neither current nor collected
    // until its state is set. Binding with the name "Prize" picks the picture inside the reward,
    // not the row that holds it.
    return Picture("Sprites/attendance/" + sprite)
        .Named("Day" + std::to_string(day))
        .Size(size.x, size.y)
        .Holding({Heading().Named("Day").TextSize(SmallestText).At(Anchor::Top, 0, -4).Bind(calendar._days),
                  reward.Fill({8, 6, 8, 38}).Align(Anchor::Center).Bind(calendar._daysImages, "Prize"),
                  View(highlight).Named("Highlight").Hidden(),
                  Stack({tick}).Named("Tick").Size(52).At(Anchor::BottomRight, -2, 2).Hidden()})
        .Do(WireCell)
        .Bind(calendar._dayObjects);
}

View PlainDay(AttendancePresenter& calendar, int day) {
    const View reward = Stack().Gap(2).Row(
        {Picture(58, 58).Named("Prize"), Heading().Named("Amount").TextSize(28).HugWidth().Bind(calendar._count)});
    return Cell(calendar, day, "day", CellSize, reward);
}

// The amount is bound to the caller's description and not to _count, so _count skips this day.
// With seven days to a week, the seventh cell to bind to _count is day 8, although day 7 does bind
// to _days and _dayObjects.
View LastDayOfWeek(AttendancePresenter& calendar, int day, Ref<Label>& description) {
    const View reward = Stack().Gap(6).Pad(6, 0).Row(
        {Picture(84, 84).Named("Prize"), Heading().Named("Amount").TextSize(30).Tall().Shortened().Bind(description)});
    return Cell(calendar, day, "week", {2 * CellSize.x + CellGap, CellSize.y}, reward);
}

View Week(AttendancePresenter& calendar, int firstDay, Ref<Label>& description) {
    // For the second week, with seven days, firstDay is 8 and lastDay 14. The first row holds 8 to
    // 11; the second starts at 12, takes 14 - 12 = 2 plain days, and ends with the wide day 14.
    const int lastDay = firstDay + AttendancePresenter::DaysPerWeek - 1;
    const auto days = [&](int from, int count) {
        return Row(Times(count, [&](int offset) { return PlainDay(calendar, from + offset); }))
            .Gap(CellGap)
            .Align(Anchor::Left);
    };
    const int secondRow = firstDay + DaysInFirstRow;
    return Column({days(firstDay, DaysInFirstRow),
                   days(secondRow, lastDay - secondRow).Holding({LastDayOfWeek(calendar, lastDay, description)})})
        .Gap(CellGap);
}

} // namespace

void BuildAttendancePopup(Node& root) {
    auto& calendar = root.Add<AttendancePresenter>();
    GivePictures(calendar);
    // Entries in braces are evaluated from left to right, so the cells of the first week are
    // described before those of the second. Swapping the two would upset the order of the days.
    Popup({},
          {
              Today(calendar),
              Column({Week(calendar, 1, calendar._7dayDescription),
                      Week(calendar, 1 + AttendancePresenter::DaysPerWeek, calendar._14dayDescription)})
                  .Gap(CellGap),
              Note().Bind(calendar._infoText),
              MainButton({}).Named("AttendanceClose").Bind(calendar._close).Bind(calendar._buttonText),
          })
        .Bind(calendar._title, "Title")
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
