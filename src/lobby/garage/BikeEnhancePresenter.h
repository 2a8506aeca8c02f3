#pragma once

#include "data/models/ModelsFwd.h"
#include "lobby/garage/BikePopUp.h"

namespace Tessaro::Ui::main {

/// Shows how adding cranks would raise the chance of an enhancement. The cranks are only set aside, and come back when
/// it is closed; enhancing itself is the upgrade scene's.
class BikeEnhancePresenter : public BikePopUp {
public:
    enum class Chance { VeryLow, Low, Medium, High, VeryHigh };
    static constexpr int CrankUnit = 1;

    // Set by the template.
    Ref<Button> _addCrankButton;
    Ref<Label> _chanceText;
    Ref<Label> _costText;

    /// Bands of twenty percentage points, each with its upper bound.
    static Chance BandOf(double percent);

    void SetBikeInfo(const BikeCardModel& card);

private:
    void OnShow() override;
    void Cancel() override;

    Observable<double> _chance;
    Observable<int> _addedCranks;
};

} // namespace Tessaro::Ui::main
