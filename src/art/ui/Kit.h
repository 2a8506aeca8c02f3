// The words that every screen is laid out in. Each gives a View, in the game's look and at a sensible size:
//
//     Page({
//         Header("garageTitle", BackButton().Bind(garage._back), {CurrencyPill(Currency::Gold).Bind(garage._gold)}),
//         List(EmptyState("garageEmpty", "bicycle")).Bind(garage._bikes),
//         StatBar("speed", "speed", Palette::Hot).Bind(garage._speedBar).Bind(garage._speedValue),
//         Row({SecondaryButton("sell").OnClick(garage, &Garage::Sell), MainButton("ride").Grow(2).Bind(garage._ride)}),
//     }).BuildOn(root);
//
// Lengths are canvas units. The kit holds looks only: what a control does, and its sound, is up to whoever binds it.
#pragma once

#include "art/Palette.h"
#include "art/ui/Metrics.h"
#include "art/ui/View.h"
#include "platform/render/Sprite.h"

namespace Tessaro::Art::Kit {

/// What a text says: the key of a string, Raw letters, or nothing yet.
struct Words {
    Words() = default;
    Words(const char* stringKey) : text(stringKey), isKey(true) {}
    Words(std::string stringKey) : text(std::move(stringKey)), isKey(true) {}

    /// In the player's language; this works before there is an asset manager, too.
    std::string Resolve() const;

