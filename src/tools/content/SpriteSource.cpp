/*
 * Expands a sprite source, which is SVG with shorthand elements, into plain SVG for each sprite.
 * It works by text search rather than with an XML parser: Rewritten finds the elements of one name
 * and replaces each with what a callback returns. ParseSpriteSource runs this in passes, first for
 * constants, then for sprites, then for shared definitions, and each pass removes what it has
 * read. Within a sprite, Drawing expands repeats before the other shorthands and fills in
 * variables both before and after, so the order of these steps matters.
 */
#include "tools/content/SpriteSource.h"

#include <fmt/core.h>

#include <functional>
#include <stdexcept>

namespace Tessaro::Content {
namespace {

constexpr float DefaultDensity = 1.5f;
constexpr float CaptionSlantDegrees = 10;
/// Sideways shift of a slab's top edge for each unit of its height.
constexpr float SlabSlant = 0.14f;

struct Element {
    Variables attributes;
    std::string inner;

    // The fallback stands in only for a missing attribute; one that is present but empty gives an
    // empty string.
    std::string Text(const std::string& name, const std::string& fallback = "") const {
        const auto found = attributes.find(name);
        return found == attributes.end() ? fallback : found->second;
    }
    // std::stof reads the leading number and ignores what follows, so "12px" gives 12; a value
    // without a number throws.
    float Number(const std::string& name, float fallback) const {
        return attributes.contains(name) ? std::stof(attributes.at(name)) : fallback;
    }
};

std::size_t Expect(const std::string& text, std::string_view what, std::size_t from) {
    const auto at = text.find(what, from);
    // Quotes up to 60 characters from where the search began, as a hint to the place in the
    // source.
    if (at == std::string::npos) throw std::runtime_error(fmt::format("no {} after: {}", what, text.substr(from, 60)));
    return at;
}

/// Reads from just behind the element's name and leaves `at` behind its end. Elements of one name do not nest.
Element ReadElement(const std::string& text, const std::string& name, std::size_t& at) {
    Element element;
    while (true) {
        at = text.find_first_not_of(" \t\r\n", at);
        // At the end of the text the search above gives npos; at() then throws, which also covers
        // the unchecked access after it.
        if (text.at(at) == '/' || text[at] == '>') break;
        // Only the form name="value" is understood, with double quotes and no space around the
        // equals sign. Values are kept as written, without decoding entities.
        const auto equals = Expect(text, "=\"", at);
        const auto quote = Expect(text, "\"", equals + 2);
        element.attributes[text.substr(at, equals - at)] = text.substr(equals + 2, quote - equals - 2);
        at = quote + 1;
    }
    // A self-closing element: step over "/>" and leave `inner` empty.
    if (text[at] == '/') {
        at += 2;
        return element;
    }
    const std::string closing = "</" + name + ">";
    const auto end = Expect(text, closing, at);
    element.inner = text.substr(at + 1, end - at - 1);
    at = end + closing.size();
    return element;
}

/// Puts what `rewrite` returns in the place of each element of that name.
std::string Rewritten(const std::string& text, const std::string& name,
                      const std::function<std::string(const Element&)>& rewrite) {
    std::string result;
    std::size_t done = 0;
    // Only the original text is searched, so an element that `rewrite` itself returns under the
    // same name is not expanded again.
    for (auto at = text.find("<" + name); at != std::string::npos; at = text.find("<" + name, at)) {
        const auto start = at;
        at += name.size() + 1;
        // The name goes on, as when "<icon" is found in "<icons>". `done` stays where it is, so
        // this text is copied unchanged later.
        if (std::isalnum(static_cast<unsigned char>(text[at]))) continue;
        // ReadElement moves `at` behind the element, which is why its beginning was saved in
        // `start`.
        result += text.substr(done, start - done) + rewrite(ReadElement(text, name, at));
        done = at;
    }
    return result + text.substr(done);
}

std::string WithoutComments(std::string text) {
    for (auto at = text.find("<!--"); at != std::string::npos; at = text.find("<!--", at))
        text.erase(at, Expect(text, "-->", at) + 3 - at);
    return text;
}

/// Draws `shape` twice, so that its ink outline lies wholly behind its fill.
std::string Outlined(const std::string& shape, const std::string& fill, float outline) {
    const std::string filled = fmt::format(R"(<g fill="{}">{}</g>)", fill, shape);
    if (outline <= 0) return filled;
    // A stroke is centred on the shape's edge and only its outer half shows, so an outline of 3
    // needs a stroke of 6. The doubled braces leave a literal "{ink}" for Drawing to fill in.
    return fmt::format(R"(<g fill="{{ink}}" stroke="{{ink}}" stroke-width="{}" stroke-linejoin="round">{}</g>{})",
                       2 * outline, shape, filled);
}

std::string Icon(const Element& icon, const SpriteDrawing& sprite, const Path& iconFolder) {
    constexpr float IconGrid = 16;
    std::string shape;
    // Called only for the callback, which keeps what lies inside the file's svg element; the
    // rewritten text is dropped.
    Rewritten(ReadFile(iconFolder / (icon.Text("name") + ".svg")), "svg",
              [&](const Element& root) { return shape = root.inner; });

    const float size = icon.Number("size", std::min(sprite.width, sprite.height));
    const float scale = size / IconGrid;
    const std::string fill = icon.Text("fill", "#fff");
    // The group's scale enlarges strokes too, so widths are divided by it first: at size 64 the
    // scale is 4, and a weight of 2 is written as 0.5. The outline below is treated alike.
    const float weight = icon.Number("weight", 0) / scale;
    const std::string outline = Outlined(shape, "none", icon.Number("outline", 0) / scale);
    // "x" and "y" name the icon's centre, while its drawing starts at a corner: centred at 50 with
    // size 64, it starts at 18.
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}<g fill="{}" stroke="{}" stroke-width="{}")svg"
                       R"( stroke-linejoin="round">{}</g></g>)",
                       icon.Number("x", sprite.width / 2) - size / 2, icon.Number("y", sprite.height / 2) - size / 2,
                       scale, outline, fill, fill, weight, shape);
}

