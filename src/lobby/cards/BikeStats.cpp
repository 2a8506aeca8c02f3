/*
 * Combines a bike's catalogue values with the enhancements of the owned bike, if the card has one,
 * and picks stat titles by the current language.
 */
#include "lobby/cards/BikeStats.h"

#include "data/models/BikeCardModel.h"
#include "data/models/BikeModel.h"
#include "data/models/MyBikeModel.h"
#include "foundation/prefs/TessaroPref.h"

namespace Tessaro {

BikeStats BikeStats::Of(const Scripts::Model::BikeCardModel& card) {
    // The card must have a BikeModel; only MyBikeModel may be null, and the bonuses then keep
    // their default of 0.
    const BikeModel& bike = *card.BikeModel;
    BikeStats stats{{bike.InitialSpeed}, {bike.InitialDurability}, {bike.InitialBooster}};
    if (const auto& owned = card.MyBikeModel) {
        stats.speed.bonus = owned->EnhancedSpeed.Value();
        stats.durability.bonus = owned->EnhancedDurability.Value();
        stats.booster.bonus = owned->EnhancedBooster.Value();
    }
    return stats;
}

const Sprite& InPlayersLanguage(const StatTitles& titles) {
    return titles[TessaroPref::GetCurrentLan() == LanguagesType::kor ? 0 : 1];
}

} // namespace Tessaro
