/*
 * Answers lookups by path by handing them to the Templates and Resources services, and keeps no
 * state of its own.
 */
#include "foundation/assets/Loaders.h"

#include "platform/storage/Resources.h"

namespace Tessaro::Scripts {

Template PrefabLoader::GetPrefab(const std::string& path) const {
    return Use<Templates>().Find(path);
}

// The empty template is caught before Instantiate, so an unknown path gives null.
Node* PrefabLoader::GetTransform(const std::string& path) const {
    const Template prefab = GetPrefab(path);
    return prefab ? &Instantiate(prefab) : nullptr;
}

// Destroys the node instead of hiding it; to have it back, call GetTransform again.
void PrefabLoader::DisableTransform(Node& node) const {
    node.Destroy();
}

Sprite ResourceLoader::GetSprite(const std::string& path) const {
    return Use<Resources>().FindSprite(path);
}

std::optional<Material> ResourceLoader::GetMaterial(const std::string& path) const {
    return Use<Resources>().FindMaterial(path);
}

} // namespace Tessaro::Scripts
