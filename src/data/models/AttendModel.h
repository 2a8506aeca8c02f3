#pragma once

#include "data/models/RewardForm.h"

#include <string>
#include <vector>

namespace Tessaro {

namespace Network::Model::MainModel {
struct AttendReward;
}

/// The reward of one attendance day.
struct AttendItem {
    Scripts::Model::RewardForm RewardForm = Scripts::Model::RewardForm::None;
    int count = 0; ///< The amount of crank or gold; 0 for the other forms.
    std::string message;
};

/// The attendance calendar.
struct AttendModel {
    /// Throws `std::invalid_argument` for a reward that the calendar cannot show.
    explicit AttendModel(const Network::Model::MainModel::AttendReward& attendance);

    int todayCount; ///< Today's number, from 1.
    std::vector<AttendItem> AttendItems;
};

} // namespace Tessaro
