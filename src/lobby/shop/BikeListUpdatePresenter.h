#pragma once

#include "lobby/garage/BikePopUp.h"

namespace Tessaro::Ui::main {

/// Offers to renew the bike shop's offer at once, for gold.
class BikeListUpdatePresenter : public BikePopUp {
private:
    void OnShow() override;
};

} // namespace Tessaro::Ui::main
