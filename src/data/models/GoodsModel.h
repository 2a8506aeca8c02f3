#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

namespace Network::Model::MainModel {
struct GoodsData;
}

/// The player's balances.
struct GoodsModel {
    /// Stores the balances as they are.
    void Confirm() const;
    /// Takes the balances of a server reply and stores them.
    void Confirm(const Network::Model::MainModel::GoodsData& goods);

    Observable<int> Gold;
    Observable<int> Crank;
};

} // namespace Tessaro
