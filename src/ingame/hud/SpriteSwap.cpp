/*
 * Picks one of two sprites afresh from the button's current state whenever that state or the
 * sprites change.
 */
#include "ingame/hud/SpriteSwap.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Tessaro {

void SpriteSwap::SetSprites(Sprite normal, Sprite pressed) {
    _normal = std::move(normal);
    _pressed = std::move(pressed);
    Refresh();
}

void SpriteSwap::OnCreate() {
    const Button& button = GetNode().Require<Button>();
    // Refresh shows whatever sprites are held, so SetSprites should come before the first press.
    button.PressedChanged.Subscribe(this, [this](bool) { Refresh(); });
    button.InteractableChanged.Subscribe(this, [this](bool) { Refresh(); });
}

void SpriteSwap::Refresh() const {
    const Button& button = GetNode().Require<Button>();
    GetNode().Require<Image>().SetSprite(button.IsPressed() || !button.IsInteractable() ? _pressed : _normal);
}

} // namespace Tessaro
