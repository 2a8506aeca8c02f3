/*
 * Builds shop cards and reports changes of a card's state through optional callbacks.
 */
#include "data/models/BikeCardModel.h"

#include <utility>

namespace Tessaro::Scripts::Model {

NewBikeCardModel::NewBikeCardModel(std::shared_ptr<Tessaro::BikeModel> bike, int id, bool isSoldOut)
    : BikeCardModel(nullptr, std::move(bike)), Id(id) {
    // Garage cards leave this empty.
    IsSoldOut.emplace(isSoldOut);
}

void NewBikeCardModel::SetSelected(bool selected) {
    // The new value is stored before the callback runs, and setting the same value again calls
    // nothing.
    if (std::exchange(_selected, selected) != selected && selectedChanged) selectedChanged(selected);
}

void NewBikeCardModel::SetHide(bool hide) {
    if (std::exchange(_hide, hide) != hide && hideChanged) hideChanged(hide);
}

void NewBikeCardModel::BreakUp() const {
    if (BreakUpDelegate) BreakUpDelegate();
}

} // namespace Tessaro::Scripts::Model
