#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Network {

/// The bike shop's offer.
class IShopApi : public Object {
public:
    using OnCompleted = std::function<void(bool success)>;

    /// Renews the offer for `gold`. The new offer and the balances are in the models before the callback runs.
    virtual void List(Owner owner, int gold, OnCompleted onCompleted) = 0;
};

class ShopApi final : public IShopApi {
public:
    static constexpr std::string_view ListApi = "shop/list";

    void List(Owner owner, int gold, OnCompleted onCompleted) override;
};

} // namespace Tessaro::Network
