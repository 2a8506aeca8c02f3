/*
 * Collects the sprites of the resources and of two bundles, shrinks each to a thumbnail and writes
 * them out in numbered sheets of at most 96. Texture pages are read back once and shared by the
 * sprites that lie on them.
 */
#include "ContactSheet.h"
#include "Sheets.h"
#include "foundation/assets/AssetPath.h"
#include "platform/core/Format.h"

namespace Playtest {

using namespace Platform;

namespace {

constexpr int CellSize = 160;
constexpr int Columns = 12;
constexpr std::size_t SpritesPerSheet = Columns * 8;
constexpr int SamplesPerSide = 3;

/// The sprite's part of its page, shrunk to fit a cell.
Bitmap Thumbnail(const Sprite& sprite, const Bitmap& page) {
    const Vec2 size = sprite.region.Size();
    // The longer side must fit into 152 pixels: a sprite 304 wide gets a step of 2. Small sprites
    // keep a step of 1 and are not enlarged.
    const float step = std::max(1.0f, std::max(size.x, size.y) / (CellSize - 8));
    // Keeps at least one pixel each way, as a very thin sprite would otherwise shrink to nothing.
    Bitmap thumbnail(std::max(1, static_cast<int>(size.x / step)), std::max(1, static_cast<int>(size.y / step)));
    for (int y = 0; y < thumbnail.Height(); ++y) {
        for (int x = 0; x < thumbnail.Width(); ++x) {
            Vec4 sum{0};
            for (int i = 0; i < SamplesPerSide * SamplesPerSide; ++i) {
                const Vec2 within = Vec2(i % SamplesPerSide, i / SamplesPerSide) / static_cast<float>(SamplesPerSide);
                // Samples lie at 0, 1/3 and 2/3 of a thumbnail pixel; the clamp keeps them from
                // reading a neighbouring sprite on the page.
                const glm::ivec2 at = sprite.region.min + glm::min((Vec2(x, y) + within) * step, size - 1.0f);
                const Color color = page.At(at.x, at.y);
                // Weighting by alpha keeps the colour of clear pixels out: one opaque red sample
                // among eight clear ones gives pure red at alpha 1/9.
                sum += Vec4(color.r, color.g, color.b, 1) * color.a;
            }
            // A wholly clear pixel is left as it is, which also avoids dividing by zero.
            if (sum.a > 0)
                thumbnail.Set(x, y,
                              {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (SamplesPerSide * SamplesPerSide)});
        }
    }
    return thumbnail;
}

std::vector<Sprite> AllSprites() {
    using Tessaro::Constants::AssetPath;
    std::vector<Sprite> sprites;
    for (const std::string& path : Use<Resources>().Paths())
        sprites.push_back(Use<Resources>().FindSprite(path));
    for (const auto& file : {AssetPath::GetLoadHelmetSprite(), AssetPath::GetLoadBgPath()}) {
        const std::unique_ptr<Bundle> bundle = Bundle::Open(file);
        // A bundle that does not open counts as empty.
        for (const std::string& name : bundle ? bundle->Names() : std::vector<std::string>())
            sprites.push_back(bundle->LoadSprite(name));
    }
    // Drops the entries that equal an empty sprite, so they take up no cells.
    std::erase(sprites, Sprite());
    return sprites;
}

} // namespace

void WriteSpriteSheets(const std::filesystem::path& folder) {
    const std::vector<Sprite> sprites = AllSprites();
    std::map<TexturePtr, Bitmap> pages;
    for (std::size_t first = 0; first < sprites.size(); first += SpritesPerSheet) {
        ContactSheet sheet(CellSize, CellSize, Columns);
        for (const Sprite& sprite :
             std::span(sprites).subspan(first, std::min(SpritesPerSheet, sprites.size() - first))) {
            if (!pages.contains(sprite.texture)) pages[sprite.texture] = sprite.texture->Pixels();
            sheet.Add(Thumbnail(sprite, pages[sprite.texture]));
        }
        // Numbers start at 1: the sheet that begins at sprite 96 is number 2.
        sheet.Save(folder / Format("sprites-{0}.png", static_cast<int>(first / SpritesPerSheet) + 1));
    }
}

} // namespace Playtest
