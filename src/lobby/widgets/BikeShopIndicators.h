#pragma once

#include "foundation/Prelude.h"
#include "platform/render/Sprite.h"

namespace Tessaro::Ui::main {

/// A row of page dots, its children, of which the current page's is highlighted.
class BikeShopIndicators : public Platform::Component {
public:
    // Set by the template.
    Sprite selectedSprite;
    Sprite unselectedSprite;

    /// Makes exactly `max` dots.
    void Init(int max, int startPosition);
    void OnChangePage(int index);
};

} // namespace Tessaro::Ui::main
