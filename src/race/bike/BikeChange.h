#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// Shows one of two bikes at a time, the first to begin with.
class BikeChange : public Component {
public:
    // Set by the scene.
    Ref<Node> objA;
    Ref<Node> objB;

    void Change() { Show(!objA->IsActive()); }

private:
    void OnStart() override { Show(true); }

    void Show(bool first) {
        objA->SetActive(first);
        objB->SetActive(!first);
    }
};

} // namespace Tessaro
