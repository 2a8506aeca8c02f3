#pragma once

#include "foundation/Prelude.h"
#include "platform/render/Sprite.h"

namespace Platform {
class Button;
class Image;
} // namespace Platform

namespace Tessaro {

/// One rider's tile, in the profile's picker and on the sign-up screen.
class CharacterComponent : public Component {
public:
    // Set by the template.
    Ref<Image> mainImage;
    Ref<Node> selectedBox;
    Ref<Image> selectedName;
    Ref<Button> Select;

    /// 0 for "MW", 1 for "SL", 2 for "JH".
    int id = 0;
    std::string CId;

    void SetData(const std::string& characterId);
    /// Takes the name sprites of the interface language, and shows the tile as not selected.
    void SetImages();
    void OnSelected() { Show(true); }
    void OnUnSelected() { Show(false); }

private:
    void OnActivate() override { SetImages(); }
    void Show(bool selected);

    /// Not selected, and selected.
    std::array<Sprite, 2> names;
};

} // namespace Tessaro
