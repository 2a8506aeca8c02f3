/*
 * Turns the server's attendance record into calendar items, in the order received. A reward form
 * that is refused throws out of the constructor, so no partly filled model remains.
 */
#include "data/models/AttendModel.h"

#include "data/records/MainModel.h"

#include <stdexcept>

namespace Tessaro {
namespace {

AttendItem ToItem(const MainModel::AttendItem& day) {
    // A day without contents takes default ones, which pass through the same switch.
    const MainModel::AttendContents contents = day.contents.value_or(MainModel::AttendContents{});
    switch (const RewardForm form = ParseRewardForm(contents.rewardForm)) {
    case RewardForm::None:
    case RewardForm::RainbowBox: throw std::invalid_argument("RewardForm : " + contents.rewardForm);
    // A crank of 30 gives a count of 30.
    case RewardForm::Crank: return {form, contents.crank, day.message};
    case RewardForm::Gold: return {form, contents.gold, day.message};
    default: return {form, 0, day.message};
    }
}

} // namespace

AttendModel::AttendModel(const MainModel::AttendReward& attendance) : todayCount(attendance.days) {
    for (const MainModel::AttendItem& day : attendance.rewards)
        AttendItems.push_back(ToItem(day));
}

} // namespace Tessaro
