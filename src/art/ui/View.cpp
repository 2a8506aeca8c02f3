/*
 * Turns a chained description into a tree of nodes. The chained calls either record sizes, place
 * and flow in fields or queue steps that act on the finished node. BuildOn then places the node,
 * runs its builder, adds its layout, builds the children in the same way and runs the steps last,
 * in the order in which they were queued. Building leaves the view unchanged, so one view can be
 * built many times. The order of a chain matters where a call reads what earlier ones left, as the
 * text calls do with the subject and the size.
 */
#include "art/ui/View.h"

#include "art/ui/Metrics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace Tessaro::Art::Kit {

View::View(std::string name, Builder make) : _name(std::move(name)), _make(std::move(make)), _gap(Spacing) {}

View& View::Named(std::string name) {
    _name = std::move(name);
    return *this;
}

View& View::Width(float width) {
    _sides[AlongX] = {Sizing::Fixed, width};
    return *this;
}

View& View::Height(float height) {
    _sides[AlongY] = {Sizing::Fixed, height};
    return *this;
}

View& View::Wide(float margin) {
    _sides[AlongX] = {Sizing::Fill, 0, margin, margin};
    return *this;
}

View& View::Tall(float margin) {
    _sides[AlongY] = {Sizing::Fill, 0, margin, margin};
    return *this;
}

View& View::Fill(Insets margins) {
    // The low margin is the left or bottom one and the high margin the right or top one, because y
    // runs up.
    _sides = {Side{Sizing::Fill, 0, margins.left, margins.right}, Side{Sizing::Fill, 0, margins.bottom, margins.top}};
    return *this;
}

View& View::Grow(float share) {
    // Kept apart from the side's sizing: Place lets it override a fixed or hugging length along a
    // row or column, and ignores it elsewhere.
    _share = share;
    return *this;
}

View& View::HugWidth() {
    _sides[AlongX] = {Sizing::Hug};
    return *this;
}

View& View::HugHeight() {
    _sides[AlongY] = {Sizing::Hug};
    return *this;
}

View& View::OneLineHigh() {
    // The length stays 0 until a later TextSize supplies it.
    _sides[AlongY] = {Sizing::Line};
    return *this;
}

View& View::At(Vec2 anchor, float x, float y) {
    _pin = anchor;
    _offset = {x, y};
    return *this;
}

View& View::Pivot(Vec2 pivot) {
    _pivot = pivot;
    return *this;
}

View& View::Safe() {
    return Do([](Node& node) { UiRect::Of(node).inSafeArea = true; });
}

View& View::Turned(float degrees) {
    return Do([=](Node& node) { node.SetLocalEuler({0, 0, degrees}); });
}

View& View::Holding(Views children) {
    // Each call adds a batch that no longer changes. Copies of this view share the batch, and
    // later edits to the caller's views do not reach it.
    _children.push_back(std::make_shared<const Views>(std::move(children)));
    return *this;
}

View& View::Row(Views children) {
    // The flow belongs to the whole view, so children from earlier Holding calls are lined up as
    // well. If Row and Column are both called, the last one wins.
    _flow = AlongX;
    return Holding(std::move(children));
}

View& View::Column(Views children) {
    _flow = AlongY;
    return Holding(std::move(children));
}

View& View::Gap(float gap) {
    _gap = gap;
    return *this;
}

View& View::Pad(Insets padding) {
    _padding = padding;
    return *this;
}

View& View::Align(Vec2 anchor) {
    _alignment = anchor;
    return *this;
}

View& View::Clipped() {
    return Do([](Node& node) { node.Add<UiClip>(); });
}

View& View::Tint(Color color) {
    // The subject is captured now, so Subject must come earlier in the chain to have an effect.
    return Do([color, subject = _subject](Node& node) { Pick<Graphic>(node, {}, subject).SetColor(color); });
}

View& View::TextColor(Color color) {
    return Do([color, subject = _subject](Node& node) { Pick<Label>(node, {}, subject).SetColor(color); });
}

View& View::TextSize(float size) {
    constexpr float LineHeight = 1.3f;
    // Done at once and not in a step, because Place needs the length before any step runs.
    if (_sides[AlongY].sizing == Sizing::Line) _sides[AlongY].length = size * LineHeight;
    return Restyle([=](TextStyle& style) {
        // Outline and shadow keep their proportion to the letters: an outline of 7.2 at size 96
        // becomes 3.6 at 48. These lines must read the old size before it is replaced.
        style.outline *= size / style.size;
        style.shadow *= size / style.size;
        style.size = size;
        style.minSize = std::min(size, SmallestText);
    });
}

View& View::TextLeft() {
    return Restyle([](TextStyle& style) { style.align = TextAlign::Left; });
}

View& View::TextRight() {
    return Restyle([](TextStyle& style) { style.align = TextAlign::Right; });
}

View& View::Outlined() {
    constexpr float OutlineShare = 0.075f;
    constexpr float ShadowShare = 0.035f;
    return Restyle([](TextStyle& style) {
        style.outline = style.size * OutlineShare;
        style.shadow = {0, -style.size * ShadowShare};
    });
}

