/*
 * Keeps the owned list that screens observe, the catalogue's collected flags and the database rows
 * in step. A change to an owned bike reaches the models first, and the job handed back carries it
 * to the table. The shop's offer goes the other way: it is written to its table, read back and
 * only then shown, because a later sold-out update finds its entry by row id.
 */
#include "data/models/ModelManagerTables.h"
#include "foundation/CDebug.h"
#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Format.h"
#include "race/achievements/AchievementManager.h"

#include <algorithm>

namespace Tessaro {

void ModelManager::CreateCurrentBikeData() {
    if (!MyBikesModel || MyBikesModel->MyBikeModels.IsEmpty()) throw std::runtime_error("Not have any bikes");
    // The stored id may name a bike that is no longer owned. `Find` then gives null and the last
    // owned bike steps in, without the stored id being changed.
    std::shared_ptr<MyBikeModel> owned = MyBikesModel->Find(TessaroPref::GetCurrentBikeId());
    if (!owned) owned = MyBikesModel->MyBikeModels.Items().back();

    const std::shared_ptr<BikeModel> bike = _tables->bikes.SelectBicycle(owned->BikeId).Wait();
    // A bike whose catalogue row is missing leaves the previous `CurrentMyBikeModel` in place.
    if (!bike) return;
    CurrentMyBikeModel = {owned->MyBikeId, owned->BikeId, owned->EnhanceLevel.Value(), bike};
    // Must follow the assignment above, which leaves the three stats at 0. An initial speed of 50
    // with an enhancement of 7 gives 57.
    CurrentMyBikeModel.UpdateAbility(bike->InitialSpeed + owned->EnhancedSpeed.Value(),
                                     bike->InitialDurability + owned->EnhancedDurability.Value(),
                                     bike->InitialBooster + owned->EnhancedBooster.Value());
}

Job<int> ModelManager::UpdateMyBike(const std::shared_ptr<MyBikeModel>& bike) {
    // A bike already held is changed in place, so that those who observe it see the new values.
    // Count, alert and collected flag belong to a new bike only.
    if (const auto held = MyBikesModel->Find(bike->MyBikeId)) {
        CDebug::Log(Format("UpdateMyBike : {0} before : {1}", bike->EnhanceLevel.Value(), held->EnhanceLevel.Value()));
        held->SetMyBikeModel(*bike);
    } else {
        MyBikesModel->MyBikeModels.Add(bike);
        MyBikesModel->Count.Set(MyBikesModel->Count.Value() + 1);
        AlertModel.UpdateMyBikeAlert(true);
        if (const auto entry = AllBikeModels.find(bike->BikeId); entry != AllBikeModels.end())
            entry->second->Collected = true;
        // The row is marked separately, since the line above changes only the entry in
        // `AllBikeModels`.
        _tables->MarkCollected(bike->BikeId).Run();
        if (AchievementManager::InstanceExists()) AchievementManager::Instance()->PurchaseBike();
    }
    return _tables->myBikes.UpdateOrInsert(*bike);
}

Job<bool> ModelManager::DeleteMyBike(std::string myBikeId) {
    auto& bikes = MyBikesModel->MyBikeModels;
    // An id that is not in the list leaves list and count alone, yet the job below still looks for
    // its row.
    if (const auto bike = std::ranges::find(bikes, myBikeId, &MyBikeModel::MyBikeId); bike != bikes.end()) {
        bikes.RemoveAt(static_cast<int>(bike - bikes.begin()));
        MyBikesModel->Count.Set(MyBikesModel->Count.Value() - 1);
    }
    return _tables->myBikes.DeleteBike(myBikeId);
}

Job<std::shared_ptr<MyBikeModel>> ModelManager::GetMyBike(const std::string& myBikeId) {
    return _tables->myBikes.Select(myBikeId);
}

std::shared_ptr<BikeModel> ModelManager::GetBikeModel(std::string_view bikeId) const {
    if (const auto entry = AllBikeModels.find(bikeId); entry != AllBikeModels.end()) return entry->second;
    CDebug::LogError("Cannot find Bike Model");
    return nullptr;
}

Job<ModelList<BikeModel>> ModelManager::GetAllBikes() {
    return _tables->bikes.SelectAll();
}

Job<ModelList<BikeModel>> ModelManager::GetBikesIsShop() {
    return GetAllBikes().Map([](ModelList<BikeModel> bikes) {
        std::erase_if(bikes, [](const auto& bike) { return !bike->IsShop; });
        return bikes;
    });
}

void ModelManager::UpdateShopBikeList(const std::vector<Network::Model::ShopModel::BikeData>& bikes) {
    ModelList<ShopBikeModel> offer;
    for (const auto& bike : bikes)
        offer.push_back(std::make_shared<ShopBikeModel>(static_cast<int>(offer.size()), bike.bikeId, false));

    _tables->database.Transact([&] {
        _tables->shop.InsertAll(offer).Wait();
        offer = _tables->shop.SelectAll().Wait(); // Read back, so that each entry has the id of its row.
    });
    ShopBikeModels.Assign(offer);
}

void ModelManager::UpdateBikeShopSoldOut(int id) {
    const auto found = std::ranges::find(ShopBikeModels, id, &ShopBikeModel::Id);
    // The offer may have been replaced since the caller took the id; an unknown id changes
    // nothing.
    if (found == ShopBikeModels.end()) return;

    const std::shared_ptr<ShopBikeModel> entry = *found;
    CDebug::Log(Format("Update sold out : {0} : {1}", entry->BikeId, id));
    entry->SoldOut.Set(true);
    _tables->shop.Update(*entry).Subscribe(
        this, [](int count) { CDebug::Log(Format("Update Sold out count : {0}", count)); });
}

} // namespace Tessaro
