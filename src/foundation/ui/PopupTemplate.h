#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// Ready-made message pop-ups that offer the way to the store. `onCancel` ends with `owner`.
class PopupTemplate {
public:
    static void OpenLackingGoldPopup(Owner owner, std::function<void()> onCancel = {});
    static void OpenLackingCrankPopup(Owner owner, std::function<void()> onCancel = {});
    static void OpenGoingStorePopup(Owner owner, const std::string& message, std::function<void()> onCancel = {});
};

} // namespace Tessaro
