/*
 * Compares the running game's goods, bikes and stars with the account that the local server holds
 * under the player's nickname, and returns a sentence about the first difference found, or
 * nothing.
 */
#include "playtest/monkey/Agreement.h"

#include "foundation/prefs/TessaroPref.h"
#include "platform/core/Format.h"
#include "race/RaceAccess.h"

namespace Playtest {

std::optional<std::string> DifferenceFromServer(Session& game) {
    const LocalServer::Account account = game.Server().Read(Tessaro::TessaroPref::getNickName());
    const Tessaro::ModelManager& hub = Tessaro::Hub();

    const int gold = hub.GoodsModel.Gold.Value();
    const int crank = hub.GoodsModel.Crank.Value();
    if (gold != account.gold || crank != account.crank)
        return Format("The game has {0} gold and {1} cranks, the server {2} and {3}", gold, crank, account.gold,
                      account.crank);
    if (hub.MyBikesModel->MyBikeModels.Count() != std::ssize(account.bikes))
        return "The game has another number of bikes than the server";
    // The counts are equal by now, so looking up each server bike in the game is enough.
    for (const LocalServer::OwnedBike& bike : account.bikes) {
        const auto own = hub.MyBikesModel->Find(bike.myBikeId);
        if (!own || own->EnhanceLevel.Value() != bike.level) return bike.myBikeId + " is missing or at another level";
    }
    // Only missing stars count: a map with 3 stars against 2 on the server passes, and so does one
    // without a record there.
    for (const auto& [themeId, theme] : hub.StageModel.Stages)
        for (const auto& map : theme->Maps)
            if (const auto record = account.records.find(map->MapId); record != account.records.end())
                if (map->Rate.Value() < record->second.star) return map->MapId + " lacks stars that the server has";
    return std::nullopt;
}

} // namespace Playtest
