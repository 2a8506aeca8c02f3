/*
 * Shows one rider's portrait and a name sprite that depends on language and selection. SetData
 * fixes the numeric id first, because SetImages looks up the names by it.
 */
#include "lobby/profile/CharacterComponent.h"

#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/ui/Image.h"

namespace Tessaro {

void CharacterComponent::SetData(const std::string& characterId) {
    constexpr std::string_view Ids[] = {"MW", "SL", "JH"};
    // The id is the position in the list, so "SL" gives 1; an unlisted rider leaves it unchanged.
    if (const auto known = std::ranges::find(Ids, characterId); known != std::end(Ids))
        id = static_cast<int>(known - Ids);
    CId = characterId;
    mainImage->SetSprite(AssetManager::Instance()->GetCharacterSelectImage(characterId));
    SetImages();
}

void CharacterComponent::SetImages() {
    names = AssetManager::Instance()->GetNameImages(id, TessaroPref::GetCurrentLan());
    Show(false);
}

void CharacterComponent::Show(bool selected) {
    selectedBox->SetActive(selected);
    // The flag serves as index: false takes sprite 0, true sprite 1.
    selectedName->SetSprite(names[selected]);
    selectedName->SetNativeSize();
}

} // namespace Tessaro
