// The one door through which game code gets templates, sprites, materials, clips, tracks and texts, whether they lie in
// the built-in resources, a bundle or the string table. New instances stand at the top of the scene and belong to the
// caller. Unless an operation says that it gives nothing, a missing asset is a programming error and throws.
#pragma once

#include "foundation/Singleton.h"
#include "foundation/prefs/LanguagesType.h"
#include "foundation/prefs/LoginType.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

#include <array>
#include <optional>

enum class GameAssetType { Characters, Bikes, Helmets, Controllers, Enemy };

namespace Platform {
class Pool;
}

namespace Tessaro {

namespace AssetLoader {
class IPrefabLoader;
class IResourceLoader;
} // namespace AssetLoader
namespace Scripts {
class IStringLoader;
namespace Model {
enum class RewardForm;
}
} // namespace Scripts
namespace Utils {
class BundleLoader;
}
struct EventNotice;
class iCollectionViewCell;

class AssetManager : public Singleton<AssetManager> {
public:
    using SpritePair = std::array<Sprite, 2>;

    /// The layers that GetGamePrefab puts the root of an instance on.
    static constexpr int BikeLayer = 12;
    static constexpr int CharacterLayer = 13;
    static constexpr int HelmetLayer = 15;

    AssetManager();
    ~AssetManager() override;

    /// Creates the loaders. An object on no node works as a facade after this, without being registered.
    void Init();

    // Texts.

    /// Empty, after an error line, for an unknown key.
    std::string GetString(const std::string& key) const;
    std::string GetHelmetCondition(const std::string& helmetId) const;
    /// Empty, after an error line, for an achievement that unlocks no helmet.
    std::string GetAchievementDescription(const std::string& achievementId) const;

    // Bikes, riders, helmets, roads and sound.

    /// A new instance. With `shop`, a bike comes from the pool that DisableShopBike returns it to.
    Node& GetGamePrefab(GameAssetType type, const std::string& id, bool shop = false);
    /// With no bike, destroys the pool.
    void DisableShopBike(Ref<Node> bike);
    void DisableObject(Node& node) const;
    void DestroyCoin(Ref<Node> coin) const;
    void DestroySpeed(Ref<Node> speed) const;
    /// A new instance of the map's track.
    Node& GetRoad(const std::string& mapId);
    /// Nothing when missing.
    Template GetRoadBlockPrefab(const std::string& blockName);
    /// Nothing when missing.
    AudioClipPtr LoadAudio(const std::string& name);
    /// The helmet's picture; nothing when missing.
    Sprite GetHelmet(const std::string& helmetId);
    Material GetMaterialOfBikeOnCard(const std::string& bikeId);

    void UnloadTrack();
    void UnLoadStageBundle();
    void UnloadProfileBundle();

    // Templates of the screens; all but the first give a new instance.

    Template GetThemeModel(const std::string& themeId) const;
    /// Null for a kind without a template.
    Node* GetEventNotice(const EventNotice* notice) const;
    Node& GetEventIndicator() const;
    Node& GetBikeShopIndicator() const;
    iCollectionViewCell& GetBikeShopCard() const;
    /// The template's image shows the sprite at its own size. Null when either is missing.
    Node* GetNumericTransform(const std::string& spritePath, const std::string& prefabPath) const;

    // Sprites.

    Sprite GetSuccessSprite() const;
    Sprite GetFailedSprite() const;
    Sprite GetOverFilledStar() const;
    Sprite GetOverEmptyStar() const;
    Sprite GetDetailStar(bool on) const;
    /// The level is clamped to 0..15.
    Sprite GetEnhancedLevel(int level) const;
    Sprite GetRankLevel(const std::string& grade) const;
    /// For 1 to 3.
    Sprite GetStartTimer(int number) const;
    Sprite GetStartNormalTimer(int number) const;
    Sprite GetStartImage(bool init) const;
    Sprite GetEventIndicatorSprite(bool selected) const;
    Sprite GetMapImage(const std::string& themeId, bool large) const;
    Sprite GetLockMapImage(const std::string& themeId) const;
    /// The lettering of a map's name, such as "ROAD07".
    Sprite GetRoadName(const std::string& roadId, bool big) const;
    Sprite GetBoxImage(Scripts::Model::RewardForm form) const;
    /// On, off.
    SpritePair GetGameCenter() const;
    SpritePair GetGooglePlay() const;
    SpritePair GetGuestLogin() const;
    SpritePair GetFacebook() const;
    /// Off, on; for the riders 0 to 2.
    SpritePair GetNameImages(int character, LanguagesType language) const;

    // Sprites that are nothing when missing.

    /// Sign-in, sign-out.
    SpritePair GetSettingGameCenter(LanguagesType language) const;
    SpritePair GetSettingGooglePlay(LanguagesType language) const;
    SpritePair GetSettingFacebook(LanguagesType language) const;
    Sprite GetSocialIcon(LoginType type) const;
    Sprite GetCharacterSelectImage(const std::string& characterId) const;
    Sprite GetMoreGame() const;
    Sprite GetNewBikeGradeImage(const std::string& grade) const;
    Sprite GetNewBikeSelectedImage(const std::string& grade) const;

private:
    void OnCreate() override;

    Pool& BikeShopPool();
    Node& NewBike(const std::string& id, bool shop);
    Node& RequireInstance(const std::string& path, const char* complaint) const;
    Sprite FindSprite(const std::string& path) const;
    Sprite RequireSprite(const std::string& path) const;
    Sprite RequireSprite(const std::string& path, const std::string& complaint) const;
    Sprite TimerSprite(int number, std::string_view suffix) const;
    SpritePair SettingPair(std::string_view provider, LanguagesType language) const;
    SpritePair LoginPair(std::string_view provider, std::string_view title) const;

    std::unique_ptr<AssetLoader::IPrefabLoader> _prefabLoader;
    std::unique_ptr<AssetLoader::IResourceLoader> _resourceLoader;
    std::unique_ptr<Scripts::IStringLoader> _stringLoader;
    std::unique_ptr<Utils::BundleLoader> _bundleLoader;
    Ref<Pool> _bikeShopPool;
};

} // namespace Tessaro
