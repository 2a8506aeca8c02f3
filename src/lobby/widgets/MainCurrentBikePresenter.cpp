/*
 * Compares the riding bike's id and level with those last shown, and rebuilds the model, or just
 * its wheel effects, when they differ.
 */
#include "lobby/widgets/MainCurrentBikePresenter.h"

#include "lobby/widgets/DisplayBike.h"
#include "race/RaceAccess.h"
#include "race/bike/BikeController.h"
#include "race/bike/InGameEffectController.h"

namespace Tessaro::Ui::main {

void MainCurrentBikePresenter::MakeBikeModel() {
    _effectController->Init();
    const CurrentMyBikeModel& riding = Hub().CurrentMyBikeModel;
    const bool isAnotherBike = riding.BikeId != _currentBikeId;

    if (isAnotherBike || riding.EnhancedLevel != _currentBikeLevel) {
        // Must come before the old bike is destroyed, because its wheels are passed along to give
        // the effects back. A change of level alone keeps the model and swaps the effects.
        RemoveWheelEffects();
        if (isAnotherBike) {
            if (_bike) _bike->GetNode().Destroy();
            _bike = AddDisplayBike(*_bikeParent, riding.BikeId);
        }
        _effectController->SpawnWheelEffect(riding.EnhancedLevel, _bike->FrontWheel.Get(), _bike->RearWheel.Get());
        // Set after the effects are spawned, so that anything they add below the bike takes the
        // layer too.
        _bike->GetNode().SetLayerInTree(_bikeParent->Layer());
    }
    _currentBikeId = riding.BikeId;
    _currentBikeLevel = riding.EnhancedLevel;
    if (_light) _light->SetActive(true);
}

void MainCurrentBikePresenter::RemoveWheelEffects() const {
    if (_bike) _effectController->DespawnWheelEffectPool(_bike->FrontWheel.Get(), _bike->RearWheel.Get());
}

} // namespace Tessaro::Ui::main
