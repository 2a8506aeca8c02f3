#pragma once

#include "data/models/ModelsFwd.h"

namespace Tessaro::Constants {

enum class PopUpType { Disassemble, ExceedsInventory, Enhance, RefreshBikeShopList, AddInventory, MailBox };

}

namespace Tessaro::Ui::main {

/// The payload of `GameEvent::UIShowPopUp`.
struct PopUpParam {
    Constants::PopUpType PopUpType = Constants::PopUpType::Disassemble;
    /// The card to enhance, or the one to break up, which is a NewBikeCardModel; none for the other kinds.
    std::shared_ptr<BikeCardModel> Param;
};

} // namespace Tessaro::Ui::main

namespace Tessaro {
using Constants::PopUpType;
using Ui::main::PopUpParam;
} // namespace Tessaro
