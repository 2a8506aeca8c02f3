/*
 * Drives three presenters of the ride's display with fixed inputs and checks the geometry they
 * produce: digit widths, places along the distance bar and the corners of the health bar. The
 * nodes are built in code under one shared canvas, and each test binds by hand the parts that its
 * presenter needs.
 */
#include "art/ui/Kit.h"
#include "ingame/hud/DigitWriter.h"
#include "ingame/hud/DistancePresenter.h"
#include "ingame/hud/HealthGaugePresenter.h"
#include "platform/ui/Image.h"
#include "support/ScreenTest.h"

namespace Tessaro {
namespace {

using namespace Art::Kit;
using testing::ElementsAre;

class HudGauges : public Testing::ScreenTest {
protected:
    Node& canvas = Instantiate(CanvasOf(0, {}).AsTemplate());
};

TEST_F(HudGauges, DigitsTakeTheirOwnWidths) {
    struct Case {
        int number;
        bool removeZero;
        std::vector<float> widths;
    };
    // Place 0 is the ones digit, so 1234 gives the widths of 4, 3, 2 and 1 in that order. With
    // removeZero unused places shrink to width 0, a negative number shows a single zero, and
    // 910'004 keeps just its lowest four digits.
    const std::vector<Case> cases{{1234, true, {42, 37, 37, 20}},
                                  {105, true, {39, 38, 20, 0}},
                                  {7, false, {39, 38, 38, 38}},
                                  {-5, true, {38, 0, 0, 0}},
                                  {910'004, true, {42, 38, 38, 38}}};
    Digits row;
    Row(Times(4, [&](int) { return Picture(1, 1).Bind(row); })).AddTo(canvas);
    DigitWriter writer(SpriteAtlas("Atlas/HudNumbers"));
    for (const auto& [number, removeZero, widths] : cases) {
        writer.SetSpriteNumbers(number, row, DigitWriter::Size::Medium, removeZero);
        for (std::size_t place = 0; place < row.size(); ++place)
            EXPECT_EQ(row[place]->GetRect().Width(), widths[place]) << number << ", place " << place;
    }
}

TEST_F(HudGauges, TheDistanceBarPassesOneCheckPointAtATimeAndStopsAtItsEnd) {
    Node& node = Stack().Size(330, 20).AddTo(canvas);
    auto& bar = node.Add<DistancePresenter>();
    Block({}).Size(10).Bind(bar._progress).AddTo(node);
    Block({}).Size(10).Bind(bar._bike).AddTo(node);
    bar.checkPointMarker = Block({}).Named("Marker").AsTemplate();
    bar.headEffect = View("Head").AsTemplate();
    bar.passingEffect = View("Passing").AsTemplate();
    const auto placesOf = [&](std::string_view name) {
        std::vector<float> places;
        for (const Node* child : node.Children())
            if (child->Name() == name) places.push_back(std::round(child->LocalPosition().x));
        return places;
    };

    bar.SetDistance(500);
    EXPECT_EQ(bar._progress->Width(), 10) << "not measured yet";
    bar.SetCheckPoints({100}, 200);
    // The second call replaces the marker of the first. The bar's run is 300 of the 330 units, so
    // 1000 of 3000 lies 100 along it, and the marker's own shift of 12 makes 112.
    bar.SetCheckPoints({1000, 2000}, 3000);
    EXPECT_THAT(placesOf("Marker"), ElementsAre(112, 212));
    EXPECT_EQ(bar._progress->Width(), 0);

    // 2500 is beyond both check points, yet one call passes one of them; the second effect needs
    // another call.
    bar.SetDistance(2500);
    EXPECT_THAT(placesOf("Passing"), ElementsAre(112));
    bar.SetDistance(9000);
    EXPECT_THAT(placesOf("Passing"), ElementsAre(112, 212));
    EXPECT_EQ(bar._bike->Offset().x, 315);
    EXPECT_EQ(bar._progress->Width(), 300);
}

TEST_F(HudGauges, TheHealthBarClosesOntoItsSlantedLeftEdge) {
    const auto addGauge = [](Node& node) {
        auto& gauge = node.Add<HealthGaugePresenter>();
        gauge.bottomLeftLimit = -4;
        gauge.bottomRightLimit = -10;
        gauge._centerPosition = Curve::Constant(0.5f);
    };
    Node& node = Block({}).Size(200, 10).Do(addGauge).AddTo(canvas);
    auto& gauge = node.Require<HealthGaugePresenter>();

    gauge.SetHealth(1);
    EXPECT_FLOAT_EQ(gauge.Position, 95);
    EXPECT_NEAR(gauge.Angle, 135, 0.01);
    // At zero the right edge lies on the left one: the top corner moves by the full width of 200,
    // the bottom corner by 4 more because of bottomLeftLimit.
    gauge.SetHealth(0);
    EXPECT_FLOAT_EQ(node.Require<Graphic>().Warp().topRight.x, -200);
    EXPECT_FLOAT_EQ(node.Require<Graphic>().Warp().bottomRight.x, -204);
}

} // namespace
} // namespace Tessaro
