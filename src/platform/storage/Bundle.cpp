/*
 * Reads assets from a zip archive that stays open as long as the bundle. Read unpacks an entry to
 * bytes, ReadDocument turns them into JSON, and the loaders build templates, sprites and materials
 * from either. Only sprites are cached, in `_sprites`, until ReleaseUnusedSprites drops them.
 */
#include "platform/storage/Bundle.h"

#include "platform/storage/Resources.h"

#include <nlohmann/json.hpp>
#include <zip.h>

namespace Platform {

std::unique_ptr<Bundle> Bundle::Open(const std::filesystem::path& file) {
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    return archive ? std::make_unique<Bundle>(archive) : nullptr;
}

Bundle::Bundle(zip* archive) : _archive(archive, zip_discard) {}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(_archive.get(), 0); ++index)
        names.emplace_back(zip_get_name(_archive.get(), index, 0));
    return names;
}

std::optional<std::string> Bundle::Read(const std::string& name) const {
    zip_stat_t entry;
    // The look-up stops at a zero byte in `name`; comparing the whole name refuses such a partial
    // match.
    if (zip_stat(_archive.get(), name.c_str(), 0, &entry) != 0 || name != entry.name) return std::nullopt;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive.get(), entry.index, 0),
                                                                  zip_fclose);
    std::string bytes(entry.size, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    return bytes;
}

Json Bundle::ReadDocument(const std::string& name) const {
    // With `false`, bad JSON gives a discarded value instead of an exception, and ends as an empty
    // object like a missing entry.
    const Json document = Json::parse(Read(name).value_or(""), nullptr, false);
    return document.is_object() ? document : Json::object();
}

Template Bundle::LoadTemplate(const std::string& name) const {
    // `a.b.json` becomes `a.b`; without a dot `rfind` gives `npos` and the name stays whole.
    return Use<Templates>().FromDocument(name.substr(0, name.rfind('.')), ReadDocument(name));
}

Sprite Bundle::LoadSprite(const std::string& name) {
    if (!_sprites.contains(name)) _sprites.emplace(name, MakeSprite(name));
    return _sprites.at(name);
}

void Bundle::ReleaseUnusedSprites() {
    // The cache's own copy counts as 1, so more means that something else still holds the texture.
    std::erase_if(_sprites, [](const auto& entry) { return entry.second.texture.use_count() <= 1; });
}

Sprite Bundle::MakeSprite(const std::string& name) const {
    // A picture's bytes do not parse as JSON, so they fall through to the decoder.
    if (const Json document = ReadDocument(name); document.contains("painter"))
        return Use<Resources>().Paint(document["painter"], document.value("values", Json::object()));

    std::optional<Bitmap> picture = Bitmap::Decode(Read(name).value_or(""));
    return picture ? Sprite::Whole(Texture::Create(std::move(*picture))) : Sprite{};
}

std::optional<Material> Bundle::LoadMaterial(const std::string& name) const {
    const Json document = ReadDocument(name);
    if (!document.contains("material")) return std::nullopt;

    const Json& values = document["material"];
    if (values.contains("ink")) return Material::Inked(values["ink"].get<float>());
    // `#FF8000` loses its `#` and is read in base 16 as 0xFF8000; absent keys give an unlit,
    // alpha-blended white.
    return Material{.shading = values.value("lit", false) ? Shading::Toon : Shading::Unlit,
                    .blending = values.value("additive", false) ? Blending::Additive : Blending::Alpha,
                    .tint = Color::Hex(std::stoul(values.value("color", "#FFFFFF").substr(1), nullptr, 16))};
}

} // namespace Platform
