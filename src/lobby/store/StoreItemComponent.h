#pragma once

#include "data/records/StoreRecords.h"
#include "foundation/Prelude.h"

namespace Platform {
class Button;
class Image;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

using Network::Model::StoreModel::StoreItem;

/// The card of one offer, whose button exchanges gold for cranks.
class StoreItemComponent : public Component {
public:
    // Set by the template.
    Ref<Image> itemImage;
    Ref<Label> title;
    Ref<Label> description;
    Ref<Label> price;
    /// Its parent shows only while there is a bonus.
    Ref<Label> _discount;
    Ref<Button> button;

    virtual void SetData(const StoreItem& item);
    virtual void OnDespawned() { _compositeDisposable.Clear(); }

    void PurchaseCrankFromGold(Button& pressed, const StoreItem& item);
    /// The bonus label of the offer whose id ends in `step`; empty for none.
    static std::string GetDiscountAmountForCrankStr(std::string_view step);

private:
    void OnDeactivate() override { OnDespawned(); }
    void ShowResultPopup();

    DisposableGroup _compositeDisposable;
};

} // namespace Tessaro::Ui
