/*
 * Sends the store's two requests and turns each reply into a success flag and data for the caller,
 * except that a reply for which ResetIfSignedOut returns true ends there, without the callback.
 */
#include "server/api/StoreApi.h"

#include "data/records/ItemRecords.h"
#include "foundation/CDebug.h"
#include "server/api/Reply.h"

namespace Tessaro::Network {

namespace Store = Model::StoreModel;
using Model::ItemModel::OpenRes;

void StoreApi::List(Owner owner, OnListCompleted onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<Store::ListRes>& reply) {
        if (reply.ResetIfSignedOut()) return;
        // A parse error is only logged. Success depends on Result alone, and a reply without one
        // yields an empty list.
        if (reply.ParseError()) CDebug::LogError(*reply.ParseError());
        if (!reply.Result()) return done(false, {});
        done(true, reply.Result()->storeItems);
    };
    ApiSender::Send(this, StoreListApi, Wire::Write(Wire::Empty{}), OnReply<Store::ListRes>(handle));
}

void StoreApi::Exchange(Owner owner, const std::string& itemId, OnExchangeCompleted onCompleted) {
    // This reply's text stays out of the log, hence no OnReply.
    const auto handle = [done = Bind(owner, onCompleted)](const std::optional<HttpResponse>& response) {
        const Reply<OpenRes> reply(response);
        if (reply.ResetIfSignedOut()) return;
        // Success follows from the goods: a result that carries none is reported as a failure.
        const auto goods = reply.Result() ? reply.Result()->goods : std::nullopt;
        done(goods.has_value(), goods);
    };
    ApiSender::Send(this, StoreExchange, Wire::Write(Store::StoreExchangeReq{itemId}), handle);
}

} // namespace Tessaro::Network