std::string Caption(const Element& caption, const SpriteDrawing& sprite) {
    const bool isBody = caption.Text("face") == "body";
    // From the middle of a capital letter down to the baseline, as a share of the type size.
    const float baselineDrop = isBody ? 0.35f : 0.29f;
    const float size = caption.Number("size", sprite.height * 0.8f);
    // The text is set around the origin, so that the slant below leaves its middle in place. At
    // size 40 the baseline lies 14 below the middle for the body face and 11.6 for the other.
    const std::string text = fmt::format(
        R"(<text y="{}" font-size="{}" text-anchor="{}" {}>{}</text>)", size * baselineDrop, size,
        caption.Text("anchor", "middle"),
        isBody ? R"(font-family="NanumSquareRound" font-weight="bold")" : R"(font-family="BM DoHyeon")", caption.inner);
    return fmt::format(R"svg(<g transform="translate({} {}) skewX({})">{}</g>)svg",
                       caption.Number("x", sprite.width / 2), caption.Number("y", sprite.height / 2),
                       isBody ? 0 : -CaptionSlantDegrees,
                       Outlined(text, caption.Text("fill", "{paper}"), caption.Number("outline", 0)));
}

std::string Slab(const Element& slab, const SpriteDrawing& sprite) {
    const float outline = slab.Number("outline", 5);
    // Half the outline sticks out on each side and the slant needs room as well, so the face
    // shrinks by both. A sprite of 200 by 55 with outline 5 gets a face of 188 by 50 that is moved
    // right by 9.5. Its top edge then runs from 9.5 to 197.5 and its bottom edge from 2.5 to
    // 190.5, which leaves 2.5 for the outline at either side.
    const float height = slab.Number("height", sprite.height) - outline;
    const float width = slab.Number("width", sprite.width) - outline - height * SlabSlant;
    const float edge = slab.Number("edge", 0);
    const std::string face =
        fmt::format(R"(<rect width="{}" height="{}" fill="{}"/>)", width, height, slab.Text("fill", "{panel}"));
    const std::string lowerEdge = fmt::format(
        R"(<rect y="{}" width="{}" height="{}" fill="{{ink}}" fill-opacity=".4"/>)", height - edge, width, edge);
    // The outline comes last, over the face and the darker strip along its bottom.
    return fmt::format(R"svg(<g transform="matrix(1 0 {} 1 {} {})">{}{}<rect width="{}" height="{}" fill="none")svg"
                       R"( stroke="{{ink}}" stroke-width="{}" stroke-linejoin="round"/></g>)",
                       -SlabSlant, slab.Number("x", 0) + outline / 2 + height * SlabSlant,
                       slab.Number("y", 0) + outline / 2, face, lowerEdge, width, height, outline);
}

