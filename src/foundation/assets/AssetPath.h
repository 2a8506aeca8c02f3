/*
 * Builds the paths of the asset bundles, each a fixed name joined to one common folder inside the
 * resources folder. A path is worked out anew on every call, and nothing here checks that the file
 * exists.
 */
#pragma once

#include "platform/storage/Resources.h"

namespace Tessaro::Constants {

/// Where the eight bundles lie.
struct AssetPath {
    using Path = std::filesystem::path;

    // The trailing slash does not double up when a name is joined: "prefab_bikes" gives
    // "androidAsset/prefab_bikes".
    static Path GetAssetPath() { return Platform::Use<Platform::Resources>().Folder() / "androidAsset/"; }

    static Path GetBikesPath() { return GetAssetPath() / "prefab_bikes"; }
    static Path GetCharacterPath() { return GetAssetPath() / "prefab_character"; }
    static Path GetHelmetPath() { return GetAssetPath() / "prefab_helmets"; }
    static Path GetLoadHelmetSprite() { return GetAssetPath() / "menu_profile_helmet"; }
    static Path GetLoadBgPath() { return GetAssetPath() / "menu_stage_road_background"; }
    static Path GetAudioPath() { return GetAssetPath() / "audio_clips"; }
    static Path GetTrackPath() { return GetAssetPath() / "tracks"; }
    static Path GetRoadBlockPath() { return GetAssetPath() / "road_blocks"; }
};

} // namespace Tessaro::Constants
