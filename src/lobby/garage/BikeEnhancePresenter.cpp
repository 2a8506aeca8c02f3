/*
 * Previews how extra cranks would raise the chance of an enhancement. SetBikeInfo seeds two
 * observables from the card, and each press of the add button moves one crank from the hub's
 * balance into the set-aside count and raises the chance by the grade's step. The labels follow
 * through subscriptions. Cancel puts the cranks back.
 */
#include "lobby/garage/BikeEnhancePresenter.h"

#include "data/models/BikeCardModel.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/ui/Messages.h"
#include "lobby/garage/BikeUpgradeEffectController.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui::main {
namespace {

constexpr double Certain = 100;
constexpr double BandWidth = 20;

void AddToBalance(int cranks) {
    Hub().GoodsModel.Crank.Set(Hub().GoodsModel.Crank.Value() + cranks);
}

} // namespace

BikeEnhancePresenter::Chance BikeEnhancePresenter::BandOf(double percent) {
    // Rounding up and taking one off puts an exact bound in the lower band: 20 gives 0, 20.5 gives
    // 1. The clamp catches 0, which gives -1, and all above 100.
    const int band = static_cast<int>(std::ceil(percent / BandWidth)) - 1;
    return std::clamp(static_cast<Chance>(band), Chance::VeryLow, Chance::VeryHigh);
}

void BikeEnhancePresenter::OnShow() {
    _title->SetText(TextOf("myBikeUpgradeTitle"));
}

void BikeEnhancePresenter::SetBikeInfo(const BikeCardModel& card) {
    const MyBikeModel& owned = *card.MyBikeModel;
    _chance.Set(owned.ReinforceCrank.Value());
    _addedCranks.Set(0);

    _costText->SetText(Format("{0:N0}", owned.ReinforceGold.Value()));
    if (owned.EnhanceLevel.Value() < BikeUpgradeEffectController::MaxLevel)
        RequireGold(owned.ReinforceGold.Value());
    else
        _confirmButton->SetInteractable(false);

    // A grade such as "A+" uses the rule of "A".
    std::string grade = card.BikeModel->Level.Value();
    if (grade.ends_with('+')) grade.pop_back();
    _addCrankButton->Clicked.Subscribe(WhileActive(), [this, step = TessaroPref::GetReinforceRule(grade)] {
        AddToBalance(-CrankUnit);
        _addedCranks.Set(_addedCranks.Value() + CrankUnit);
        _chance.Set(_chance.Value() + step);
    });
    _addedCranks.Subscribe(WhileActive(),
                           [this](int count) { _body->SetText(Format(TextOf("myBikeUpgradeBody"), count)); });
    CombineLatest(WhileActive(), _chance, Hub().GoodsModel.Crank, [this](double chance, int cranks) {
        _chanceText->SetText(TextOf(Format("myBikeUpgradeInfo{0:D2}", static_cast<int>(BandOf(chance)) + 1)));
        _addCrankButton->SetInteractable(cranks > 0 && chance < Certain);
    });
}

void BikeEnhancePresenter::Cancel() {
    // The balance is restored before the count is zeroed; a second Cancel then adds nothing.
    AddToBalance(_addedCranks.Value());
    _addedCranks.Set(0);
    Hide();
}

} // namespace Tessaro::Ui::main