View& View::Shortened() {
    return Restyle([](TextStyle& style) { style.ellipsis = true; });
}

View& View::Restyle(std::function<void(TextStyle&)> change) {
    return Do([change = std::move(change), subject = _subject](Node& node) {
        Label& label = Pick<Label>(node, {}, subject);
        // Edits a copy of the label's current style, so successive calls add up.
        TextStyle style = label.Style();
        change(style);
        label.SetStyle(style);
    });
}

View& View::Faded(float alpha) {
    // Shares one UiGroup with PassTouches, whichever runs first.
    return Do([=](Node& node) { node.GetOrAdd<UiGroup>().alpha = alpha; });
}

View& View::Hidden() {
    return Do([](Node& node) { node.SetActive(false); });
}

View& View::PassTouches() {
    return Do([](Node& node) { node.GetOrAdd<UiGroup>().blocksTouches = false; });
}

View& View::OnClick(Object& owner, std::function<void()> action) {
    // The owner is looked up when the step runs, so it must still be alive when the view is built.
    // The subject is passed over: a button on the node itself comes first, then one inside.
    return Do([owner = Ref<Object>(owner), action = std::move(action)](Node& node) {
        Pick<Button>(node, {}, {}).Clicked.Subscribe(*owner, action);
    });
}

View& View::Do(Builder step) {
    _steps.push_back(std::move(step));
    return *this;
}

View& View::Subject(std::string part) {
    _subject = std::move(part);
    return *this;
}

Node& View::PartOf(Node& node, const std::string& name) {
    if (Node* part = name.empty() ? &node : node.FindInTree(name)) return *part;
    throw std::invalid_argument(node.Path() + " has no part called " + name);
}

Node& View::AddTo(Node& parent) const {
    return Instantiate(AsTemplate(), &parent);
}

Template View::AsTemplate() const {
    // The template holds its own copy, so it outlives this view and does not see later changes to
    // it.
    return {_name, [view = *this](Node& node) { view.BuildOn(node); }};
}

void View::BuildOn(Node& node) const {
    // The order counts. The builder may correct the rectangle that Place has set, Arrange must
    // find a label that the builder added, and the children look for this node's LayoutGroup when
    // they are placed.
    const std::array<Sizing, 2> sizing = Place(node);
    if (_make) _make(node);
    Arrange(node, sizing);
    for (const auto& children : _children)
        for (const View& child : *children)
            child.BuildOn(node.AddChild(child._name));
    for (const Builder& step : _steps)
        step(node);
}

/// Gives the node its rectangle, and tells how each side came to be sized.
std::array<View::Sizing, 2> View::Place(Node& node) const {
    // A pinned view ignores its parent's row or column and is placed as in any other parent.
    const LayoutGroup* line = node.Parent() && !_pin ? node.Parent()->Get<LayoutGroup>() : nullptr;
    UiRect& rect = UiRect::Of(node);
    rect.Place(_pin.value_or(Anchor::Center), _offset, {_sides[AlongX].length, _sides[AlongY].length});
    rect.pivot = _pivot.value_or(rect.pivot);
    rect.floats = _pin.has_value();

    std::array sizing{_sides[AlongX].sizing, _sides[AlongY].sizing};
    for (const UiAxis axis : {AlongX, AlongY}) {
        if (line && line->axis == axis) {
            if (_share) sizing[axis] = Sizing::Fill;
            // A side that fills without Grow counts as a share of 1: next to a Grow(2), it gets
            // 100 of 300 spare units.
            if (sizing[axis] == Sizing::Fill) rect.grow = _share.value_or(1);
        } else if (sizing[axis] == Sizing::Fill) {
            // Across the line the parent's padding is added to the margins: Wide(10) in a column
            // padded by 24 ends 34 from both edges.
            const Insets padding = line ? line->padding : Insets{};
            rect.Stretch(axis, _sides[axis].lowMargin + (axis == AlongX ? padding.left : padding.bottom),
                         _sides[axis].highMargin + (axis == AlongX ? padding.right : padding.top));
        }
    }
    // May differ from what was asked for: a hugging side that grows comes back as Fill, so that
    // Arrange does not fit it to its content.
    return sizing;
}

void View::Arrange(Node& node, std::array<Sizing, 2> sizing) const {
    const bool hugsWidth = sizing[AlongX] == Sizing::Hug;
    const bool hugsHeight = sizing[AlongY] == Sizing::Hug;
    // Only hugging sides are fitted; fixed, one-line and filling sides leave the rectangle as
    // Place set it.
    const Fit fit = hugsWidth ? (hugsHeight ? Fit::Both : Fit::Width) : (hugsHeight ? Fit::Height : Fit::None);
    if (_flow) {
        LayoutGroup& line = node.Add<LayoutGroup>(*_flow, _gap, fit);
        line.padding = _padding;
        line.alignment = _alignment;
    } else if (fit != Fit::None && node.Get<Label>()) {
        node.Add<TextFit>(fit);
    }
}

} // namespace Tessaro::Art::Kit