std::string Repeated(const Element& repeat) {
    std::string markup;
    for (const Variables& member : FamilyMembers(repeat.Text("for")))
        markup += Substituted(repeat.inner, member);
    return markup;
}

/// All sprites of a page share one SVG document, so the ids that a sprite defines are made its own.
std::string WithOwnIds(const std::string& markup, std::size_t spriteNumber) {
    constexpr std::string_view Marker = " id=\"";
    std::string result = markup;
    // Searches the untouched `markup` while `result` changes, so a renamed id is not found and
    // renamed again.
    for (auto at = markup.find(Marker); at != std::string::npos; at = markup.find(Marker, at)) {
        at += Marker.size();
        const std::string id = markup.substr(at, Expect(markup, "\"", at) - at);
        // The definition and both kinds of reference change together: in sprite 3, "shine" becomes
        // "shine-3". Matching up to the closing quote or bracket spares longer ids that begin
        // alike, and references to shared definitions stay because only ids defined in this sprite
        // are looked up.
        for (const char* use : {" id=\"{id}\"", "url(#{id})", "href=\"#{id}\""})
            result = Replaced(result, Substituted(use, {{"id", id}}),
                              Substituted(use, {{"id", fmt::format("{}-{}", id, spriteNumber)}}));
    }
    return result;
}

SpriteDrawing Drawing(Element element, const Variables& member, const Variables& constants, const Path& iconFolder) {
    // Member variables go first, so they win over a constant of the same name, and their values
    // may themselves mention constants.
    const auto resolved = [&](const std::string& text) { return Substituted(Substituted(text, member), constants); };
    for (auto& [name, value] : element.attributes)
        value = resolved(value);

    SpriteDrawing sprite{.path = element.Text("path"), .density = element.Number("density", DefaultDensity)};
    const auto size = Words(element.Text("size"));
    const auto border = Words(element.Text("border", "0"));
    if (sprite.path.empty() || size.empty() || border.empty())
        throw std::runtime_error("the sprite \"" + sprite.path + "\" needs a path and a size");
    // One number makes a square: "40" is 40 by 40, "40 20" is 40 wide and 20 high.
    sprite.width = std::stof(size.front());
    sprite.height = std::stof(size.back());
    // Fewer than four values are repeated in turn: "8 4" gives left 8, bottom 4, right 8, top 4.
    for (std::size_t side = 0; side < sprite.border.size(); ++side)
        sprite.border[side] = std::stof(border[side % border.size()]);

    // Repeats come first because they may contain the other shorthands. Variables are resolved
    // before that, so a repeat's "for" can use those of the sprite.
    std::string markup = Rewritten(resolved(element.inner), "repeat", Repeated);
    markup = Rewritten(markup, "slab", [&](const Element& slab) { return Slab(slab, sprite); });
    markup = Rewritten(markup, "icon", [&](const Element& icon) { return Icon(icon, sprite, iconFolder); });
    markup = Rewritten(markup, "caption", [&](const Element& caption) { return Caption(caption, sprite); });
    // Needed a second time, because the shorthands have added "{ink}", "{paper}" and "{panel}".
    sprite.markup = resolved(markup);
    return sprite;
}

} // namespace

SpriteSource ParseSpriteSource(const std::string& text, const Path& iconFolder) {
    SpriteSource source;
    Variables constants;
    // All constants are read before any sprite, so a sprite also sees those defined after it, and
    // the last definition of a name counts. Comments go first, so that elements inside them are
    // not expanded.
    std::string rest = Rewritten(WithoutComments(text), "let", [&](const Element& let) {
        for (const auto& [name, value] : let.attributes)
            constants[name] = Substituted(value, constants);
        return "";
    });
    rest = Rewritten(rest, "sprite", [&](const Element& element) {
        for (const Variables& member : FamilyMembers(Substituted(element.Text("for"), constants))) {
            SpriteDrawing sprite = Drawing(element, member, constants, iconFolder);
            // The count before adding is this sprite's number, different for each sprite, family
            // members included.
            sprite.markup = WithOwnIds(sprite.markup, source.sprites.size());
            source.sprites.push_back(std::move(sprite));
        }
        return "";
    });
    // The sprites are gone from `rest`, so this finds only definitions outside them. Those of
    // several "defs" elements are joined.
    Rewritten(rest, "defs", [&](const Element& definitions) {
        source.definitions += Substituted(Rewritten(definitions.inner, "repeat", Repeated), constants);
        return "";
    });
    return source;
}

} // namespace Tessaro::Content
