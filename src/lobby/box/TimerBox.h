#pragma once

#include "data/models/FreeBoxModel.h"
#include "lobby/box/GachaBoxOpenEffectController.h"

namespace Tessaro {

/// One of the four steps at which the main screen's box can be opened.
struct TimerBox {
    FreeBoxModel::BoxType step;
    /// As the server knows it.
    std::string_view id;
    GachaBoxOpenEffectController::BoxType look;

    /// In gold.
    int Price() const { return static_cast<int>(step); }

    /// Null when there is no such box.
    static const TimerBox* Find(FreeBoxModel::BoxType step);
    static const TimerBox* Find(std::string_view id);
};

} // namespace Tessaro
