/*
 * Names the JSON keys of texts, letters and rewards; the `Is` constraint selects the overload by
 * type, and a letter's title and message are mapped as texts in turn.
 */
#pragma once

#include "localserver/rules/Reward.h"
#include "platform/net/JsonFields.h"

namespace LocalServer {

using Platform::Is;
using Platform::Json;

void MapFields(auto& map, Is<Text> auto& it) {
    map("english", it.english)("korean", it.korean);
}

void MapFields(auto& map, Is<Letter> auto& it) {
    map("title", it.title)("message", it.message);
}

void MapFields(auto& map, Is<Reward> auto& it) {
    map("rewardForm", it.rewardForm)("crank", it.crank)("gold", it.gold)("characterId", it.characterId);
    map("boxType", it.boxType)("boxId", it.boxId)("bikeId", it.bikeId);
}

} // namespace LocalServer
