#pragma once

#include "foundation/Prelude.h"
#include "platform/render/Sprite.h"

namespace Tessaro {

/// The look of a button that is a picture: the Image beside it shows a second sprite while the Button is pressed or
/// cannot be.
class SpriteSwap : public Component {
public:
    void SetSprites(Sprite normal, Sprite pressed);

private:
    void OnCreate() override;
    void Refresh() const;

    Sprite _normal;
    Sprite _pressed;
};

} // namespace Tessaro
