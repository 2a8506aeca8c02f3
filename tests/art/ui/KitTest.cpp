/*
 * Tests the interface kit on a simulated screen, through what a player could see and touch. The
 * fixture puts views on a canvas under one root and runs frames, after which tests look nodes up
 * by name, compare their bounds, or press and tap them. Later tests cover a pooled message that is
 * used again and a gallery of the kit, which is checked in two languages and three window sizes.
 */
#include "art/ui/Kit.h"

#include "art/ui/Behaviours.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "platform/core/Pool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/common/KitGallery.h"
#include "scenes/common/MessagePopups.h"
#include "support/ScreenTest.h"

namespace Tessaro::Art::Kit {
namespace {

class KitTest : public Testing::ScreenTest {
protected:
    void Show(Views views) {
        CanvasOf(Order::Screens, std::move(views)).AddTo(root);
        // Lets the layout settle, so bounds read after Show are final.
        RunFrames();
    }

    // A name that is not visible throws here, which fails the test instead of comparing an empty
    // rectangle.
    static Rect BoundsOf(std::string_view name) { return FindVisible(name).value().bounds; }

    Node& root = Node::Create("Scene");
};

TEST_F(KitTest, APageSharesOutItsRoomInsideTheMargins) {
    Show({Page({
        Slab().Named("Top"),
        Panel().Named("Middle"),
        Row({SecondaryButton("cancel").Named("Narrow"), MainButton("ok").Named("Broad").Grow(2)}),
    })});

    // The y axis points up, so the first view ends at 1334 - Margin. A slab that is given no
    // height gets TouchSize.
    EXPECT_EQ(BoundsOf("Top"), (Rect{{Margin, 1334 - Margin - TouchSize}, {750 - Margin, 1334 - Margin}}));
    EXPECT_NEAR(BoundsOf("Broad").min.y, Margin, 0.1f);
    // Grow(2) stands against a share of 1, so a row with 300 to give away would split it into 100
    // and 200.
    EXPECT_NEAR(BoundsOf("Broad").Width(), 2 * BoundsOf("Narrow").Width(), 0.1f);
    EXPECT_NEAR(BoundsOf("Middle").min.y, BoundsOf("Broad").max.y + Spacing, 0.1f);
    EXPECT_NEAR(BoundsOf("Middle").max.y, BoundsOf("Top").min.y - Spacing, 0.1f);
}

TEST_F(KitTest, BindingFindsTheSubjectOrTheNamedPart) {
    Ref<Label> price, caption, value;
    Ref<Graphic> fill;
    Ref<Button> button;
    // Without a name, Bind takes the view's main part of that type, here the label with the price.
    // With a name it takes the part so called.
    Show({PriceButton("ok", Currency::Gold, Raw("5")).Bind(price).Bind(caption, "Caption").Bind(button),
          StatBar("bolt", "cancel", Palette::Cool, 0.25f, Raw("7")).Bind(fill).Bind(value)});

    EXPECT_EQ(price->Text(), "5");
    EXPECT_EQ(caption->Text(), "OK");
    EXPECT_TRUE(button);
    EXPECT_EQ(fill->FillAmount(), 0.25f);
    EXPECT_EQ(value->Text(), "7");
    // A plain text holds no button, and that must be an error, not an empty reference found later.
    EXPECT_THROW(Body().Bind(button).AddTo(root), std::exception);
}

TEST_F(KitTest, AButtonSinksUnderTheFingerAndIsVeiledWhileOff) {
    int clicks = 0;
    Ref<Button> button;
    Show({MainButton("ok").Bind(button).OnClick(root, [&] { ++clicks; })});
    // Taken before the press, as the caption moves with the button.
    const Vec2 rest = PlaceOf("Caption");

    Press(rest);
    EXPECT_NEAR(PlaceOf("Caption").y, rest.y - Lip, 0.1f);
    Lift();
    EXPECT_EQ(PlaceOf("Caption"), rest);

    button->SetInteractable(false);
    Tap(rest);
    EXPECT_TRUE(FindVisible("Veil"));
    // The 1 comes from the press and lift above, so the tap on the disabled button must have added
    // nothing.
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, AListSaysWhenItIsEmpty) {
    Ref<Node> rows;
    Show({List(EmptyState("galleryEmpty")).Bind(rows, "Content")});
    EXPECT_TRUE(FindVisible("Empty"));

    // Rows go into the bound "Content" node, and the list notices them by itself in the next
    // frame.
    Node& row = Slab().AddTo(*rows);
    RunFrames();
    EXPECT_FALSE(FindVisible("Empty"));

    row.Destroy();
    RunFrames();
    EXPECT_TRUE(FindVisible("Empty"));
}

TEST_F(KitTest, APooledMessageComesBackWholeAndShowsItsRibbonOnlyWithATitle) {
    Scenes::RegisterMessagePopups();
    // Require needs the template to be registered, so the line above has to come first.
    Use<Pools>().Get("BasicUiPool").Offer(Use<Templates>().Require(Scenes::BasicPopupPath));
    int confirmed = 0;

    // The empty title stands between two others, so the same message has to hide its ribbon and
    // then bring it back.
    for (const std::string title : {"Title", "", "Again"}) {
        BasicPopupComponent::GetInstance().OpenPopupRawString(root, title, "Body", "Yes", std::nullopt,
                                                              [&] { ++confirmed; }, {});
        // Gives the message time to open before the tap. The later wait lets it close.
        RunFor(0.5);
        EXPECT_EQ(FindVisible("Ribbon").has_value(), !title.empty());
        TapOn("Confirm");
        RunFor(0.5);
        EXPECT_FALSE(FindVisible("Frame"));
    }
    // One confirmation for each round. Callbacks left over from earlier rounds would bring the
    // count to 1 + 2 + 3 = 6.
    EXPECT_EQ(confirmed, 3);
}

class GalleryTest : public KitTest, public testing::WithParamInterface<const char*> {};

TEST_P(GalleryTest, EveryWordOfTheKitFitsEveryWindow) {
    // The language has to be chosen before the gallery is built from its texts.
    CreateAssetManager(GetParam());
    Instantiate(Template("Gallery", Scenes::BuildKitGallery));

    for (const glm::ivec2 size : {glm::ivec2{750, 1334}, {1080, 2400}, {768, 1024}}) {
        screen.Resize(size.x, size.y);
        RunFrames();
        // Close must follow Open. Ending on the first tab with nothing open lets the next window
        // size begin from the same state.
        for (const char* step : {"Tab1", "Tab2", "Tab0", "Open", "Close"}) {
            SCOPED_TRACE(testing::Message() << step << " at " << size.x);
            TapOn(step);
            RunFor(0.4);
            for (const VisibleText& text : VisibleTexts())
                EXPECT_TRUE(!text.overflows && text.fontSize >= SmallestText) << text.text;
            for (const VisibleNode& control : ReachableControls())
                EXPECT_GE(UiRect::Of(*control.node).Height(), TouchSize) << control.node->Path();
        }
    }
}

// Runs the whole gallery once for each language, as word lengths and fonts differ between them.
INSTANTIATE_TEST_SUITE_P(Languages, GalleryTest, testing::Values("en", "ko"));

} // namespace
} // namespace Tessaro::Art::Kit