    std::string text;
    bool isKey = false;
};

Words Raw(std::string letters);

/// A step between Palette::Panel and the text on it: wells, tracks and rows inside a panel.
inline constexpr Color Raised = Color::Hex(0x394070);

enum class Currency { Gold, Crank };

// Arrangement. Rows, columns and grids fill their width and hug their height.

View Row(Views children);
View Column(Views children);
View Grid(int columns, Vec2 cellSize, Views children, float gap = Spacing);
/// Invisible; its children lie on top of each other. It fills.
View Stack(Views children = {});
/// Takes up the room that is left in a row or column, or just so much.
View Space();
View Space(float length);
/// The views that `make` gives for 0 to `count` - 1.
Views Times(int count, const std::function<View(int)>& make);

// Screens.

/// A canvas of its own, at one of the Order values. Everything that is shown needs one above it.
View CanvasOf(int order, Views children);
/// A column inside the safe area and the margins, from the top down, with nothing behind it.
View SafeColumn(Views children);
/// A whole screen: a SafeColumn over the Backdrop.
View Page(Views children);
/// The back button, the title ("Title") and whatever stands at the right.
View Header(Words title, View back, Views trailing = {});
/// Deep blue with faint speed stripes; it stops touches.
View Backdrop();
/// Darkens what lies behind and stops touches.
View Dimmer(float alpha = 0.78f);
/// A panel ("Frame") with a column of `children`, over a "Dimmer". Its Animator springs it in on each activation and
/// on "Show", and takes it away on "Hide". The ribbon with the "Title" shows while that has a text; `corner` is for a
/// CloseButton.
View Popup(Words title, Views children, std::optional<View> corner = {});

// Surfaces. They fill; give them content with Row, Column or Holding.

/// Slanted, with an ink border: for things up to about 200 high. It is TouchSize high at first.
View Slab(Color fill = Palette::Panel);
/// Upright, with an ink border and a margin of padding: for larger things.
View Panel(Color fill = Palette::Panel);
/// Sunk into a panel, without a border.
View Well();
/// A plain rectangle, and a circle with an ink border.
View Block(Color fill);
View Disc(Color fill, float diameter);
View Divider();
/// A band with a title, to run from edge to edge.
View Ribbon(Words title, Color fill = Palette::Hot);
/// The red and white stripes of a kerb.
View Kerb();
/// Slowly turning rays, to put behind a prize.
View Rays(Color color = Palette::Gold.WithAlpha(0.16f), float diameter = 1700);
View Glow(Color color, float diameter);

// Text. Each fills its width, is one line high and centred, and shrinks to fit; given more height, it wraps.

/// The display face at 96, outlined: for a word that shouts.
View Shout(Words words = {}, Color color = Palette::Gold);
/// The display face at 56 and at 38.
View Title(Words words = {}, Color color = Palette::Paper);
View Heading(Words words = {}, Color color = Palette::Paper);
/// The body face at 28 and at 24.
View Body(Words words = {}, Color color = Palette::Paper);
View Note(Words words = {}, Color color = Palette::Slate);
/// Body text that wraps and is as high as its lines.
View Paragraph(Words words = {}, Color color = Palette::Paper);

// Pictures. A missing sprite throws.

/// One of content/sprites/icons.xml.
View Icon(const std::string& name, float size = 48, Color color = Palette::Paper);
/// The sprite at a resource path, at its own size; resized, it keeps its shape.
View Picture(const std::string& path);
View Picture(Sprite sprite);
/// An image whose sprite comes later.
View Picture(float width, float height);
View CurrencyIcon(Currency currency, float size = 48);
/// A turning chain ring, for a wait.
View Spinner(float size = 120);

// Buttons. They sink when pressed and darken while not interactable. The label is "Caption", the image "Icon".

/// The yellow one, of which a screen has one. These fill their width.
View MainButton(Words caption, const std::string& icon = {});
View SecondaryButton(Words caption, Color fill = Palette::Paper, const std::string& icon = {});
/// A caption, which may be empty, then a currency and the "Price", which is the subject.
View PriceButton(Words caption, Currency currency, Words price = {}, Color fill = Palette::Gold);
View IconButton(const std::string& icon, Color fill = Palette::Paper);
View BackButton();
View CloseButton();
/// A button with any row of content.
View SlabButton(Color fill, Views content);
/// Makes a button of a card or a picture; it shrinks a little when pressed.
View Tappable(View view);

// Controls.

/// A TabBar.
View Tabs(const std::vector<Words>& captions);
/// A Toggle, as a switch and as a box to tick.
View Switch();
View CheckBox();
/// A Slider.
View SliderBar(float min = 0, float max = 1);
/// An InputField.
View TextField(Words placeholder = {});
/// A DropDown.
View Choice(const std::vector<Words>& options = {});
/// A slab with an icon and a name at the left and `control` at the right.
View SettingRow(const std::string& icon, Words name, View control);

// Read-outs.

/// A bar whose subject, the graphic "Fill", shows its FillAmount.
View Gauge(Color color = Palette::Health, float amount = 1);
/// A ring whose subject, "Fill", runs clockwise.
View RingGauge(Color color, float diameter, float amount = 1);
/// An icon, a name, a Gauge and the label "Value". Bind gives the "Fill" as a Graphic and the "Value" as a Label.
View StatBar(const std::string& icon, Words name, Color color, float amount = 0, Words value = {});
/// A StarRow of three.
View Stars(int lit = 0, float size = 56);
/// The image of a grade, "C" to "SS".
View GradeChip(const std::string& grade = "C", float height = 64);
/// A small slab that hugs its word: "NEW", "SOLD OUT".
View Chip(Words words, Color fill = Palette::Hot);
/// A currency and its "Amount", which is the subject.
View CurrencyPill(Currency currency, Words amount = {});
/// A caption at the left and a large "Value", which is the subject, at the right.
View Readout(Words caption, Words value = {});
/// A red dot on its parent's top right corner; the second has room for a count.
View Badge();
View Badge(Words count);

// Scrolling. These fill.

/// A ScrollView whose "Content" lines up the children, and any that are added later.
View Scroller(Views children, UiAxis axis = AlongY, float gap = Spacing);
/// A vertical Scroller that shows `empty` while its "Content" has no active children.
View List(View empty, Views children = {});
/// A RecyclingList, which may show `empty` while it has no cells.
View Recycler(UiAxis axis = AlongY, std::optional<View> empty = {});
/// A PageScroller.
View Pages(Views pages = {});
View EmptyState(Words words, const std::string& icon = "inbox");

// Motion, in real time, for as long as the view is active.

View Pulsing(View view);
/// Not for an item of a row or column, which owns its position.
View Bobbing(View view, float height = 10);
View Blinking(View view);
/// Springs up from nothing on each activation, after `delay` seconds.
View Popping(View view, float delay = 0);

} // namespace Tessaro::Art::Kit
