#pragma once

#include "data/records/MainModel.h"
#include "foundation/Prelude.h"

namespace Tessaro::Network {

/// The garage. Applying a reply is up to the caller. With `apiSuccess` the goods are always there, and so is the bike
/// of a purchase or of an enhancement that succeeded.
class IBikeApi : public Object {
public:
    using OnReinforceDelegate =
        std::function<void(bool apiSuccess, bool success, const std::optional<MainModel::MyBike>& myBike,
                           double addChance, const std::optional<MainModel::GoodsData>& goodsData)>;
    using OnBreakUpDelegate =
        std::function<void(bool apiSuccess, const std::optional<MainModel::GoodsData>& goodsData)>;
    using OnPurchaseDelegate = std::function<void(bool apiSuccess, const std::optional<MainModel::MyBike>& myBike,
                                                  const std::optional<MainModel::GoodsData>& goodsData)>;
    /// `slotCount` is -1 on failure.
    using OnAddSlotDelegate =
        std::function<void(bool apiSuccess, int slotCount, const std::optional<MainModel::GoodsData>& goodsData)>;

    virtual void Reinforce(Owner owner, const std::string& myBikeId, bool tutorial,
                           OnReinforceDelegate onCompleted) = 0;
    virtual void BreakUp(Owner owner, const std::string& myBikeId, OnBreakUpDelegate onCompleted) = 0;
    virtual void Purchase(Owner owner, const std::string& bikeId, OnPurchaseDelegate onCompleted) = 0;
    virtual void AddSlot(Owner owner, OnAddSlotDelegate onCompleted) = 0;
};

class BikeApi final : public IBikeApi {
public:
    static constexpr std::string_view ReinforceApi = "bike/reinforce";
    static constexpr std::string_view BreakupApi = "bike/breakUp";
    static constexpr std::string_view PurchaseApi = "bike/purchase";
    static constexpr std::string_view AddSlotApi = "bike/slot/add";

    void Reinforce(Owner owner, const std::string& myBikeId, bool tutorial, OnReinforceDelegate onCompleted) override;
    void BreakUp(Owner owner, const std::string& myBikeId, OnBreakUpDelegate onCompleted) override;
    void Purchase(Owner owner, const std::string& bikeId, OnPurchaseDelegate onCompleted) override;
    void AddSlot(Owner owner, OnAddSlotDelegate onCompleted) override;
};

} // namespace Tessaro::Network
