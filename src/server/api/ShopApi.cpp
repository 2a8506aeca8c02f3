/*
 * Fetches the shop's list and puts the bikes and balances from the reply into the hub before the
 * callback runs.
 */
#include "server/api/ShopApi.h"

#include "data/models/ModelManager.h"
#include "foundation/CDebug.h"
#include "server/api/Reply.h"

namespace Tessaro::Network {

namespace Shop = Model::ShopModel;

void ShopApi::List(Owner owner, int gold, OnCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<Shop::ListRes>& reply) {
        if (reply.ResetIfSignedOut()) return;
        if (const Shop::ListRes* result = reply.Result()) {
            // Bikes and balances may each be missing, and the hub then keeps what it has.
            if (result->bikes) ModelManager::Instance()->UpdateShopBikeList(*result->bikes);
            if (result->goods) ModelManager::Instance()->GoodsModel.Confirm(*result->goods);
        }
        // Success depends on the code alone, so a code 0 without a result counts too.
        done(reply.Succeeded());
        if (reply.ParseError()) CDebug::LogError("shop/list : " + *reply.ParseError());
    };
    ApiSender::Send(this, ListApi, Wire::Write(Shop::ListReq{gold}), OnReply<Shop::ListRes>(handle));
}

} // namespace Tessaro::Network
