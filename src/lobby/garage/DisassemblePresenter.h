#pragma once

#include "data/models/ModelsFwd.h"
#include "lobby/garage/BikePopUp.h"

namespace Tessaro::Ui::main {

/// Asks whether to break a bike up for cranks.
class DisassemblePresenter : public BikePopUp {
public:
    void SetBikeInfo(const BikeCardModel& card);

private:
    void OnShow() override;

    std::string _myBikeId;
};

} // namespace Tessaro::Ui::main
