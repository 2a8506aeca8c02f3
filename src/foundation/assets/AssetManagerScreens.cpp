// The asset manager's templates and pictures for the lobby's screens.

#include "foundation/assets/AssetManager.h"

#include "data/models/EventModel.h"
#include "data/models/RewardForm.h"
#include "foundation/assets/Loaders.h"
#include "foundation/ui/iCollectionViewCell.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"

namespace Tessaro {

Template AssetManager::GetThemeModel(const std::string& themeId) const {
    const std::string path = "UI/prefabs/theme/" + themeId;
    // An empty template counts as false, so a theme without a model throws and names the path,
    // such as "UI/prefabs/theme/t001".
    if (Template model = _prefabLoader->GetPrefab(path)) return model;
    throw std::invalid_argument("No files : " + path);
}

Node* AssetManager::GetEventNotice(const EventNotice* notice) const {
    if (!notice) throw std::invalid_argument("eventNotice is null");
    // Notices and events share a panel. A kind outside these cases falls through to null, whereas
    // a missing notice has already thrown.
    switch (notice->EventType) {
    case EventType::Quest: return _prefabLoader->GetTransform("UI/prefabs/eventNotice/QuestPanel");
    case EventType::Notice:
    case EventType::Event: return _prefabLoader->GetTransform("UI/prefabs/eventNotice/EventPanel");
    }
    return nullptr;
}

// Turns the prefab loader's null into an exception with the caller's message, which is what lets
// the getters built on it return references.
Node& AssetManager::RequireInstance(const std::string& path, const char* complaint) const {
    if (Node* instance = _prefabLoader->GetTransform(path)) return *instance;
    throw std::runtime_error(complaint);
}

Node& AssetManager::GetEventIndicator() const {
    return RequireInstance("UI/prefabs/eventNotice/indicator", "Cannot find Indicator prefab");
}

Node& AssetManager::GetBikeShopIndicator() const {
    return RequireInstance("UI/prefabs/bikeShop/indicator", "Cannot initiate bike shop indicator");
}

iCollectionViewCell& AssetManager::GetBikeShopCard() const {
    // The instance is made first and the component then required from it, so the card's template
    // must carry an iCollectionViewCell.
    return RequireInstance("UI/prefabs/bikeCard/CardView", "Cannot find bike card").Require<iCollectionViewCell>();
}

Node* AssetManager::GetNumericTransform(const std::string& spritePath, const std::string& prefabPath) const {
    const Sprite sprite = FindSprite(spritePath);
    // The sprite is looked up first, so that a missing one leaves no unused instance behind in the
    // scene.
    Node* instance = sprite ? _prefabLoader->GetTransform(prefabPath) : nullptr;
    if (!instance) return nullptr;

    Image& image = instance->Require<Image>();
    image.SetSprite(sprite);
    // Has to follow SetSprite, because the native size is that of the sprite being shown.
    image.SetNativeSize();
    return instance;
}

Sprite AssetManager::GetBoxImage(Scripts::Model::RewardForm form) const {
    using enum Scripts::Model::RewardForm;
    // A form with a missing picture gives an empty sprite, since FindSprite does not throw. Only a
    // form without a picture of its own throws.
    switch (form) {
    case Crank: return FindSprite("Sprites/box/crankBox");
    case Gold: return FindSprite("Sprites/box/goldBox");
    case Bike: return FindSprite("Sprites/box/bikeBox");
    case Character: return FindSprite("Sprites/box/imgCharactor");
    case NormalBox: return FindSprite("Sprites/box/imgNormalbox");
    case GoldBox: return FindSprite("Sprites/box/imgGoldbox");
    case SilverBox: return FindSprite("Sprites/box/imgSilverbox");
    case BronzeBox: return FindSprite("Sprites/box/imgBronzebox");
    case RainbowBox: return FindSprite("Sprites/box/imgRainbowbox");
    case None: throw std::invalid_argument("cannot find : None");
    }
    // The switch has no default, so a value that matches no case, such as a number cast to the
    // enum, arrives here.
    throw std::invalid_argument(Format("cannot find : {0}", form));
}

} // namespace Tessaro
