#include "server/api/BikeApi.h"

#include "data/records/BikeRecords.h"
#include "foundation/CDebug.h"
#include "server/api/Reply.h"

namespace Tessaro::Network {
namespace {

using namespace Model::BikeModel;
using std::nullopt;

/// Every operation of the garage changes the balances, so a result without them is no success.
template <class T>
const T* ResultWithGoods(const Reply<T>& reply) {
    return reply.Result() && reply.Result()->goods ? reply.Result() : nullptr;
}

} // namespace

void BikeApi::Reinforce(Owner owner, const std::string& myBikeId, bool tutorial, OnReinforceDelegate onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<ReinforceRes>& reply) {
        if (reply.ResetIfSignedOut()) return;
        if (reply.ParseError()) CDebug::LogError(fmt::format("{}, {}", *reply.ParseError(), ReinforceApi));
        const ReinforceRes* result = ResultWithGoods(reply);
        if (result && !result->success) return done(true, false, nullopt, result->addChance, result->goods);
        if (result && result->myBike) return done(true, true, result->myBike, 0, result->goods);
        if (result) CDebug::LogError("Reinforced my bike info is null");
        done(false, false, nullopt, 0, nullopt);
    };
    ApiSender::Send(this, ReinforceApi, Wire::Write(ReinforceReq{myBikeId, tutorial}), OnReply<ReinforceRes>(handle));
}

void BikeApi::BreakUp(Owner owner, const std::string& myBikeId, OnBreakUpDelegate onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<BreakUpRes>& reply) {
        if (reply.ResetIfSignedOut()) return;
        const BreakUpRes* result = ResultWithGoods(reply);
        if (!result) return done(false, nullopt);
        done(true, result->goods);
    };
    ApiSender::Send(this, BreakupApi, Wire::Write(BreakUpReq{myBikeId}), OnReply<BreakUpRes>(handle));
}

void BikeApi::Purchase(Owner owner, const std::string& bikeId, OnPurchaseDelegate onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<PurchaseRes>& reply) {
        if (reply.ResetIfSignedOut()) return;
        const PurchaseRes* result = ResultWithGoods(reply);
        if (!result || !result->myBike) return done(false, nullopt, nullopt);
        done(true, result->myBike, result->goods);
    };
    ApiSender::Send(this, PurchaseApi, Wire::Write(PurchaseReq{bikeId}), OnReply<PurchaseRes>(handle));
}

void BikeApi::AddSlot(Owner owner, OnAddSlotDelegate onCompleted) {
    const auto handle = [done = Bind(owner, onCompleted)](const Reply<AddSlotRes>& reply) {
        if (reply.ResetIfSignedOut()) return;
        const AddSlotRes* result = ResultWithGoods(reply);
        if (!result) return done(false, -1, nullopt);
        done(true, result->slot, result->goods);
    };
    ApiSender::Send(this, AddSlotApi, Wire::Write(Wire::Empty{}), OnReply<AddSlotRes>(handle));
}

} // namespace Tessaro::Network
