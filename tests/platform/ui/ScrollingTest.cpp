/*
 * Drives scroll views, pages and a recycling list with simulated drags, taps and wheel notches,
 * and checks where they come to rest. Everything sits in `window`, which shows x 100 to 500 and y
 * 200 to 800. MakeView fills it with content 3000 high that is one large button, so `clicks` tells
 * which touches counted as taps. Positions grow as the content moves up, and RunFor gives motion
 * time to settle.
 */
#include "UiTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageScroller.h"
#include "platform/ui/RecyclingList.h"

using namespace Platform;
using testing::ElementsAre;
using Testing::Spans;

namespace {

class ScrollingTest : public Testing::UiTest {
protected:
    ScrollView& MakeView() {
        ScrollView& view = window.Add<ScrollView>();
        view.Content().SetHeight(3000);
        view.Content().GetNode().Add<Button>().Clicked.Subscribe(root, [this] { ++clicks; });
        return view;
    }

    Node& window = Box(root, {100, 200}, {400, 600});
    int clicks = 0;
};

struct Rows : Component, ListSource {
    int CellCount() const override { return count; }
    float CellSize(int) const override { return 100; }
    Node& CellAt(RecyclingList& list, int index) override {
        // Cells are reused, so the name has to be set each time for it to match the index.
        Node& cell = list.TakeCell(row);
        cell.SetName(std::to_string(index));
        return cell;
    }

    int count = 1000;
    Template row{"Row", [](Node&) {}};
};

TEST_F(ScrollingTest, AFlingCoastsOnAndOnlyATapOnRestingContentClicks) {
    ScrollView& view = MakeView();
    Drag({300, 300}, {0, 300}, 0.2);
    RunFor(0.2);
    EXPECT_GT(view.Position(), 450);

    // This touch stops the coasting content and must not click. It has to come before the last
    // tap, which needs content at rest.
    Tap({300, 300});
    EXPECT_EQ(view.Velocity(), Vec2(0));
    // The content reaches above y = 800 by now, but the window clips it there.
    Tap({300, 900});
    EXPECT_EQ(clicks, 0) << "a drag, a catch and a tap on the clipped part";
    Tap({300, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollingTest, TheEndsGiveAndSpringBack) {
    ScrollView& view = MakeView();
    Drag({300, 700}, {0, -300}, 0.3);
    // The content follows the finger past the end, but by less than its 300.
    EXPECT_THAT(view.Position(), testing::AllOf(testing::Lt(-30), testing::Gt(-200)));
    RunFor(1);
    EXPECT_NEAR(view.Position(), 0, 0.01);

    view.SetPosition(2300);
    Drag({300, 300}, {0, 300}, 0.1);
    RunFor(1.5);
    // The furthest position is 3000 - 600 = 2400, where the bottom of the content meets the bottom
    // of the window at 200.
    EXPECT_THAT(view.Content().ScreenBounds(), Spans(100, 200, 500, 3200));
}

TEST_F(ScrollingTest, PagesSnapAndLeaveVerticalDragsToTheViewAroundThem) {
    ScrollView& outer = MakeView();
    // At 2400 up the content, the pages exactly fill the window while the outer view is at 0.
    PageScroller& pages = Box(outer.Content().GetNode(), {0, 2400}, {400, 600}).Add<PageScroller>();
    std::vector<int> announced;
    pages.PageChanged.Subscribe(root, [&](int page) { announced.push_back(page); });
    pages.NextPage();
    for (int i = 0; i < 3; ++i)
        pages.Content().GetNode().AddChild("Page");
    RunFrames();

    // A slow pull of 100 is under half a page of 400 and falls back; the same pull in 0.1 seconds
    // turns the page. A slow 260 is past half, and the last flick has no further page to reach.
    for (const auto& [movement, seconds] : {std::pair{-100, 1.0}, {-100, 0.1}, {-260, 2.0}, {-200, 0.1}}) {
        Drag({450, 500}, {movement, 0}, seconds);
        RunFor(0.5);
    }
    EXPECT_THAT(announced, ElementsAre(0, 0, 1, 2, 2));
    EXPECT_THAT(BoundsOf(pages.Content().GetNode().Child(2)), Spans(100, 200, 500, 800));

    pages.Content().GetNode().Child(2).Destroy();
    Drag({450, 500}, {10, 100}, 1);
    // Two pages remain, so the last one starts at 400.
    EXPECT_NEAR(pages.Position(), 400, 0.01);
    EXPECT_GT(outer.Position(), 50);

    outer.SetPosition(0);
    Send(WheelEvent{-1});
    Send(WheelEvent{-1});
    RunFor(0.3);
    // Each notch is worth 140, and the second adds to the first although that is still gliding.
    EXPECT_NEAR(outer.Position(), 280, 0.01) << "the wheel too, and quick notches add up";
}

TEST_F(ScrollingTest, AListHoldsOnlyTheCellsInViewAndSurvivesShrinking) {
    RecyclingList& list = window.Add<RecyclingList>();
    Rows& rows = window.Add<Rows>();
    list.SetSource(rows);
    RunFrames();
    EXPECT_EQ(list.LastVisible(), 5);

    list.GlideTo(500, 0.5f, 0.3f);
    RunFor(0.4);
    EXPECT_EQ(list.FirstVisible(), 497);
    EXPECT_EQ(list.VisibleCell(500)->Name(), "500");
    EXPECT_THAT(BoundsOf(*list.VisibleCell(500)), Spans(100, 450, 500, 550));
    // The window shows 49750 to 50350 of the list, which touches cells 497 to 503: seven in all.
    EXPECT_EQ(list.Content().GetNode().ChildCount(), 7);

    rows.count = 8;
    list.Reload();
    // Eight cells are 800 high, so the position is held to 800 - 600 = 200.
    EXPECT_EQ(list.FirstVisible(), 2);
    rows.count = 0;
    list.Reload();
    list.JumpTo(3);
    EXPECT_EQ(list.LastVisible(), -1);
}

} // namespace
