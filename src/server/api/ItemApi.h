#pragma once

#include "data/records/MainModel.h"
#include "foundation/Prelude.h"

namespace Tessaro::Network {

namespace RewardType {
constexpr std::string_view Gold = "GOLD";
constexpr std::string_view Crank = "CRANK";
constexpr std::string_view MyBike = "MY_BIKE";
constexpr std::string_view MailBike = "MAIL_BIKE"; ///< A bike that found no free slot and went to the mail.
constexpr std::string_view Character = "CHARACTER";
} // namespace RewardType

/// What a box held. Only the fields that its reward type names are set.
struct BoxReward {
    int amount = 0;                            ///< Gold, Crank: how much was won.
    std::optional<MainModel::GoodsData> goods; ///< Gold, Crank: the balances afterwards, if the server sent them.
    std::string id;                            ///< MyBike, MailBike: the catalogue id. Character: the rider's id.
    std::optional<MainModel::MyBike> myBike;   ///< MyBike: the new owned bike.
};

/// Opens reward boxes. Applying the reward is up to the caller.
class IItemApi : public Object {
public:
    /// When the server refuses, `rewardType` holds its message instead.
    using OnCompleted =
        std::function<void(bool success, const std::optional<std::string>& rewardType, const BoxReward& reward)>;

    virtual void OpenPlayBox(Owner owner, const std::string& boxId, OnCompleted onCompleted) = 0;
    virtual void OpenTimeBox(Owner owner, const std::string& boxId, OnCompleted onCompleted) = 0;
    virtual void OpenMailBox(Owner owner, const std::string& mailId, OnCompleted onCompleted) = 0;
    virtual void OpenAdDrone(Owner owner, OnCompleted onCompleted) = 0;
    virtual void OpenFreeGold(Owner owner, OnCompleted onCompleted) = 0;
};

class ItemApi final : public IItemApi {
public:
    static constexpr std::string_view PlayBoxOpenApi = "item/playBox/open";
    static constexpr std::string_view TimeBoxOpenApi = "item/timeBox/open";
    static constexpr std::string_view MailBoxOpenApi = "item/mailbox/open";
    static constexpr std::string_view AdDroneOpenApi = "item/adDrone/open";
    static constexpr std::string_view FreeGoldOpenApi = "item/freeGold/open";

    void OpenPlayBox(Owner owner, const std::string& boxId, OnCompleted onCompleted) override;
    void OpenTimeBox(Owner owner, const std::string& boxId, OnCompleted onCompleted) override;
    void OpenMailBox(Owner owner, const std::string& mailId, OnCompleted onCompleted) override;
    void OpenAdDrone(Owner owner, OnCompleted onCompleted) override;
    void OpenFreeGold(Owner owner, OnCompleted onCompleted) override;
};

} // namespace Tessaro::Network
