/*
 * Fetches assets out of bundles on demand. Each Load method passes its bundle slot, file and asset
 * name to FromBundle, which opens the bundle if the slot is empty; Cached, where it is used, keeps
 * the result under the caller's key. Helmet images, road backgrounds and tracks have no cache and
 * are asked of the bundle on each call. The Destroy methods empty a slot, and the next load that
 * needs it opens the bundle again.
 */
#include "foundation/assets/BundleLoader.h"

#include "foundation/assets/AssetPath.h"
#include "foundation/assets/LetterCase.h"

namespace Tessaro::Utils {
namespace {

using Constants::AssetPath;

/// What `load` takes from the bundle, which is opened if need be; nothing when it cannot be.
template <class Load>
auto FromBundle(std::unique_ptr<Bundle>& bundle, const AssetPath::Path& file, Load load, const std::string& name) {
    // A slot that is still null after a failed open is tried again by the next call that gets
    // here.
    if (!bundle) bundle = Bundle::Open(file);
    using Asset = std::invoke_result_t<Load, Bundle&, const std::string&>;
    // std::invoke lets `load` be a member function such as &Bundle::LoadSprite or a free one such
    // as LoadClip.
    return bundle ? std::invoke(load, *bundle, name) : Asset{};
}

// Runs `load` only for a key that is not in the map yet. An empty result is stored too, even when
// the cause was a bundle that did not open, so that key is not tried again until its map is
// cleared. If `load` throws, nothing is stored.
template <class Asset, class Load>
Asset Cached(std::map<std::string, Asset>& cache, const std::string& key, Load load) {
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, load()).first->second;
}

// The extension belongs to the file only: "PEDAL" is read from "PEDAL.ogg", but the clip is named
// "PEDAL".
AudioClipPtr LoadClip(const Bundle& bundle, const std::string& name) {
    std::optional<std::string> file = bundle.Read(name + ".ogg");
    return file ? AudioClip::FromOgg(name, std::move(*file)) : nullptr;
}

} // namespace

Template BundleLoader::LoadBikeTransform(const std::string& bikeId) {
    return Cached(_loadedBikeTransform, bikeId, [&] {
        return FromBundle(_bikeTransformBundle, AssetPath::GetBikesPath(), &Bundle::LoadTemplate, bikeId + ".prefab");
    });
}

// The base material is shared by all bikes and asked for again while it is empty; the picture is
// cached per bike, even when it is null.
std::optional<Material> BundleLoader::LoadCardMaterial(const std::string& bikeId) {
    if (!_loadedCardMaterial)
        _loadedCardMaterial =
            FromBundle(_bikeTransformBundle, AssetPath::GetBikesPath(), &Bundle::LoadMaterial, "CardMaterial.mat");
    const TexturePtr picture = Cached(_loadedCardTextures, bikeId, [&] {
        return FromBundle(_bikeTransformBundle, AssetPath::GetBikesPath(), &Bundle::LoadSprite, bikeId + ".tga")
            .texture;
    });
    if (!_loadedCardMaterial || !picture) return std::nullopt;

    // The picture goes on a copy, so the cached base keeps its own texture.
    Material material = *_loadedCardMaterial;
    material.texture = picture;
    return material;
}

// The cache key keeps the caller's letter case while the file name is lowered: "Ann" and "ANN"
// both read "ann.prefab" but fill two entries.
Template BundleLoader::LoadCharacterPrefab(const std::string& cId) {
    return Cached(_loadedCharacterBundle, cId, [&] {
        return FromBundle(_characterBundle, AssetPath::GetCharacterPath(), &Bundle::LoadTemplate,
                          LowerCase(cId) + ".prefab");
    });
}

// The name goes to the bundle as it is; unlike the bike and character loads, no ".prefab" is
// added.
Template BundleLoader::LoadHelmetTransform(const std::string& name) {
    return Cached(_loadedHelmetTransform, name, [&] {
        return FromBundle(_helmetTransformBundle, AssetPath::GetHelmetPath(), &Bundle::LoadTemplate, name);
    });
}

Sprite BundleLoader::LoadHelmetImage(const std::string& name) {
    return FromBundle(_helmetBundle, AssetPath::GetLoadHelmetSprite(), &Bundle::LoadSprite, name);
}

Sprite BundleLoader::LoadRoadBackground(const std::string& name) {
    return FromBundle(_roadBGBundle, AssetPath::GetLoadBgPath(), &Bundle::LoadSprite, name);
}

AudioClipPtr BundleLoader::LoadAudioClips(const std::string& name) {
    return Cached(_loadedAudioClips, name,
                  [&] { return FromBundle(_soundBundle, AssetPath::GetAudioPath(), LoadClip, name); });
}

Node& BundleLoader::LoadRoadTrack(const std::string& mapId) {
    return Instantiate(FromBundle(_trackBundle, AssetPath::GetTrackPath(), &Bundle::LoadTemplate, mapId));
}

Template BundleLoader::LoadRoadBlockPrefab(const std::string& name) {
    return Cached(_loadedRoadBlocks, name, [&] {
        return FromBundle(_roadBlockBundle, AssetPath::GetRoadBlockPath(), &Bundle::LoadTemplate, name);
    });
}

// Backgrounds are not cached, so there is no map to clear along with the bundle.
void BundleLoader::DestroyLoadBGBundle() {
    _roadBGBundle.reset();
}

void BundleLoader::DestroyLoadHelmetBundle() {
    _helmetBundle.reset();
}

// Clearing the map with the bundle lets go of the cached templates and also forgets the names that
// were found missing, so the next load asks a newly opened bundle.
void BundleLoader::DestroyLoadHelmetTransformBundle() {
    _helmetTransformBundle.reset();
    _loadedHelmetTransform.clear();
}

void BundleLoader::DestroyRoadTrackBundle() {
    _trackBundle.reset();
}

void BundleLoader::DestroyRoadBlockBundle() {
    _roadBlockBundle.reset();
    _loadedRoadBlocks.clear();
}

} // namespace Tessaro::Utils
