/*
 * Checks where layout puts rectangles, as screen bounds in the order left, bottom, right, top. The
 * first two tests resize the screen, so a unit is no longer a pixel there; the others keep the
 * plain canvas. Groups and fits are settled either by running frames or by calling RebuildLayout.
 */
#include "platform/ui/Layout.h"
#include "UiTest.h"
#include "platform/ui/Label.h"

using namespace Platform;
using Testing::Spans;

namespace {

using LayoutTest = Testing::UiTest;

TEST_F(LayoutTest, TheReferenceSizeFitsEveryScreenUnlessASideIsMatched) {
    screen.Resize(1080, 2400);
    EXPECT_NEAR(canvas.Size().x, 750, 0.01);
    screen.Resize(768, 1024);
    // The scale is 1024 / 1334 here, as fitting 750 across would leave only 1000 of height, which
    // is what matching the width gives below.
    EXPECT_NEAR(canvas.Size().y, 1334, 0.01);
    canvas.match = 0;
    EXPECT_NEAR(canvas.Size().y, 1000, 0.01);
}

TEST_F(LayoutTest, AnchorsMarginsSafeAreaAndNodePoseGiveTheScreenBounds) {
    screen.Resize(1500, 3000);
    screen.SetUnsafeEdges({.top = 100});
    UiRect& panel = UiRect::Of(root.AddChild("Panel")).Fill({10, 20, 30, 40});
    panel.inSafeArea = true;
    // A unit is 1500 / 750 = 2 pixels. The margins run left, bottom, right, top, so the top is
    // 3000 - 100 - 2 * 40 = 2820.
    EXPECT_THAT(panel.ScreenBounds(), Spans(20, 40, 1440, 2820));

    UiRect& badge = panel.GetNode().AddChild("Badge").Add<UiRect>().Place(Anchor::TopRight, {-10, -10}, {100, 50});
    // Moving the pivot leaves the bounds alone, but the turn and the screen position below then
    // act about the centre.
    badge.MovePivot(Anchor::Center);
    EXPECT_THAT(badge.ScreenBounds(), Spans(1220, 2700, 1420, 2800));

    badge.GetNode().SetLocalScale(2);
    badge.GetNode().SetLocalEuler({0, 0, 90});
    badge.SetScreenPosition({500, 600});
    // 100 by 50 units become 400 by 200 pixels, and the quarter turn swaps the sides around (500,
    // 600).
    EXPECT_THAT(badge.ScreenBounds(), Spans(400, 400, 600, 800));
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndClosesUpWhenAChildGoes) {
    Node& row = Box(root, {0, 0}, {500, 100});
    row.Add<LayoutGroup>(AlongX, 10.0f).padding = {.left = 20, .right = 20};
    Node& background = row.AddChild("Background");
    Node& icon = Box(row, {}, {60, 60});
    Node& text = Box(row, {}, {1, 100});
    UiRect::Of(text).grow = 1;
    RunFrames();
    EXPECT_THAT(BoundsOf(icon), Spans(20, 20, 80, 80));
    // The text takes what is left: 500 - 2 * 20 - 60 - 10 = 390.
    EXPECT_THAT(BoundsOf(text), Spans(90, 0, 480, 100));
    EXPECT_THAT(BoundsOf(background), Spans(0, 0, 500, 100));

    icon.SetActive(false);
    RunFrames();
    EXPECT_THAT(BoundsOf(text), Spans(20, 0, 480, 100));
}

TEST_F(LayoutTest, NestedFitsFollowWrappedTextAtOnce) {
    Node& column = Box(root, {0, 0}, {200, 0});
    column.Add<LayoutGroup>(AlongY, 10.0f, Fit::Height);
    Node& text = Box(column, {}, {});
    UiRect::Of(text).Stretch(AlongX);
    Label& label = text.Add<Label>("one", TextStyle{.size = 40, .lineSpacing = 1});
    text.Add<TextFit>(Fit::Height);
    Node& grid = Box(column, {}, {});
    grid.Add<GridLayout>(2, Vec2(50, 30), Vec2(10), Fit::Both);
    for (int i = 0; i < 3; ++i)
        Box(grid, {}, {});

    label.SetText("several longish words");
    // No frame runs between the new text and the checks, so this call alone has to settle the
    // nested sizes.
    RebuildLayout(column);
    // Three lines of 40 make 120. With the gap of 10 and two grid rows of 30 + 10 + 30, the column
    // is 200 high.
    EXPECT_THAT(BoundsOf(text), Spans(0, 80, 200, 200));
    EXPECT_THAT(BoundsOf(grid.Child(1)), Spans(105, 40, 155, 70));
    EXPECT_THAT(BoundsOf(grid.Child(2)), Spans(45, 0, 95, 30));
}

} // namespace
