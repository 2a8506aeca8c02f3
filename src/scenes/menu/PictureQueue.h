#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class Graphic;
}

namespace Tessaro::Scenes {

/// Spreads the cost of pictures that are rendered when they are first drawn: each stays transparent until it is on the
/// screen, and only one starts to fade in with each frame, the one nearest to the middle of its row first.
class PictureQueue : public Component {
public:
    void Add(Graphic& picture);

private:
    void OnLateFrame() override;

    std::vector<Ref<Graphic>> _waiting;
};

} // namespace Tessaro::Scenes
