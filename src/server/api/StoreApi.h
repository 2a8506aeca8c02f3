#pragma once

#include "data/records/MainModel.h"
#include "data/records/StoreRecords.h"
#include "foundation/Prelude.h"

namespace Tessaro::Network {

/// The store, where gold buys cranks. Applying the balances is up to the caller.
class IStoreApi : public Object {
public:
    using OnListCompleted =
        std::function<void(bool success, const std::vector<Model::StoreModel::StoreItem>& storeItems)>;
    /// `resultGoods` is there exactly on success.
    using OnExchangeCompleted =
        std::function<void(bool success, const std::optional<MainModel::GoodsData>& resultGoods)>;

    virtual void List(Owner owner, OnListCompleted onCompleted) = 0;
    virtual void Exchange(Owner owner, const std::string& itemId, OnExchangeCompleted onCompleted) = 0;
};

class StoreApi final : public IStoreApi {
public:
    static constexpr std::string_view StoreListApi = "store/list";
    static constexpr std::string_view StoreExchange = "store/exchange";

    void List(Owner owner, OnListCompleted onCompleted) override;
    void Exchange(Owner owner, const std::string& itemId, OnExchangeCompleted onCompleted) override;
};

} // namespace Tessaro::Network
