// Buttons and the other things that take touches.

#include "art/ui/Behaviours.h"
#include "art/ui/Shapes.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/DropDown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Tessaro::Art::Kit {
namespace {

constexpr float ButtonHeight = 96;
constexpr float MainButtonHeight = 120;
constexpr float ButtonPadding = 22;
constexpr float KnobLip = 9;

// Expects a Control and a UiShape on the node, and children named "Face" and "Veil". The face's
// resting height is read once, here, so a press always returns to it and repeated presses cannot
// add up; moving the face later would be undone by the next press.
void SinkWhenPressed(Node& node) {
    Control& control = node.Require<Control>();
    UiRect& face = UiRect::Of(*node.Find("Face"));
    Node& veil = *node.Find("Veil");
    control.PressedChanged.Subscribe(node, [&node, &face, rest = face.Offset().y](bool pressed) {
        node.Require<UiShape>().SetSink(pressed ? 1 : 0);
        face.SetY(pressed ? rest - Lip : rest);
    });
    control.InteractableChanged.Subscribe(node, [&veil](bool interactable) { veil.SetActive(!interactable); });
}

/// A slab with a lip, on which a row of content sinks while the `Widget` is pressed.
template <class Widget>
View Pressable(Color fill, Views content, float padding) {
    return Shaped("Button", fill, SlabStyle(Lip))
        .Height(ButtonHeight)
        .Holding({Stack().Named("Face").Fill({0, Lip, 0, 0}).Row(std::move(content)).Gap(12).Pad(padding, 0),
                  Shaped("Veil", Palette::Panel.WithAlpha(0.62f), {.slant = Slant}).Fill(InkBorder - 1).Hidden()})
        .Do([](Node& node) {
            // The widget has to be there first, since SinkWhenPressed requires a Control on the
            // node.
            node.Add<Widget>();
            SinkWhenPressed(node);
        });
}

View Caption(Words words, Color fill, float size) {
    return Heading(std::move(words), InkFor(fill)).Named("Caption").TextSize(size).Tall(InkBorder);
}

// Alone, the caption fills the button. Beside an icon it hugs its text, so that the two stay
// together. The icon is a little larger than the text: 48 for a size of 40.
View CaptionButton(Words caption, Color fill, const std::string& icon, float size) {
    if (icon.empty()) return SlabButton(fill, {Caption(std::move(caption), fill, size)});
    return SlabButton(fill,
                      {Icon(icon, size * 1.2f, InkFor(fill)), Caption(std::move(caption), fill, size).HugWidth()});
}

/// The two states of a toggle, of which it shows one.
View ToggleOf(std::string name, View on, View off) {
    // Off is the state shown at first. Both views are renamed here, because the Toggle is given
    // its marks by those names.
    return View(std::move(name)).Holding({off.Named("Off"), on.Named("On").Hidden()}).Do([](Node& node) {
        Toggle& toggle = node.Add<Toggle>();
        toggle.onMark = node.Find("On");
        toggle.offMark = node.Find("Off");
    });
}

// The icon goes to the side that the knob leaves free, and is shifted 24 inward from that edge: to
// the right when the knob is at the right, otherwise to the left.
View SwitchState(Color track, Vec2 knobSide, const std::string& icon) {
    const Vec2 iconSide{1 - knobSide.x, 0.5f};
    return Slab(track).Height(56).Holding({
        Icon(icon, 30, InkFor(track).WithAlpha(0.75f)).At(iconSide, knobSide == Anchor::Right ? 24 : -24),
        Shaped("Knob", Palette::Paper, SlabStyle(KnobLip)).Size(66, 68).At(knobSide),
    });
}

} // namespace

View SlabButton(Color fill, Views content) {
    return Pressable<Button>(fill, std::move(content), ButtonPadding);
}

// The later Height replaces the ButtonHeight that Pressable has set.
View MainButton(Words caption, const std::string& icon) {
    return CaptionButton(std::move(caption), Palette::Gold, icon, 62).Height(MainButtonHeight);
}

View SecondaryButton(Words caption, Color fill, const std::string& icon) {
    return CaptionButton(std::move(caption), fill, icon, 40);
}

View PriceButton(Words caption, Currency currency, Words price, Color fill) {
    constexpr float TextSize = 40;
    // The usual gold icon gives way to a sprite of its own where the button is gold too.
    const bool isGoldOnGold = currency == Currency::Gold && fill == Palette::Gold;
    const View icon = isGoldOnGold ? Picture("Sprites/coinOnGold").Named("Icon").Size(56) : CurrencyIcon(currency);
    Views content{icon, Caption(std::move(price), fill, TextSize).Named("Price").HugWidth()};
    // An empty caption adds no view at all, so the row has no stray gap before the icon.
    if (!caption.text.empty()) content.insert(content.begin(), Caption(std::move(caption), fill, TextSize).HugWidth());
    return SlabButton(fill, std::move(content)).Subject("Price");
}

View IconButton(const std::string& icon, Color fill) {
    return Pressable<Button>(fill, {Icon(icon, 44, InkFor(fill))}, 0).Size(TouchSize + 10, TouchSize);
}

