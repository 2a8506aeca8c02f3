#include "UiTest.h"
#include "platform/core/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/UiShape.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

class ControlsTest : public Testing::UiTest {
protected:
    ControlsTest() {
        button.GetNode().AddChild("Face").Add<UiShape>();
        button.Clicked.Subscribe(root, [this] { ++clicks; });
    }

    bool TapClicks() {
        const int before = clicks;
        Tap(OnButton);
        return clicks > before;
    }

    static constexpr Vec2 OnButton{200, 150};
    Node& panel = root.AddChild("Panel");
    Button& button = Box(panel, {100, 100}, {200, 100}, "Ok").Add<Button>();
    int clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenTheFingerIsLiftedOnIt) {
    Use<Clock>().SetTimeScale(0);
    Press(OnButton);
    EXPECT_TRUE(button.IsPressed());
    Slide({300, 0}, 0.1);
    EXPECT_FALSE(button.IsPressed());
    Lift();

    Drag({500, 150}, {-300, 0}, 0.1);
    Press(OnButton);
    Send(BackgroundEvent{true});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);

    Press(OnButton);
    Press(OnButton, 1);
    Slide({40, 0}, 0.1);
    Lift();
    Lift(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, WhatStopsAButtonFromBeingClicked) {
    button.SetInteractable(false);
    EXPECT_FALSE(TapClicks());
    button.SetInteractable(true);

    UiGroup& group = panel.Add<UiGroup>();
    group.interactable = false;
    EXPECT_FALSE(TapClicks());
    group.interactable = true;

    Press(OnButton);
    Node& dimmer = panel.AddChild("Dimmer");
    dimmer.Add<UiShape>();
    Lift();
    EXPECT_EQ(clicks, 0) << "covered while it was held";
    EXPECT_TRUE(ReachableControls().empty());

    dimmer.Add<UiGroup>().blocksTouches = false;
    EXPECT_TRUE(TapClicks());
}

TEST_F(ControlsTest, HitsComeTopmostFirstBySortOrderThenByTreeOrder) {
    Node& popUp = root.AddChild("PopUp");
    popUp.SetSiblingIndex(0);
    popUp.Add<Canvas>(1);
    Node& cover = Box(popUp, {0, 0}, {400, 400}, "Ok");
    cover.Add<UiShape>();
    root.AddChild("Caption").Add<Label>("Labels let touches through");

    EXPECT_THAT(ui.HitAll(OnButton), ElementsAre(&cover, &button.GetNode().Child(0), &button.GetNode()));
    EXPECT_EQ(FindVisible("Ok")->node, &cover);
    EXPECT_EQ(FindVisible("Panel/Ok")->bounds.Center(), OnButton);
    panel.SetActive(false);
    EXPECT_FALSE(FindVisible("Panel/Ok"));
}

/// Takes drags, and draws nothing.
struct DragPad final : Component, DragHandler {};

TEST_F(ControlsTest, WhatATouchLandsOnAndHowFarAMarginReaches) {
    button.touchMargin = 20;
    Node& pad = Box(root, {400, 0}, {100, 100}, "Pad");
    pad.Add<DragPad>();
    Box(root, {400, 200}, {100, 100}, "Caption").Add<Label>("Labels let touches through");
    Node& window = Box(root, {0, 400}, {100, 100}, "Window");
    window.Add<UiClip>();
    Node& clipped = Box(window, {0, 0}, {200, 100}, "Clipped");
    clipped.Add<UiShape>();
    Node& veil = Box(root, {600, 0}, {100, 100}, "Veil");
    veil.Add<UiGroup>().blocksTouches = false;
    Box(veil, {0, 0}, {100, 100}, "Shade").Add<UiShape>();

    const struct {
        Vec2 point;
        Node* hit;
    } cases[] = {
        {{310, 150}, &button.GetNode()}, {{330, 150}, nullptr}, {{450, 50}, &pad},    {{450, 250}, nullptr},
        {{50, 450}, &clipped},           {{150, 450}, nullptr}, {{650, 50}, nullptr},
    };
    for (const auto& [point, hit] : cases)
        EXPECT_EQ(ui.Hit(point), hit) << point.x << ", " << point.y;
}

TEST_F(ControlsTest, AButtonMayBeDestroyedByItsClickOrUnderTheFinger) {
    Node& other = Box(root, {400, 400}, {100, 100});
    other.Add<Button>().Clicked.Subscribe(root, [this] { ++clicks; });
    button.Clicked.Subscribe(root, [this] { root.DestroyChildren(); });

    Press({450, 450}, 1);
    Tap(OnButton);
    Slide({30, 0}, 0.1, 1);
    Lift(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ToggleAndSliderFollowTheFinger) {
    Toggle& toggle = Box(root, {0, 300}, {100, 100}).Add<Toggle>();
    toggle.onMark = toggle.GetNode().AddChild("Tick");
    RunFrames();
    EXPECT_FALSE(toggle.onMark->IsActive());
    Tap({50, 350});
    EXPECT_TRUE(toggle.IsOn() && toggle.onMark->IsActive());

    Slider& slider = Box(root, {100, 500}, {400, 80}).Add<Slider>(1.0f, 3.0f);
    slider.handle = slider.GetNode().AddChild("Handle").Add<UiRect>();
    Tap({200, 540});
    EXPECT_FLOAT_EQ(slider.Value(), 1.5f);
    EXPECT_FLOAT_EQ(slider.handle->ScreenPosition().x, 200);
    Drag({200, 540}, {500, 200}, 0.2);
    EXPECT_EQ(slider.Value(), 3);
}

TEST_F(ControlsTest, AFieldTakesTextOnlyWhileItHasTheKeyboard) {
    InputField& field = Box(root, {100, 500}, {400, 80}).Add<InputField>();
    field.label = field.GetNode().AddChild("Text").Add<Label>("", TextStyle{.align = TextAlign::Left});
    std::string latest;
    field.Changed.Subscribe(root, [&](const std::string& text) { latest = text; });

    Send(TextEvent{"lost"});
    Tap({450, 540});
    Send(TextEvent{"<b>ㅎㅏㄴ"});
    Tap({101, 540});
    Send(TextEvent{"A"});
    EXPECT_EQ(latest, "A<b>한");
    EXPECT_EQ(field.label->ShownText(), latest);

    Strike(Key::Back);
    EXPECT_FALSE(input.IsTyping());
    EXPECT_FALSE(input.TakeBack()) << "that press closed the keyboard";

    Tap({450, 540});
    EXPECT_TRUE(TapClicks());
    EXPECT_FALSE(field.HasFocus());
}

TEST_F(ControlsTest, ADropDownOpensOverEverythingAndClosesOnAChoiceOrOutside) {
    DropDown& choice = Box(root, {100, 900}, {300, 80}).Add<DropDown>();
    choice.caption = choice.GetNode().Add<Label>();
    choice.rowTemplate = Template("Row", [](Node& row) { row.Add<Button>(), row.Add<Label>(); });
    choice.SetOptions({"Road", "Track", "Trail"});

    Tap({200, 940});
    EXPECT_FALSE(TapClicks());
    EXPECT_FALSE(choice.IsOpen());

    Tap({200, 940});
    Tap({200, 780});
    EXPECT_EQ(choice.caption->Text(), "Track");
    EXPECT_FALSE(choice.IsOpen());
}

} // namespace
