/*
 * Turns parsed sprites into PNG pages and a JSON index of where each sprite lies. Sizes are
 * rounded to pixels and sorted by height, packed into shelves, drawn page by page as one SVG
 * through rsvg-convert, and then the gutters are filled in the finished picture. Placements point
 * into the caller's SpriteSource, which must stay unchanged until the index is written. Indexes
 * made this way can later be merged into one, with the same check for duplicate paths.
 */
#include "tools/content/SpritePages.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace Tessaro::Content {
namespace {

// The limit for both sides of a page, gutters included; a page that is not full is cut to the area
// it uses.
constexpr int PageSize = 2048;
/// Pixels around each sprite that repeat its edge, so that filtering never reaches a neighbour.
constexpr int Gutter = 4;
constexpr int Channels = 4;

/// In pixels, from the page's top left corner.
struct Placement {
    const SpriteDrawing* sprite;
    // Size and position cover the sprite alone; its gutter lies outside them.
    int width;
    int height;
    int x = 0;
    int y = 0;
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

std::vector<Placement> TallestFirst(const SpriteSource& source) {
    std::vector<Placement> placements;
    for (const SpriteDrawing& sprite : source.sprites) {
        // At least one pixel, so that a tiny sprite still has an edge to repeat. 33 units at
        // density 1.5 are 49.5 pixels and round to 50.
        const auto pixels = [&](float units) { return std::max(1, int(std::lround(units * sprite.density))); };
        placements.push_back({&sprite, pixels(sprite.width), pixels(sprite.height)});
        // The packer relies on this: a sprite of at most 2040 pixels a side, plus two gutters of
        // 4, fits an empty page.
        if (pixels(std::max(sprite.width, sprite.height)) + 2 * Gutter > PageSize)
            throw std::runtime_error(sprite.path + " does not fit a page: lower its density");
    }
    // Stable, so sprites of equal height keep their source order and the same source packs the
    // same way again.
    std::ranges::stable_sort(placements, std::greater{}, &Placement::height);
    return placements;
}

// Expects the tallest sprites first. The first sprite of a shelf then sets its height, and the
// page's height is the bottom of the current shelf. Sprites of 1000 by 500 pixels take 1008 by
// 508: two fill a shelf, the third starts one at 508, and after four shelves (2032) the ninth
// sprite opens a new page.
std::vector<Page> PackInShelves(const std::vector<Placement>& placements) {
    std::vector<Page> pages;
    int x = 0;
    int shelfTop = 0;
    for (Placement placement : placements) {
        const int width = placement.width + 2 * Gutter;
        const int height = placement.height + 2 * Gutter;
        // Cannot hold for the very first sprite, whose width was checked against the page, so
        // pages.back() exists here.
        if (x + width > PageSize) {
            x = 0;
            shelfTop = pages.back().height;
        }
        // Only a sprite that starts a shelf can be too tall, since those after it on the shelf are
        // no taller.
        if (pages.empty() || shelfTop + height > PageSize) {
            pages.emplace_back();
            x = shelfTop = 0;
        }
        placement.x = x + Gutter;
        placement.y = shelfTop + Gutter;
        x += width;

        Page& page = pages.back();
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, shelfTop + height);
        page.placements.push_back(placement);
    }
    return pages;
}

std::string PageMarkup(const Page& page, const std::string& definitions) {
    std::string markup =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs>{}</defs>)", page.width,
                    page.height, definitions);
    // Each nested svg maps the sprite's canvas units onto its pixel box. Without
    // preserveAspectRatio="none", a box whose sides were rounded differently would keep an empty
    // strip.
    for (const auto& [sprite, width, height, x, y] : page.placements)
        markup += fmt::format("\n<svg x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" viewBox=\"0 0 {} {}\" "
                              "preserveAspectRatio=\"none\">{}</svg>",
                              x, y, width, height, sprite->width, sprite->height, sprite->markup);
    return markup + "</svg>";
}

void FillGutters(const Path& picture, const Page& page) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(picture.c_str(), &width, &height, nullptr, Channels), stbi_image_free);
    if (!pixels) throw std::runtime_error("cannot read " + picture.string());

    const auto at = [&](int x, int y) { return pixels.get() + (std::ptrdiff_t(y) * width + x) * Channels; };
    // Clamping picks the nearest pixel of the sprite itself: at width 50, columns -4 to -1 copy
    // column 0 and columns 50 to 53 copy column 49. Inside the sprite a pixel is copied onto
    // itself, which memmove allows and memcpy does not.
    for (const Placement& place : page.placements)
        for (int y = -Gutter; y < place.height + Gutter; ++y)
            for (int x = -Gutter; x < place.width + Gutter; ++x)
                std::memmove(
                    at(place.x + x, place.y + y),
                    at(place.x + std::clamp(x, 0, place.width - 1), place.y + std::clamp(y, 0, place.height - 1)),
                    Channels);

    // Trying every row filter would take most of the content build's time and saves little on flat art.
    stbi_write_force_png_filter = 1;
    if (!stbi_write_png(picture.c_str(), width, height, Channels, pixels.get(), 0))
        throw std::runtime_error("cannot write " + picture.string());
}

void RenderPage(const Path& picture, const Page& page, const std::string& definitions) {
    // Left behind when rendering fails, since the error names one of its lines.
    const Path drawing = Path(picture).replace_extension(".svg");
    WriteFile(drawing, PageMarkup(page, definitions));
    // WriteFile has created the folder by now, so the picture can be put beside the drawing.
    RunProgram({"rsvg-convert", "--output", picture, drawing});
    std::filesystem::remove(drawing);
    FillGutters(picture, page);
}

void AddToIndex(nlohmann::json& index, const std::string& path, nlohmann::json entry) {
    if (!index.emplace(path, std::move(entry)).second)
        throw std::runtime_error("the sprite \"" + path + "\" is defined twice");
}

} // namespace

void WriteSpritePages(const Path& index, const SpriteSource& source) {
    auto entries = nlohmann::json::object();
    int pageNumber = 0;
    for (const Page& page : PackInShelves(TallestFirst(source))) {
        // Pages count from 1: "ui.json" gets "ui-1.png", "ui-2.png" and so on.
        const std::string name = fmt::format("{}-{}.png", index.stem().string(), ++pageNumber);
        RenderPage(index.parent_path() / name, page, source.definitions);
        for (const auto& [sprite, width, height, x, y] : page.placements)
            AddToIndex(entries, sprite->path,
                       {{"page", name},
                        {"pageSize", {page.width, page.height}},
                        {"pixels", {x, y, width, height}},
                        {"size", {sprite->width, sprite->height}},
                        {"border", sprite->border}});
    }
    // Written last, so a page that fails to render leaves no new index that names it.
    WriteFile(index, entries.dump());
}

void MergeSpriteIndexes(const Path& merged, const std::vector<Path>& indexes) {
    auto entries = nlohmann::json::object();
    for (const Path& index : indexes) {
        const auto part = nlohmann::json::parse(ReadFile(index));
        for (const auto& [path, entry] : part.items())
            AddToIndex(entries, path, entry);
    }
    WriteFile(merged, entries.dump());
}

} // namespace Tessaro::Content
