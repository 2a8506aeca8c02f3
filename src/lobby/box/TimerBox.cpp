/*
 * Keeps the four boxes in one constant table and looks them up by step or by server id. Both
 * lookups return pointers into that table, so a result stays valid for the whole run and its user
 * must not free it.
 */
#include "lobby/box/TimerBox.h"

namespace Tessaro {
namespace {

using Step = FreeBoxModel::BoxType;
using Look = GachaBoxOpenEffectController::BoxType;

constexpr std::array Boxes{
    TimerBox{Step::Free, "E0010", Look::PAPER},
    TimerBox{Step::Bronze, "E0011", Look::BRONZE},
    TimerBox{Step::Silver, "E0012", Look::SILVER},
    TimerBox{Step::Gold, "E0013", Look::GOLD},
};

template <class T>
const TimerBox* FindBy(T TimerBox::*field, T wanted) {
    const auto found = std::ranges::find(Boxes, wanted, field);
    return found == Boxes.end() ? nullptr : &*found;
}

} // namespace

const TimerBox* TimerBox::Find(FreeBoxModel::BoxType step) {
    return FindBy(&TimerBox::step, step);
}

const TimerBox* TimerBox::Find(std::string_view id) {
    return FindBy(&TimerBox::id, id);
}

} // namespace Tessaro
