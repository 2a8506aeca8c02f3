/*
 * Looks content up in two places under one folder: sprites that an index places on shared page
 * images, and documents in a bundle. The constructor reads the index once into `_atlas`, whose
 * entries refer to `_pages` by number. `FindSprite` asks the atlas first and the bundle second, so
 * an atlas sprite wins over a document of the same path. Page textures are made on request and
 * dropped again by `ReleaseUnused`.
 */
#include "platform/storage/Resources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Platform {
namespace {

// An absolute path would replace the folder when joined with `/`. The test looks at the text
// alone, so `a/../b` is refused too.
bool StaysInside(const std::filesystem::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

Vec2 PairAt(const Json& numbers, int first = 0) {
    return {numbers[first].get<float>(), numbers[first + 1].get<float>()};
}

} // namespace

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    // Without the test a default atlas would look up `/name`.
    return *this ? Use<Resources>().FindSprite(_folder + "/" + std::string(name)) : Sprite{};
}

Resources::Resources(std::filesystem::path folder)
    : _folder(std::move(folder)), _documents(Bundle::Open(_folder / "resources.zip")) {
    if (!_documents) throw std::runtime_error("No content in " + _folder.string());
    ReadSpriteIndex();
}

void Resources::ReadSpriteIndex() {
    std::map<std::string, std::size_t> pages;
    const Json index = ReadJson("sprites/index.json");
    for (const auto& [path, entry] : index.items()) {
        const std::string pageName = entry["page"];
        // The number of a new page is the size of `_pages` before it is added: the first gets 0,
        // the next new name 1, and a repeated name its earlier number.
        const auto [page, isNew] = pages.try_emplace(pageName, _pages.size());
        if (isNew) _pages.push_back({.file = _folder / "sprites" / pageName, .size = PairAt(entry["pageSize"])});

        const Json& border = entry["border"];
        // With `pixels` as [64, 0, 32, 48], the two pairs are (64, 0) and (32, 48).
        _atlas[path] = {.page = page->second,
                        .region = Rect::FromSize(PairAt(entry["pixels"]), PairAt(entry["pixels"], 2)),
                        .border = {border[0], border[1], border[2], border[3]},
                        .nativeSize = PairAt(entry["size"])};
    }
}

const TexturePtr& Resources::PageTexture(std::size_t index) {
    Page& page = _pages.at(index);
    if (!page.texture) {
        // The size comes from the index, so the file need not be opened here. The callback holds
        // its own copy of the path and does not depend on the `Page`.
        page.texture = Texture::Deferred(int(page.size.x), int(page.size.y), [file = page.file] {
            std::optional<Bitmap> pixels = Bitmap::Load(file);
            if (!pixels) throw std::runtime_error("Cannot read " + file.string());
            return std::move(*pixels);
        });
    }
    return page.texture;
}

std::optional<std::string> Resources::ReadFile(std::string_view path) const {
    if (!StaysInside(path) || !std::filesystem::is_regular_file(_folder / path)) return std::nullopt;
    std::ostringstream bytes;
    // An empty file gives empty text, which callers can tell from the nothing of a missing one.
    bytes << std::ifstream(_folder / path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

Json Resources::ReadJson(std::string_view path) const {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::invalid_argument("No such file : " + std::string(path));
    // The first `true` makes malformed text throw, the second skips comments.
    return Json::parse(*text, nullptr, true, true);
}

Sprite Resources::FindSprite(std::string_view path) {
    const auto drawn = _atlas.find(path);
    if (drawn == _atlas.end()) return _documents->LoadSprite(std::string(path));
    const AtlasEntry& entry = drawn->second;
    return {.texture = PageTexture(entry.page),
            .region = entry.region,
            .border = entry.border,
            .nativeSize = entry.nativeSize};
}

Sprite Resources::RequireSprite(std::string_view path) {
    if (Sprite sprite = FindSprite(path)) return sprite;
    throw std::invalid_argument("No such sprite : " + std::string(path));
}

SpriteAtlas Resources::FindAtlas(const std::string& folder) const {
    // The added slash keeps `ui` from matching `uikit/button`.
    const auto isInside = [prefix = folder + "/"](const std::string& path) { return path.starts_with(prefix); };
    return std::ranges::any_of(Paths(), isInside) ? SpriteAtlas(folder) : SpriteAtlas();
}

std::optional<Material> Resources::FindMaterial(const std::string& path) const {
    return _documents->LoadMaterial(path);
}

std::vector<std::string> Resources::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : _atlas)
        paths.push_back(path);
    std::ranges::move(_documents->Names(), std::back_inserter(paths));
    return paths;
}

void Resources::AddPainter(const std::string& name, PicturePainter painter) {
    // The earlier painter stays in place when this throws.
    if (!_painters.emplace(name, std::move(painter)).second)
        throw std::logic_error("Painter registered twice : " + name);
}

void Resources::ReleaseUnused() {
    for (Page& page : _pages) {
        // A count of 1 is the page's own hold; a page without a texture counts 0. Only the texture
        // goes, so the page numbers in `_atlas` stay valid.
        if (page.texture.use_count() == 1) page.texture.reset();
    }
    _documents->ReleaseUnusedSprites();
}

Sprite Resources::Paint(const std::string& painter, const Json& values) const {
    const auto found = _painters.find(painter);
    return found == _painters.end() ? Sprite{} : found->second(values);
}

} // namespace Platform
