#pragma once

#include "data/models/ModelsFwd.h"
#include "foundation/Prelude.h"
#include "platform/reactive/ObservableList.h"

#include <string>
#include <string_view>

namespace Tessaro::Network::Model::MainModel {
struct MyBike;
}

namespace Tessaro::Scripts::Model {

/// One bike that the player owns. Every value, the prices too, is the server's.
struct MyBikeModel {
    MyBikeModel(std::string myBikeId, std::string bikeId, int enhanceLevel, int enhancedSpeed, int enhancedDurability,
                int enhancedBooster, int reinforceCrank, int reinforceGold, int breakUpCrank);
    explicit MyBikeModel(const Network::Model::MainModel::MyBike& record);

    /// Takes over the values of `other`, so that whoever observes this bike sees them.
    void SetMyBikeModel(const MyBikeModel& other);

    std::string MyBikeId; ///< The catalogue id, "-" and a suffix.
    std::string BikeId;
    Observable<int> EnhanceLevel;
    Observable<int> EnhancedSpeed;
    Observable<int> EnhancedDurability;
    Observable<int> EnhancedBooster;
    Observable<int> ReinforceCrank; ///< The price of the next enhancement.
    Observable<int> ReinforceGold;  ///< The price of the next enhancement.
    Observable<int> BreakUpCrank;   ///< Paid out when the bike is broken up.
};

/// The owned bikes. The hub keeps `Count` in step with the list.
struct MyBikesModel {
    explicit MyBikesModel(const ModelList<MyBikeModel>& bikes);

    /// The bike of this owned-bike id, or nothing.
    std::shared_ptr<MyBikeModel> Find(std::string_view myBikeId) const;
    /// Whether one of the bikes is of this catalogue id.
    bool Owns(std::string_view bikeId) const;

    ObservableList<std::shared_ptr<MyBikeModel>> MyBikeModels;
    Observable<int> Count;
};

/// The bike chosen for riding, with its base and enhanced stats summed.
struct CurrentMyBikeModel {
    CurrentMyBikeModel(std::string myBikeId, std::string bikeId, int level, std::shared_ptr<Tessaro::BikeModel> bike);

    void UpdateAbility(int speed, int durability, int booster);

    std::string MyBikeId;
    std::string BikeId;
    int EnhancedLevel;
    int Speed = 0;
    int Durability = 0;
    int Booster = 0;
    std::shared_ptr<Tessaro::BikeModel> BikeModel; ///< Absent until the owned bikes are known.
};

} // namespace Tessaro::Scripts::Model
