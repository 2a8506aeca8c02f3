#pragma once

#include "data/records/ProviderType.h"

namespace Tessaro::Ui::main::PopUp {

/// The summary of one game account, shown when two of them claim the same provider account.
struct AccountInfo {
    Tessaro::ProviderType ProviderType = Tessaro::ProviderType::None;
    int gold = 0;
    int crank = 0;
    int bikeCount = 0;
    int loginDays = 0;
};

} // namespace Tessaro::Ui::main::PopUp

namespace Tessaro {
using Ui::main::PopUp::AccountInfo;
}
