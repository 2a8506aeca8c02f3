/*
 * Copies the gold and crank balances into the preferences; a server reply first replaces both in
 * memory and then takes the same path.
 */
#include "data/models/GoodsModel.h"

#include "data/records/MainModel.h"
#include "foundation/prefs/TessaroPref.h"

namespace Tessaro {

void GoodsModel::Confirm() const {
    TessaroPref::SetCurrentGold(static_cast<std::uint32_t>(Gold.Value()));
    TessaroPref::SetCurrentCrank(static_cast<std::uint32_t>(Crank.Value()));
}

void GoodsModel::Confirm(const MainModel::GoodsData& goods) {
    Gold.Set(goods.gold);
    Crank.Set(goods.crank);
    Confirm();
}

} // namespace Tessaro
