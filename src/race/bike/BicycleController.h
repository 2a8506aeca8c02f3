#pragma once

#include "foundation/BaseController.h"
#include "race/bike/BikeAssembly.h"

namespace Tessaro {

namespace Bike {
class IBikeEventListener;
}
class AbsMapBlockManager;
class IPlayView;

/// Builds the player's bike for each run of a race scene, and carries the bike's reports to the play model, the
/// mission tracker and the course.
class BicycleController : public BaseController {
public:
    /// The name of the built bike's node.
    static constexpr const char* BIKE = "bike";

    class BikeEventListener;

    // Set by the scene.
    BikeAssembly Assembly;
    Ref<AbsMapBlockManager> _mapBlockManager;
    Ref<IPlayView> _playViewController;
    /// What is built while the hub knows no riding bike.
    std::string bikeId = "2002";
    int bikeLevel = 0;

    /// The bike built last.
    Ref<Bike::BikeController> CurrentBike() const { return _curBikeController; }

    /// Replaces the bike by the hub's riding bike, which rolls in. The payload is a BikeModel::BicycleData.
    void CreateBicycle(const Payload& payload);
    void SetFailed();
    /// Takes the id and level of the hub's riding bike.
    void LoadInfo();

    // Development aids.
    void CheatSuccess();
    void CheatBoostMode(bool on);
    void SetSteerType(int) {}
    void SetBoosterType(int) {}

private:
    void RegisterEvent() override;
    void UnRegisterEvent() override;

    void AddEffects(Bike::BikeController& bike) const;
    void JoinCourse(Bike::BikeController& bike) const;
    void ApplyHelmet(Bike::BikeController& bike) const;

    std::shared_ptr<Bike::IBikeEventListener> _bikeEventListener;
    Ref<Bike::BikeController> _curBikeController;
};

} // namespace Tessaro
