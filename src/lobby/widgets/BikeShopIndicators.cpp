/*
 * Reconciles the child dots with the page count, then gives each child one of two sprites by its
 * position.
 */
#include "lobby/widgets/BikeShopIndicators.h"

#include "foundation/assets/AssetManager.h"
#include "platform/ui/Image.h"

namespace Tessaro::Ui::main {

void BikeShopIndicators::Init(int max, int startPosition) {
    int count = 0;
    for (Node* dot : GetNode().Children())
        if (++count > max) dot->Destroy();
    // With five dots and a max of three, count is already five here and nothing is made; with two
    // dots, one is added.
    for (; count < max; ++count)
        AssetManager::Instance()->GetBikeShopIndicator().SetParent(&GetNode());
    OnChangePage(startPosition);
}

void BikeShopIndicators::OnChangePage(int index) {
    int page = 0;
    for (const Node* dot : GetNode().Children())
        dot->Require<Image>().SetSprite(page++ == index ? selectedSprite : unselectedSprite);
}

} // namespace Tessaro::Ui::main
