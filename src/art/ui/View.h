#pragma once

#include "foundation/Prelude.h"
#include "platform/math/Color.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/text/TextStyle.h"

#include <array>
#include <optional>

namespace Tessaro::Art::Kit {

class View;
using Views = std::vector<View>;

/// The description of a piece of interface: a value that is adjusted by chaining, nested in others, and then built.
///
/// Each side is fixed, hugs the content, or fills. To fill is to share the room that is left along a row or column,
/// and to stretch over the parent in any other direction. Something that hugs needs content that does not fill.
class View {
public:
    /// It fills both ways. `make` adds the node's own components.
    explicit View(std::string name, Builder make = {});

    /// The node's name, by which scripts and tests find it.
    View& Named(std::string name);

    // Size.

    View& Size(float width, float height) { return Width(width).Height(height); }
    View& Size(float side) { return Size(side, side); }
    View& Width(float width);
    View& Height(float height);
    /// Fills one way, less a margin at both ends.
    View& Wide(float margin = 0);
    View& Tall(float margin = 0);
    View& Fill(float margin = 0) { return Wide(margin).Tall(margin); }
    View& Fill(Insets margins);
    /// Fills along the row or column that it is in, with this share of the room.
    View& Grow(float share = 1);
    View& HugWidth();
    View& HugHeight();
    /// As high as one line of the size that TextSize gives.
    View& OneLineHigh();

    // Place. Without these it takes its turn in a row or column, and is centred in anything else.

    /// Leaves the row or column and is pinned to a point of the parent; x runs right and y up.
    View& At(Vec2 anchor, float x = 0, float y = 0);
    /// The point of its own that is pinned, and that it scales and turns about.
    View& Pivot(Vec2 pivot);
    /// Keeps clear of notches, in a parent that covers the screen.
    View& Safe();
    /// Anticlockwise.
    View& Turned(float degrees);

    // Content.

    /// More children. They lie on top of each other unless this is a row or column.
    View& Holding(Views children);
    /// Lines the children up, from the left or from the top.
    View& Row(Views children);
    View& Column(Views children);
    View& Gap(float gap);
    View& Pad(float all) { return Pad(all, all); }
    View& Pad(float sides, float ends) { return Pad({sides, ends, sides, ends}); }
    View& Pad(Insets padding);
    /// Where the children sit in the room that is left over.
    View& Align(Vec2 anchor);
    View& Clipped();

    // Look. The words for text act on the first label inside.

    /// The colour of the subject, or else of the first graphic.
    View& Tint(Color color);
    View& TextColor(Color color);
    View& TextSize(float size);
    View& TextLeft();
    View& TextRight();
    /// An ink outline and shadow, for text that stands on the world or on a bright slab.
    View& Outlined();
    /// Cuts the text short with "…" rather than overflow: for what players and the server write.
    View& Shortened();
    View& Restyle(std::function<void(TextStyle&)> change);
    /// Gives it a UiGroup with that alpha.
    View& Faded(float alpha);
    /// Built inactive.
    View& Hidden();
    /// Touches go through it and everything in it.
    View& PassTouches();

    // Wiring. It runs after the children are built; the fields must live until then.

    /// Stores the node, or the first `T` on its subject or anywhere inside it. With `part`, the same for the node of
    /// that name inside it.
    template <class T>
    View& Bind(Ref<T>& field, std::string part = {}) {
        return Do([&field, part, subject = _subject](Node& node) { field = Pick<T>(node, part, subject); });
    }
    /// As above, appended to a list.
    template <class T>
    View& Bind(std::vector<Ref<T>>& list, std::string part = {}) {
        return Do([&list, part, subject = _subject](Node& node) { list.emplace_back(Pick<T>(node, part, subject)); });
    }
    /// For the first button inside. The call ends with `owner`.
    View& OnClick(Object& owner, std::function<void()> action);
    /// For a method of a component: `.OnClick(presenter, &Presenter::Close)`.
    template <class T, class Base>
    View& OnClick(T& owner, void (Base::*method)()) {
        return OnClick(owner, [&owner, method] { (owner.*method)(); });
    }
    /// Anything else.
    View& Do(Builder step);
    /// Names the part that Bind and Tint look at first, such as a gauge's fill.
    View& Subject(std::string part);

    // Building.

    /// As a new child, complete before any of its steps run.
    Node& AddTo(Node& parent) const;
    /// On a node that is being built, such as a template's root, whose name stays.
    void BuildOn(Node& node) const;
    /// For a view that binds nothing.
    Template AsTemplate() const;

private:
    enum class Sizing { Fill, Fixed, Line, Hug };

    struct Side {
        Sizing sizing = Sizing::Fill;
        float length = 0;
        float lowMargin = 0;
        float highMargin = 0;
    };

    /// Throws when there is no such part; an empty name is the node itself.
    static Node& PartOf(Node& node, const std::string& name);

    template <class T>
    static T& Pick(Node& node, const std::string& part, const std::string& subject) {
        Node& within = PartOf(node, part);
        if constexpr (std::is_same_v<T, Node>) {
            return within;
        } else {
            T* found = part.empty() && !std::is_same_v<T, UiRect> ? PartOf(node, subject).Get<T>() : nullptr;
            if (!found) found = within.GetInTree<T>(Include::Inactive);
            return found ? *found : within.Require<T>();
        }
    }

    std::array<Sizing, 2> Place(Node& node) const;
    void Arrange(Node& node, std::array<Sizing, 2> sizing) const;

    std::string _name;
    std::string _subject;
    Builder _make;
    std::array<Side, 2> _sides;
    std::optional<float> _share;
    std::optional<Vec2> _pin;
    std::optional<Vec2> _pivot;
    Vec2 _offset{0};
    std::optional<UiAxis> _flow;
    float _gap;
    Insets _padding;
    Vec2 _alignment = Anchor::Center;
    /// Shared, so that nesting a view does not copy all that is in it.
    std::vector<std::shared_ptr<const Views>> _children;
    std::vector<Builder> _steps;
};

} // namespace Tessaro::Art::Kit
