/*
 * Serves game code by forwarding requests to four loaders, which Init creates and which must exist
 * before any request. Shop bikes take a path of their own through a named pool that is made on
 * demand, kept across scenes and destroyed on request; other instances are made from bundle
 * templates or by the prefab loader. Descriptions of achievements and helmets combine small tables
 * with the string loader's texts.
 */
#include "foundation/assets/AssetManager.h"

#include "foundation/CDebug.h"
#include "foundation/assets/BundleLoader.h"
#include "foundation/assets/LetterCase.h"
#include "foundation/assets/Loaders.h"
#include "foundation/assets/StringLoader.h"
#include "platform/core/Format.h"
#include "platform/core/Pool.h"

namespace Tessaro {
namespace {

constexpr auto BikeShopPoolName = "BikeShopPool";

// Only these ids have a condition text, and its key is "condition" plus the id, as in
// "conditionH02".
constexpr std::array HelmetsWithCondition{"H02", "H03", "H04", "H05", "H06", "H07", "H08", "H09", "H10"};

struct CountedAchievement {
    std::string_view id;
    const char* key;
    int count;
};

// The text under the key is a pattern that takes the count, so achievements can share one:
// "A10201" and "A10206" both use "msgA1020", with 3 and 50.
constexpr std::array<CountedAchievement, 8> CountedAchievements{{
    {"A10031", "msgA1003", 50},
    {"A10001", "msgA1000", 5},
    {"A10201", "msgA1020", 3},
    {"A10103", "msgA1010", 100},
    {"A10311", "msgA1031", 10},
    {"A10206", "msgA1020", 50},
    {"A10111", "msgA1011", 100},
    {"A10011", "msgA1001", 100},
}};
// Stands outside the table because its pattern is filled with another localised text, not with a
// number.
constexpr std::string_view FirstThemeAchievement = "A10131";

Node& OnLayer(int layer, Node& node) {
    node.SetLayer(layer);
    return node;
}

} // namespace

AssetManager::AssetManager() = default;
// Defined here because the header only declares the loader types, and unique_ptr needs the
// complete types to delete them.
AssetManager::~AssetManager() = default;

void AssetManager::OnCreate() {
    GetNode().KeepAcrossScenes();
    Singleton::OnCreate();
    // Also in a duplicate: after a full reset, this is what stores the language again.
    Init();
}

// A repeated call replaces all four loaders and destroys the former ones, but leaves the shop
// pool's handle alone.
void AssetManager::Init() {
    _prefabLoader = std::make_unique<Scripts::PrefabLoader>();
    _resourceLoader = std::make_unique<Scripts::ResourceLoader>();
    _stringLoader = std::make_unique<Scripts::StringLoader>();
    _bundleLoader = std::make_unique<Utils::BundleLoader>();
}

std::string AssetManager::GetString(const std::string& key) const {
    return _stringLoader->GetString(key);
}

std::string AssetManager::GetHelmetCondition(const std::string& helmetId) const {
    if (std::ranges::find(HelmetsWithCondition, helmetId) == HelmetsWithCondition.end())
        throw std::invalid_argument("");
    return GetString("condition" + helmetId);
}

std::string AssetManager::GetAchievementDescription(const std::string& achievementId) const {
    if (achievementId == FirstThemeAchievement) return Format(GetString("msgA1013"), GetString("hbird"));
    for (const auto& [id, key, count] : CountedAchievements)
        if (id == achievementId) return Format(GetString(key), count);
    CDebug::LogError("Cannot find achievement : " + achievementId);
    return {};
}

Node& AssetManager::GetGamePrefab(GameAssetType type, const std::string& id, bool shop) {
    // Called for its effect alone: a request of any type, not just for a shop bike, makes sure
    // that the pool exists.
    BikeShopPool();
    switch (type) {
    case GameAssetType::Characters: return OnLayer(CharacterLayer, Instantiate(_bundleLoader->LoadCharacterPrefab(id)));
    case GameAssetType::Bikes: return OnLayer(BikeLayer, NewBike(id, shop));
    case GameAssetType::Helmets:
        return OnLayer(HelmetLayer, Instantiate(_bundleLoader->LoadHelmetTransform(UpperCase(id))));
    // Controllers and Enemy end up here. Their ids are put in lower case, while helmet ids go to
    // the bundle in upper case.
    default:
        if (Node* instance = _prefabLoader->GetTransform(Format("{0}/{1}", type, LowerCase(id)))) return *instance;
        throw std::invalid_argument(Format("No {0} files : {1}", type, id));
    }
}

Node& AssetManager::NewBike(const std::string& id, bool shop) {
    const Template prefab = _bundleLoader->LoadBikeTransform(id);
    // A plain instance has no tie to the pool; only a shop bike is meant to go back through
    // DisableShopBike.
    if (!shop) return Instantiate(prefab);
    Node& bike = BikeShopPool().Spawn(prefab);
    CDebug::Log("Spawn Bike");
    return bike;
}

Pool& AssetManager::BikeShopPool() {
    // The handle can still be set when the pool's node has been destroyed, so both are tested
    // before the pool is reused.
    if (!_bikeShopPool || _bikeShopPool->GetNode().IsDestroyed()) {
        _bikeShopPool = Use<Pools>().Get(BikeShopPoolName);
        _bikeShopPool->GetNode().KeepAcrossScenes();
    }
    return *_bikeShopPool;
}

void AssetManager::DisableShopBike(Ref<Node> bike) {
    // An empty handle is a request to tear down the pool, not a call to ignore as in DestroyCoin.
    if (bike) return BikeShopPool().Despawn(*bike);
    Use<Pools>().Destroy(BikeShopPoolName);
    // With the handle cleared, the next call to BikeShopPool fetches the pool by name again.
    _bikeShopPool = nullptr;
}

void AssetManager::DisableObject(Node& node) const {
    _prefabLoader->DisableTransform(node);
}

void AssetManager::DestroyCoin(Ref<Node> coin) const {
    // The coin goes to the prefab loader to be disabled, as DestroySpeed does too; an empty handle
    // does nothing.
    if (coin) DisableObject(*coin);
}

void AssetManager::DestroySpeed(Ref<Node> speed) const {
    if (speed) DisableObject(*speed);
}

Node& AssetManager::GetRoad(const std::string& mapId) {
    return _bundleLoader->LoadRoadTrack(mapId);
}

Template AssetManager::GetRoadBlockPrefab(const std::string& blockName) {
    return _bundleLoader->LoadRoadBlockPrefab(blockName);
}

AudioClipPtr AssetManager::LoadAudio(const std::string& name) {
    return _bundleLoader->LoadAudioClips(name);
}

Sprite AssetManager::GetHelmet(const std::string& helmetId) {
    // The id loses its first letter, so "H02" becomes "imgHelmet02@2x". The test for an empty id
    // comes first because substr(1) would throw on it.
    return helmetId.empty() ? Sprite{} : _bundleLoader->LoadHelmetImage("imgHelmet" + helmetId.substr(1) + "@2x");
}

Material AssetManager::GetMaterialOfBikeOnCard(const std::string& bikeId) {
    if (std::optional<Material> material = _bundleLoader->LoadCardMaterial(bikeId)) return *material;
    throw std::invalid_argument("No Card Material files : " + bikeId);
}

void AssetManager::UnloadTrack() {
    _bundleLoader->DestroyRoadTrackBundle();
    _bundleLoader->DestroyRoadBlockBundle();
}

void AssetManager::UnLoadStageBundle() {
    _bundleLoader->DestroyLoadBGBundle();
}

void AssetManager::UnloadProfileBundle() {
    _bundleLoader->DestroyLoadHelmetBundle();
}

} // namespace Tessaro
