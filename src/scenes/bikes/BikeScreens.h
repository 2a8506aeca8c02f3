// The garage and the bike shop with all that opens from them. Each builder puts its presenter on `root`.
#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {
class UIController;
}

namespace Tessaro::Scenes {

void BuildGarageScreen(Node& root, UIController& ui);
void BuildBikeShopScreen(Node& root);
/// It stands at the origin, and covers every screen but the goods bar.
void BuildUpgradeScene(Node& root, Node& goodsBar);

void BuildBreakUpPopup(Node& root);
void BuildGarageFullPopup(Node& root);
void BuildEnhancePopup(Node& root);
void BuildRenewOfferPopup(Node& root);
void BuildAddSlotPopup(Node& root);

} // namespace Tessaro::Scenes
