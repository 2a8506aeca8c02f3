// The two pop-ups that sell a garage slot.
#pragma once

#include "lobby/garage/BikePopUp.h"

namespace Tessaro::Ui::main {

/// The garage's own offer of one more slot.
class InventoryPresetner : public BikePopUp {
public:
    static constexpr int MaxLimit = 50;

private:
    void OnShow() override;
};

/// Tells a buyer that the garage is full, and offers a slot or the way there.
class ExceedMyBikeShopPresenter : public BikePopUp {
public:
    // Set by the template.
    Ref<Label> _price;
    Ref<Button> _goMyBikeButton;

private:
    void OnShow() override;
};

} // namespace Tessaro::Ui::main
