#pragma once

namespace Tessaro::Ui::StoreConstants {

/// The type of an offer of cranks for gold, and the three that the server is known to make.
inline constexpr const char* CrankFromGold = "CRANK_WITH_GOLD";
inline constexpr const char* CrankFromGoldId1 = "crankWithGold1";
inline constexpr const char* CrankFromGoldId2 = "crankWithGold2";
inline constexpr const char* CrankFromGoldId3 = "crankWithGold3";

inline constexpr const char* PoolName = "StorePool";
/// The templates of a row of cards and of a card.
inline constexpr const char* ItemParentPrefab = "StoreItemParentPanel";
inline constexpr const char* CrankFromGoldPrefab = "CrankFromGoldPanel";

} // namespace Tessaro::Ui::StoreConstants
