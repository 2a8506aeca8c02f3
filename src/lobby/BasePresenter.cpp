/*
 * Gives lobby screens their common way back, their hiding and their check of the back key, all
 * acting on the screen's own node or the shared hub.
 */
#include "lobby/BasePresenter.h"

#include "foundation/audio/BikeAudioPlayer.h"
#include "lobby/BackKey.h"
#include "race/RaceAccess.h"

namespace Tessaro::Ui {

void BasePresenter::GoBack(GameEvent gameEvent) {
    GameEventManager::TriggerEvent(gameEvent);
    SetSelfActive(false);
}

void BasePresenter::DisablePopUp(Node& popUp) {
    popUp.SetActive(false);
}

void BasePresenter::SetSelfActive(bool active) {
    GetNode().SetActive(active);
}

bool BasePresenter::IsBlocked() const {
    return Hub().IsLoading || Hub().IsBoxOpen;
}

bool BasePresenter::TakeBackKey() const {
    // Blocking is checked first, so a blocked screen leaves the press untaken.
    return !IsBlocked() && TakeBackUnlessCovered();
}

void BasePresenter::PlayButtonSound(AudioItem item) const {
    PlaySound(item);
}

} // namespace Tessaro::Ui
