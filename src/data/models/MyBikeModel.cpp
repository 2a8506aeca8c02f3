/*
 * Turns the server's records into owned bikes, finds them by owned-bike id or catalogue id, and
 * holds the stats of the bike being ridden. Changes are copied into an existing bike instead of
 * replacing it, so that its observers stay attached.
 */
#include "data/models/MyBikeModel.h"

#include "data/records/MainModel.h"

#include <algorithm>

namespace Tessaro::Scripts::Model {

MyBikeModel::MyBikeModel(std::string myBikeId, std::string bikeId, int enhanceLevel, int enhancedSpeed,
                         int enhancedDurability, int enhancedBooster, int reinforceCrank, int reinforceGold,
                         int breakUpCrank)
    : MyBikeId(std::move(myBikeId)), BikeId(std::move(bikeId)), EnhanceLevel(enhanceLevel),
      EnhancedSpeed(enhancedSpeed), EnhancedDurability(enhancedDurability), EnhancedBooster(enhancedBooster),
      ReinforceCrank(reinforceCrank), ReinforceGold(reinforceGold), BreakUpCrank(breakUpCrank) {}

// The record's grade becomes `EnhanceLevel` and its plus values the enhancements. Seven integers
// follow each other here, so the compiler would not notice two of them swapped.
MyBikeModel::MyBikeModel(const MainModel::MyBike& record)
    : MyBikeModel(record.myBikeId, record.bikeId, record.reinforceGrade, record.speedPlus, record.durabilityPlus,
                  record.boosterPlus, record.reinforceCrank, record.reinforceGold, record.breakUpCrank) {}

// Sets the observables one by one and keeps the object itself. The two ids are plain strings, so
// their change notifies nobody.
void MyBikeModel::SetMyBikeModel(const MyBikeModel& other) {
    MyBikeId = other.MyBikeId;
    BikeId = other.BikeId;
    EnhanceLevel.Set(other.EnhanceLevel.Value());
    EnhancedSpeed.Set(other.EnhancedSpeed.Value());
    EnhancedDurability.Set(other.EnhancedDurability.Value());
    EnhancedBooster.Set(other.EnhancedBooster.Value());
    ReinforceCrank.Set(other.ReinforceCrank.Value());
    ReinforceGold.Set(other.ReinforceGold.Value());
    BreakUpCrank.Set(other.BreakUpCrank.Value());
}

// `Count` starts at the size of the list, 3 for three bikes. The bikes themselves are shared with
// the caller's list, not copied.
MyBikesModel::MyBikesModel(const ModelList<MyBikeModel>& bikes) : Count(static_cast<int>(bikes.size())) {
    MyBikeModels.Assign(bikes);
}

// Gives the very bike that the list holds, so a change made through the result shows in the list
// as well.
std::shared_ptr<MyBikeModel> MyBikesModel::Find(std::string_view myBikeId) const {
    const auto bike = std::ranges::find(MyBikeModels, myBikeId, &MyBikeModel::MyBikeId);
    return bike == MyBikeModels.end() ? nullptr : *bike;
}

// Several owned bikes can share a catalogue id; the first match is enough.
bool MyBikesModel::Owns(std::string_view bikeId) const {
    return std::ranges::find(MyBikeModels, bikeId, &MyBikeModel::BikeId) != MyBikeModels.end();
}

CurrentMyBikeModel::CurrentMyBikeModel(std::string myBikeId, std::string bikeId, int level,
                                       std::shared_ptr<Tessaro::BikeModel> bike)
    : MyBikeId(std::move(myBikeId)), BikeId(std::move(bikeId)), EnhancedLevel(level), BikeModel(std::move(bike)) {}

// Expects finished sums and replaces the old stats, so repeated calls do not add up.
void CurrentMyBikeModel::UpdateAbility(int speed, int durability, int booster) {
    Speed = speed;
    Durability = durability;
    Booster = booster;
}

} // namespace Tessaro::Scripts::Model
