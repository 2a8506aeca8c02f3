// Arrangement, screens, surfaces and scrolling.

#include "art/ui/Behaviours.h"
#include "art/ui/Shapes.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageScroller.h"
#include "platform/ui/RecyclingList.h"

namespace Tessaro::Art::Kit {
namespace {

constexpr float PanelRadius = 14;
constexpr float PopupWidth = 670;
constexpr float PopupRibbonHeight = 92;
/// Light enough for the screen behind to be recognised.
constexpr float PopupDimming = 0.58f;

// The node must already have a UiGroup; Popup adds one with Faded.
void SetAlpha(Node& node, float alpha) {
    node.Require<UiGroup>().alpha = Clamp01(alpha);
}

// Both clips scale the frame alone and fade the whole popup, so the dimmer fades without changing
// size. Show overshoots to 1.05 at half its length, dips to 0.985 and settles at 1, and is opaque
// by 0.12 seconds. Hide takes 0.1 seconds and ends at alpha 0.
AnimatorController PopupMotion() {
    const Clip show = Clip(0.3f)
                          .Scale("Frame", {{0, 0.72f}, {0.15f, 1.05f}, {0.23f, 0.985f}, {0.3f, 1}})
                          .Drive("", {{0, 0.15f}, {0.12f, 1}}, SetAlpha);
    const Clip hide = Clip(0.1f).Scale("Frame", {{0, 1}, {0.1f, 0.86f}}).Drive("", {{0, 1}, {0.1f, 0}}, SetAlpha);
    return AnimatorController({{"Show", show}, {"Hide", hide}});
}

/// One of the backdrop's stripes, at a share of the screen's width.
View SpeedStripe(float place, float width, float alpha) {
    // Only the width is fixed. The height still fills, so the stripe stretches from top to bottom
    // although it is pinned at half height.
    return Shaped("Stripe", Palette::Cool.WithAlpha(alpha), {.slant = Slant}).Width(width).At({place, 0.5f});
}

// Call it from a step: the child named Empty has to exist by then.
void ShowWhileEmpty(Node& list, std::function<bool()> isEmpty) {
    list.Add<ShowWhile>(*list.Find("Empty"), std::move(isEmpty));
}

} // namespace

View Row(Views children) {
    return View("Row").HugHeight().Row(std::move(children));
}

View Column(Views children) {
    return View("Column").HugHeight().Column(std::move(children));
}

View Grid(int columns, Vec2 cellSize, Views children, float gap) {
    // The children came by value, so the caller's own views keep their size.
    for (View& cell : children)
        cell.Size(cellSize.x, cellSize.y);
    // The GridLayout fits the height itself. HugHeight merely stops Place from stretching the node
    // over its parent, since Arrange adds no layout to a view that is neither row nor column nor
    // label.
    const auto make = [=](Node& node) { node.Add<GridLayout>(columns, cellSize, Vec2(gap), Fit::Height); };
    return View("Grid", make).HugHeight().Holding(std::move(children));
}

View Stack(Views children) {
    return View("Stack").Holding(std::move(children));
}

View Space() {
    return View("Space");
}

View Space(float length) {
    return View("Space",
                [=](Node& node) {
                    // Works only inside a row or column, whose LayoutGroup is in place before its
                    // children are built. The builder runs after Place, so the length set here
                    // replaces the 0 along the line, and the other side stays 0.
                    const LayoutGroup& line = node.Parent()->Require<LayoutGroup>();
                    UiRect::Of(node).SetSize(line.axis, length);
                })
        .Size(0);
}

Views Times(int count, const std::function<View(int)>& make) {
    Views views;
    for (int index = 0; index < count; ++index)
        views.push_back(make(index));
    return views;
}

View CanvasOf(int order, Views children) {
    return View("Canvas", [=](Node& node) { node.Add<Canvas>(order); }).Holding(std::move(children));
}

View SafeColumn(Views children) {
    return View("Body").Column(std::move(children)).Pad(Margin).Align(Anchor::Top).Safe();
}

View Page(Views children) {
    return View("Page").Holding({Backdrop(), SafeColumn(std::move(children))});
}

// The title fills the room between the back button and the trailing views, which pushes those to
// the far end.
View Header(Words title, View back, Views trailing) {
    return Row({std::move(back), Title(std::move(title)).Named("Title").TextSize(50).TextLeft().Outlined()})
        .Holding(std::move(trailing))
        .Named("Header")
        .Gap(12)
        .Height(88);
}

View Backdrop() {
    return Shaped("Backdrop", Color::Hex(0x323A72), {.gradient = Palette::Ink})
        .Holding({SpeedStripe(0.02f, 420, 0.035f), SpeedStripe(0.32f, 300, 0.03f), SpeedStripe(1, 460, 0.03f)});
}

View Dimmer(float alpha) {
    return Block(Color::Hex(0x10123A, alpha)).Named("Dimmer");
}

View Popup(Words title, Views children, std::optional<View> corner) {
    constexpr float RibbonOverhang = 34;
    // An ink border would be lost against the dimmer.
    const ShapeStyle style{
        .radius = PanelRadius, .border = InkBorder, .borderColor = Color::Hex(0x6E78BE), .gradient = Palette::Panel};
    // The kerb and the ribbon are pinned, so neither takes a turn in the column. The ribbon is
    // held after the children and therefore lies over them, rising 34 above the frame's top edge.
    // UnderRibbon is 6 high and, with the gap of 20, takes up 26 units of the column.
    View frame =
        Shaped("Frame", Color::Hex(0x333A68), style)

            .Width(PopupWidth)
            .HugHeight()
            .Pad({32, 32, 32, 56})
            .Gap(20)
            .Column({Kerb().Wide(InkBorder).At(Anchor::Top, 0, -InkBorder), Space(6).Named("UnderRibbon")})
            .Holding(std::move(children))
            .Holding({Slab(Palette::Hot)
                          .Named("Ribbon")
                          .Size(490, PopupRibbonHeight)
                          .At(Anchor::Top, 0, RibbonOverhang)
                          .Holding({Title(std::move(title)).Named("Title").TextSize(48).Outlined().Wide(28)})});
    // Has to come before the frame goes into the popup below, which stores a copy. Being held
    // last, the corner view lies over the ribbon too.
    if (corner) frame.Holding({corner->At(Anchor::TopRight, 14, RibbonOverhang - 6)});

    // Faded comes first for the sake of the UiGroup that the motion drives.
    return View("Popup").Holding({Dimmer(PopupDimming), frame}).Faded(1).Do([](Node& popup) {
        popup.Add<Animator>(PopupMotion(), TimeBase::Real);
        // The label is read afresh at each call, so a title that is set or cleared after the build
        // counts as well.
        const auto hasTitle = [&title = popup.Find("Frame/Ribbon/Title")->Require<Label>()] {
            return !title.Text().empty();
        };
        popup.Add<ShowWhile>(*popup.Find("Frame/Ribbon"), hasTitle);
        popup.Add<ShowWhile>(*popup.Find("Frame/UnderRibbon"), hasTitle);
    });
}

View Shaped(std::string name, Color fill, ShapeStyle style) {
    return View(std::move(name), [=](Node& node) { node.Add<UiShape>(fill, style); });
}

View Slab(Color fill) {
    // The padding takes effect once the slab is made a row or column. Children that are given by
    // Holding alone are placed without it.
    return Shaped("Slab", fill, SlabStyle()).Height(TouchSize).Pad(Margin + 4, 0);
}

View Panel(Color fill) {
    return Shaped("Panel", fill, {.radius = PanelRadius, .border = InkBorder, .borderColor = Palette::Ink}).Pad(Margin);
}

View Well() {
    return Shaped("Well", Palette::Ink.WithAlpha(0.6f), {.radius = PanelRadius}).Pad(Spacing);
}

View Block(Color fill) {
    return Shaped("Block", fill, {});
}

View Disc(Color fill, float diameter) {
    return Shaped("Disc", fill, {.radius = ShapeStyle::Round, .border = InkBorder, .borderColor = Palette::Ink})
        .Size(diameter);
}

View Divider() {
    return Block(Raised).Named("Divider").Height(3);
}

// The negative margin carries it 10 past a plain parent on both sides, which puts the upright
// parts of its ink border, 5 wide, outside: over a width of 750 it is 770 wide.
View Ribbon(Words title, Color fill) {
    return Shaped("Ribbon", fill, {.border = InkBorder, .borderColor = Palette::Ink, .lip = Lip})
        .Wide(-2 * InkBorder)
        .Height(156)
        .Holding({Shout(std::move(title), Palette::Paper).Named("Title").Fill({40, Lip, 40, 0})});
}

View Kerb() {
    constexpr int Stripes = 8;
    // The stripes share the width and the paper block shows through the gaps. On a popup's frame
    // the kerb is 670 - 10 = 660 wide, so each stripe gets (660 - 28 - 7 * 34) / 8 = 49.25.
    const auto stripe = [](int) { return Shaped("Stripe", Palette::Hot, {.slant = 4 * Slant}); };
    return Block(Palette::Paper).Named("Kerb").Height(14).Row(Times(Stripes, stripe)).Gap(34).Pad(14, 0);
}

// A full turn ends where it began and the motion is linear, so the loop shows no seam. It turns
// clockwise at 9 degrees a second.
View Rays(Color color, float diameter) {
    constexpr float SecondsPerTurn = 40;
    return Picture("Kit/rays").Named("Rays").Size(diameter).Tint(color).PassTouches().Do([](Node& node) {
        node.Add<Animator>(
            Clip(SecondsPerTurn).Loop().Linear().Rotation("", {{0, {0, 0, 0}}, {SecondsPerTurn, {0, 0, -360}}}),
            TimeBase::Real);
    });
}

View Glow(Color color, float diameter) {
    return Picture("Kit/glow").Named("Glow").Size(diameter).Tint(color).PassTouches();
}

View Scroller(Views children, UiAxis axis, float gap) {
    // The children are built into the content node, which grows along the axis to fit them. What
    // is given to Holding afterwards becomes a sibling of the content and does not scroll; List
    // relies on this for its empty view.
    return View("Scroller", [children = std::move(children), axis, gap](Node& node) {
        Node& content = node.Add<ScrollView>(axis).Content().GetNode();
        content.Add<LayoutGroup>(axis, gap, axis == AlongX ? Fit::Width : Fit::Height);
        for (const View& child : children)
            child.AddTo(content);
    });
}

View List(View empty, Views children) {
    return Scroller(std::move(children)).Named("List").Holding({empty.Named("Empty")}).Do([](Node& list) {
        // Inactive children do not count, so a list whose rows are all hidden shows its empty
        // view, as does one without rows.
        ShowWhileEmpty(list, [&content = *list.Find("Content")] {
            return std::ranges::none_of(content.Children(), &Node::IsActive);
        });
    });
}

View Recycler(UiAxis axis, std::optional<View> empty) {
    View recycler("List", [=](Node& node) { node.Add<RecyclingList>(axis).spacing = Spacing; });
    if (!empty) return recycler;
    // Asks the list for its count, where List looks at the nodes themselves.
    return recycler.Holding({empty->Named("Empty")}).Do([](Node& list) {
        ShowWhileEmpty(list, [&cells = list.Require<RecyclingList>()] { return cells.Count() == 0; });
    });
}

View Pages(Views pages) {
    return View("Pages", [pages = std::move(pages)](Node& node) {
        Node& content = node.Add<PageScroller>().Content().GetNode();
        for (const View& page : pages)
            page.AddTo(content);
    });
}

// Lets touches through, so that a list can still be dragged where this lies over it.
View EmptyState(Words words, const std::string& icon) {
    return Column({Icon(icon, 112, Palette::Slate.WithAlpha(0.45f)), Paragraph(std::move(words), Palette::Slate)})
        .Named("Empty")
        .Wide(Margin)
        .PassTouches();
}

} // namespace Tessaro::Art::Kit
