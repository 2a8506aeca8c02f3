#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

class InGameEffectController;
namespace Bike {
class BikeController;
}

namespace Ui::main {

/// The model of the bike chosen for riding, with the wheel effects of its enhance level.
class MainCurrentBikePresenter : public Platform::Component {
public:
    // Set by the template.
    /// The model takes this node's layer.
    Ref<Node> _bikeParent;
    Ref<InGameEffectController> _effectController;
    /// Switched on with the model; none where the camera brings its own light.
    Ref<Node> _light;

    /// Brings the model up to date, rebuilding only what has changed.
    void MakeBikeModel();

private:
    void RemoveWheelEffects() const;

    Ref<Bike::BikeController> _bike;
    std::string _currentBikeId;
    int _currentBikeLevel = 0;
};

} // namespace Ui::main
} // namespace Tessaro
