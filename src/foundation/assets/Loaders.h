#pragma once

#include "foundation/Prelude.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

#include <optional>

namespace Tessaro::AssetLoader {

/// Templates by resource path. What is missing loads as nothing.
class IPrefabLoader {
public:
    virtual ~IPrefabLoader() = default;
    virtual Template GetPrefab(const std::string& path) const = 0;
    /// A new instance.
    virtual Node* GetTransform(const std::string& path) const = 0;
    virtual void DisableTransform(Node& node) const = 0;
};

/// Sprites and materials by resource path. What is missing loads as nothing.
class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;
    virtual Sprite GetSprite(const std::string& path) const = 0;
    virtual std::optional<Material> GetMaterial(const std::string& path) const = 0;
};

} // namespace Tessaro::AssetLoader

namespace Tessaro::Scripts {

class PrefabLoader : public AssetLoader::IPrefabLoader {
public:
    Template GetPrefab(const std::string& path) const override;
    Node* GetTransform(const std::string& path) const override;
    void DisableTransform(Node& node) const override;
};

class ResourceLoader : public AssetLoader::IResourceLoader {
public:
    Sprite GetSprite(const std::string& path) const override;
    std::optional<Material> GetMaterial(const std::string& path) const override;
};

} // namespace Tessaro::Scripts