View BackButton() {
    return IconButton("back").Named("Back");
}

View CloseButton() {
    return IconButton("close").Named("Close");
}

// The tween lives in the handler, so a new press or release can stop the one under way before
// starting its own; otherwise both would drive the scale. Real time keeps the response going while
// game time is paused.
View Tappable(View view) {
    constexpr float PressedScale = 0.95f;
    constexpr float Seconds = 0.08f;
    return view.Do([](Node& node) {
        node.Add<Button>().PressedChanged.Subscribe(node, [&node, motion = Tween()](bool pressed) mutable {
            motion.Stop();
            motion = ScaleTo(node, pressed ? PressedScale : 1, Seconds).InRealTime();
        });
    });
}

// The captions become "Tab0", "Tab1" and so on. TabBar subscribes to the children it finds when it
// is created, so it is added only once the row holds them. It also relies on each tab having a
// Button, a UiShape and a Label, which SecondaryButton provides.
View Tabs(const std::vector<Words>& captions) {
    const auto tab = [&](int index) {
        return SecondaryButton(captions[index]).Named("Tab" + std::to_string(index)).TextSize(34).Height(TouchSize);
    };
    return Row(Times(int(captions.size()), tab)).Named("Tabs").Gap(0).Do([](Node& node) { node.Add<TabBar>(); });
}

View Switch() {
    return ToggleOf("Switch", SwitchState(Palette::Health, Anchor::Right, "check"),
                    SwitchState(Raised, Anchor::Left, "close"))
        .Size(136, TouchSize);
}

// Both states use a box of the same size, so ticking does not shift the outline.
View CheckBox() {
    constexpr Vec2 Box{62, 56};
    return ToggleOf("CheckBox", Slab(Palette::Health).Size(Box.x, Box.y).Holding({Icon("check", 36, Palette::Ink)}),
                    Slab(Palette::Paper).Size(Box.x, Box.y))
        .Size(TouchSize);
}

View SliderBar(float min, float max) {
    // The handle's lane is inset by half of this, 26, at either end, so the handle does not stick
    // out of the bar when it is centred on the minimum or maximum.
    constexpr float HandleWidth = 52;
    return View("Slider")
        .Height(TouchSize)
        .Holding({
            Slab(Raised).Height(30).Holding(
                {Stack({Block(Palette::Cool).Named("Fill")}).Fill({7, InkBorder, 7, InkBorder})}),
            Stack({Shaped("Handle", Palette::Paper, SlabStyle(KnobLip)).Size(HandleWidth, 64)}).Wide(HandleWidth / 2),
        })
        .Do([=](Node& node) {
            Slider& slider = node.Add<Slider>(min, max);
            // Fill and Handle sit inside further stacks and are not direct children, hence the
            // search through the whole tree.
            slider.fill = UiRect::Of(*node.FindInTree("Fill"));
            slider.handle = UiRect::Of(*node.FindInTree("Handle"));
        });
}

View TextField(Words placeholder) {
    constexpr float Padding = 32;
    return Slab(Palette::Paper)
        .Named("Field")
        .Height(TouchSize + InkBorder)
        .Holding(
            {Body({}, Palette::Ink).Named("Typed").TextSize(34).TextLeft().Wide(Padding),
             Body(std::move(placeholder), Palette::Slate.Scaled(0.8f)).Named("Placeholder").TextLeft().Wide(Padding)})
        .Do([](Node& node) {
            // Connects the field to its two overlapping texts: one for what is typed, which starts
            // out empty, and one for the hint.
            InputField& field = node.Add<InputField>();
            field.label = node.Find("Typed")->Require<Label>();
            field.placeholder = node.Find("Placeholder");
        });
}

View Choice(const std::vector<Words>& options) {
    return Pressable<DropDown>(Palette::Paper,
                               {Body({}, Palette::Ink).Named("Caption").TextLeft(), Icon("down", 32, Palette::Ink)},
                               ButtonPadding + 6)
        .Named("Choice")
        .Height(TouchSize)
        .Do([options](Node& node) {
            // Pressable has already added the DropDown in its own Do step, so it is required here
            // and not added again.
            DropDown& choice = node.Require<DropDown>();
            // The caption is the only Label under the button at this point; another one placed
            // before it would be picked instead.
            choice.caption = node.GetInTree<Label>();
            choice.rowTemplate = SlabButton(Raised, {Body().TextLeft()}).Named("Option").AsTemplate();
            // Options are resolved to plain text once, while the view is built, so a later change
            // of language does not reach them.
            for (const Words& option : options)
                choice.AddOption(option.Resolve());
        });
}

// The name lies between the icon and the control, set to the left, and `control` is moved into the
// row as its last child.
View SettingRow(const std::string& icon, Words name, View control) {
    return Slab().Height(100).Row(
        {Icon(icon, 40, Palette::Cool), Body(std::move(name)).TextLeft().Tall(Lip), std::move(control)});
}

} // namespace Tessaro::Art::Kit
