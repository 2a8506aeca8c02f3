#pragma once

#include "foundation/Prelude.h"
#include "platform/audio/AudioClip.h"
#include "platform/storage/Bundle.h"

namespace Tessaro::Utils {

/// Opens each bundle when an asset of it is first needed and keeps it open. An asset that is missing loads as nothing,
/// and the caches remember that too. What is still in use when its bundle closes stays valid.
class BundleLoader {
public:
    Template LoadBikeTransform(const std::string& bikeId);
    /// A copy of the card material with the bike's picture.
    std::optional<Material> LoadCardMaterial(const std::string& bikeId);
    Template LoadCharacterPrefab(const std::string& cId);
    Template LoadHelmetTransform(const std::string& name);
    Sprite LoadHelmetImage(const std::string& name);
    Sprite LoadRoadBackground(const std::string& name);
    AudioClipPtr LoadAudioClips(const std::string& name);
    /// A new instance. Throws when there is no such track.
    Node& LoadRoadTrack(const std::string& mapId);
    Template LoadRoadBlockPrefab(const std::string& name);

    void DestroyLoadBGBundle();
    void DestroyLoadHelmetBundle();
    void DestroyLoadHelmetTransformBundle();
    void DestroyRoadTrackBundle();
    void DestroyRoadBlockBundle();

private:
    std::unique_ptr<Bundle> _roadBGBundle;
    std::unique_ptr<Bundle> _helmetBundle;
    std::unique_ptr<Bundle> _helmetTransformBundle;
    std::unique_ptr<Bundle> _bikeTransformBundle;
    std::unique_ptr<Bundle> _soundBundle;
    std::unique_ptr<Bundle> _characterBundle;
    std::unique_ptr<Bundle> _trackBundle;
    std::unique_ptr<Bundle> _roadBlockBundle;

    std::map<std::string, Template> _loadedHelmetTransform;
    std::map<std::string, Template> _loadedBikeTransform;
    std::map<std::string, TexturePtr> _loadedCardTextures;
    std::optional<Material> _loadedCardMaterial;
    std::map<std::string, AudioClipPtr> _loadedAudioClips;
    std::map<std::string, Template> _loadedCharacterBundle;
    std::map<std::string, Template> _loadedRoadBlocks;
};

} // namespace Tessaro::Utils
