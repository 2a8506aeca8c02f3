// The content that ships with the program: files, figures, sprites and materials, each by a path relative to the
// content folder. Sprites and materials have no extension. A path that would leave the folder names nothing. Pictures
// are decoded or painted when they are first needed; once a new scene stands, those that nothing holds any more are let
// go, so that memory follows what is in use and not all that was ever shown.
#pragma once

#include "platform/storage/Bundle.h"
#include "platform/storage/ContentFolder.h"

namespace Platform {

/// The sprites of one resource folder, by name. The default one is empty and tests false.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string folder) : _folder(std::move(folder)) {}

    /// Empty when there is none.
    Sprite GetSprite(std::string_view name) const;

    explicit operator bool() const { return !_folder.empty(); }

private:
    std::string _folder;
};

class Resources : public System {
public:
    /// Makes the picture of a document `{"painter": NAME, "values": {...}}`.
    using PicturePainter = std::function<Sprite(const Json& values)>;

    /// Throws when `folder` holds no built content.
    explicit Resources(std::filesystem::path folder = ContentFolder());

    const std::filesystem::path& Folder() const { return _folder; }
    std::optional<std::string> ReadFile(std::string_view path) const;
    /// Comments are allowed. Throws when the file is missing or malformed.
    Json ReadJson(std::string_view path) const;

    /// Empty when there is none.
    Sprite FindSprite(std::string_view path);
    /// Throws when there is none.
    Sprite RequireSprite(std::string_view path);
    /// Empty when no sprite lies in that folder.
    SpriteAtlas FindAtlas(const std::string& folder) const;
    std::optional<Material> FindMaterial(const std::string& path) const;
    /// The path of every drawn sprite, then of every other resource.
    std::vector<std::string> Paths() const;

    /// A name can be registered once.
    void AddPainter(const std::string& name, PicturePainter painter);
    /// Empty when no such painter is registered.
    Sprite Paint(const std::string& painter, const Json& values) const;

    /// Lets go of the pictures that only this holds; a later find reads or paints them again.
    void ReleaseUnused();
    void OnSceneChanged() override { ReleaseUnused(); }

private:
    /// A picture of many sprites, read when it is first drawn.
    struct Page {
        std::filesystem::path file;
        Vec2 size;
        TexturePtr texture;
    };
    struct AtlasEntry {
        std::size_t page;
        Rect region;
        Insets border;
        Vec2 nativeSize;
    };

    void ReadSpriteIndex();
    const TexturePtr& PageTexture(std::size_t page);

    std::filesystem::path _folder;
    std::unique_ptr<Bundle> _documents;
    std::vector<Page> _pages;
    std::map<std::string, AtlasEntry, std::less<>> _atlas;
    std::map<std::string, PicturePainter> _painters;
};

} // namespace Platform
