/*
 * Lists the owned riders as tiles and applies a choice as soon as it is made. A tap only sets the
 * observable id; its subscriber marks the tiles, stores the choice and announces it. Tiles, clicks
 * and that subscription last for one activation and are made again at the next.
 */
#include "lobby/profile/CharacterPresenter.h"

#include "foundation/GameEventManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Clicks.h"
#include "foundation/ui/Messages.h"
#include "lobby/profile/CharacterComponent.h"
#include "platform/ui/Label.h"

namespace Tessaro::Ui {
namespace {

constexpr double PickerClickGap = 0.3;

} // namespace

void CharacterPresenter::OnStart() {
    OnClick(this, *_confirm, [this] { GetNode().SetActive(false); },
            {.throttle = PickerClickGap, .sound = AudioItem::BUTTON_CLICK_2});
    _title->SetText(TextOf("charTitle"));
    _description->SetText(TextOf("charBody01"));
    _confirmText->SetText(TextOf("ok"));
}

void CharacterPresenter::OnActivate() {
    _selectedId.Set(TessaroPref::GetCharacterId());
    for (const std::string& characterId : TessaroPref::GetCharacters())
        AddTile(characterId);
    // Subscribed after the tiles exist, because Choose walks them to mark the selected one.
    _selectedId.Subscribe(WhileActive(), [this](const std::string& characterId) { Choose(characterId); });
}

void CharacterPresenter::OnDeactivate() {
    // Activation adds a tile for each rider without clearing the root, so tiles left here would
    // appear twice next time.
    _cRoot->DestroyChildren();
    Closed.Emit();
}

void CharacterPresenter::AddTile(const std::string& characterId) {
    auto& tile = Instantiate(_cPrefab, _cRoot.Get()).Require<CharacterComponent>();
    tile.GetNode().SetName("Rider" + characterId);
    tile.SetData(characterId);
    // The id is captured by value, since the click comes long after the parameter reference has
    // ended.
    OnClick(WhileActive(), *tile.Select, [this, characterId] { _selectedId.Set(characterId); },
            {.throttle = PickerClickGap});
}

void CharacterPresenter::Choose(const std::string& characterId) const {
    for (CharacterComponent* tile : _cRoot->GetAllInTree<CharacterComponent>())
        tile->CId == characterId ? tile->OnSelected() : tile->OnUnSelected();
    // Stored before the event goes out, so that a listener reading the preference finds the new
    // rider.
    TessaroPref::SetCharacterId(characterId);
    GameEventManager::TriggerEvent(GameEvent::UIChangeCharacter);
}

} // namespace Tessaro::Ui
