#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// Lets the card camera on its node draw only a few times a second, which is enough for a bike that sways slowly, and
/// not in the same frames as its neighbours. A bike that has just been placed is drawn at once.
class CardCameraPacer : public Component {
private:
    void OnActivate() override;
    void OnLateFrame() override;

    Ref<Node> _drawnBike;
    std::int64_t _drawnTurn = 0;
};

} // namespace Tessaro
