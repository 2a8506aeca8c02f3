#pragma once

#include "platform/core/Template.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

#include <filesystem>
#include <optional>

struct zip;

namespace Platform {

/// An open archive of assets. A name is only ever looked up in the archive's own list, so none can lead out of it.
/// Every load gives nothing for a name that the bundle does not hold.
class Bundle {
public:
    /// Null when the file cannot be opened.
    static std::unique_ptr<Bundle> Open(const std::filesystem::path& file);

    /// Takes over an open archive.
    explicit Bundle(zip* archive);

    std::vector<std::string> Names() const;
    std::optional<std::string> Read(const std::string& name) const;

    /// From a document that names a builder. Instances are called like the entry, less its extension.
    Template LoadTemplate(const std::string& name) const;
    /// From a picture file, or a document that names a painter. The bundle keeps the picture while it is open, or
    /// until it is released.
    Sprite LoadSprite(const std::string& name);
    /// Forgets the pictures that nothing else holds.
    void ReleaseUnusedSprites();
    /// From a document `{"material": {"color": "#RRGGBB", "lit": false, "additive": false}}`, or from
    /// `{"material": {"ink": WIDTH}}` for a solid surface with an outline.
    std::optional<Material> LoadMaterial(const std::string& name) const;

private:
    /// An empty object for an entry that is missing or is no document.
    Json ReadDocument(const std::string& name) const;
    Sprite MakeSprite(const std::string& name) const;

    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::map<std::string, Sprite> _sprites;
};

} // namespace Platform
