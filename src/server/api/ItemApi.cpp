/*
 * Opens the reward boxes, each kind through a request with its own path and body. All of them
 * share the handler from ItemApiRes, which has RewardOf turn the reply into one BoxReward and
 * hands that to the caller's callback.
 */
#include "server/api/ItemApi.h"

#include "data/records/ItemRecords.h"
#include "foundation/CDebug.h"
#include "server/api/Reply.h"

namespace Tessaro::Network {
namespace {

using namespace Model::ItemModel;

/// Nothing when the type is unknown or its fields are missing.
std::optional<BoxReward> RewardOf(const OpenRes& opened) {
    const std::string& type = opened.rewardType;
    // The amount won and the balances are separate: a win of 50 that leads to a balance of 250
    // gives an amount of 50 and goods that hold 250. Without the balances the reply falls through
    // to the error below.
    if (type == RewardType::Gold && opened.goods) return BoxReward{opened.gold, opened.goods};
    if (type == RewardType::Crank && opened.goods) return BoxReward{opened.crank, opened.goods};
    if (type == RewardType::MyBike && opened.myBike)
        return BoxReward{.id = opened.myBike->bikeId, .myBike = opened.myBike};
    if (type == RewardType::MailBike) return BoxReward{.id = opened.bikeId};
    if (type == RewardType::Character) return BoxReward{.id = opened.characterId};
    CDebug::LogError("Cannot parsing RewardType : " + type);
    return std::nullopt;
}

HttpClient::Handler ItemApiRes(Owner owner, const ItemApi::OnCompleted& onCompleted) {
    return OnReply<OpenRes>([done = Bind(owner, onCompleted)](const Reply<OpenRes>& reply) {
        // This test has to come first: 501 is also a refusal, and the next line would report it to
        // the caller. After a reset the callback is not called.
        if (reply.ResetIfSignedOut()) return;
        if (reply.Refusal()) return done(false, reply.Refusal()->message, {});
        const auto reward = reply.Result() ? RewardOf(*reply.Result()) : std::nullopt;
        // A lost reply, an unreadable one and a reward that RewardOf rejects all end here, as a
        // failure without a message. Past this line the result cannot be null, since a reward is
        // only made from one.
        if (!reward) return done(false, std::nullopt, {});
        done(true, reply.Result()->rewardType, *reward);
    });
}

} // namespace

void ItemApi::OpenPlayBox(Owner owner, const std::string& boxId, OnCompleted onCompleted) {
    ApiSender::Send(this, PlayBoxOpenApi, Wire::Write(PlayBoxReq{boxId}), ItemApiRes(owner, onCompleted));
}

void ItemApi::OpenTimeBox(Owner owner, const std::string& boxId, OnCompleted onCompleted) {
    ApiSender::Send(this, TimeBoxOpenApi, Wire::Write(TimeBoxReq{boxId}), ItemApiRes(owner, onCompleted));
}

void ItemApi::OpenMailBox(Owner owner, const std::string& mailId, OnCompleted onCompleted) {
    ApiSender::Send(this, MailBoxOpenApi, Wire::Write(MailBoxReq{mailId}), ItemApiRes(owner, onCompleted));
}

void ItemApi::OpenAdDrone(Owner owner, OnCompleted onCompleted) {
    ApiSender::Send(this, AdDroneOpenApi, Wire::Write(Wire::Empty{}), ItemApiRes(owner, onCompleted));
}

void ItemApi::OpenFreeGold(Owner owner, OnCompleted onCompleted) {
    ApiSender::Send(this, FreeGoldOpenApi, Wire::Write(Wire::Empty{}), ItemApiRes(owner, onCompleted));
}

} // namespace Tessaro::Network
