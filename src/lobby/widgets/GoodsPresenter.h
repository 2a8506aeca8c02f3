#pragma once

#include "foundation/BaseController.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro::Ui::main {

/// The goods bar: the gold and crank balances, and the way to the store. Its layout keeps it in the safe area.
class GoodsPresenter : public BaseController {
public:
    // Set by the template. Either label may be empty.
    Ref<Button> storeButton;
    Ref<Label> crankCountText;
    Ref<Label> goldCountText;

    /// While true, the store button does nothing.
    bool PopUpOpened = false;

    /// "12,450"; above a million, in thousands: "1,500K".
    static std::string FormatCount(int count);

private:
    void OnStart() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    void Follow(const Observable<int>& balance, Ref<Label> label);
    void OnPopUpShown() { PopUpOpened = true; }
    void OnPopUpHidden() { PopUpOpened = false; }
};

} // namespace Tessaro::Ui::main
