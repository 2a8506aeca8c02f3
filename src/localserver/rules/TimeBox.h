#pragma once

#include "localserver/rules/Player.h"

/// The main screen's timed box: a free box starts a cycle, in which the paid boxes can be opened in order.
namespace LocalServer::TimeBox {

/// The box to show. It is the free one both when that is ready and while the player waits for it.
const TimeBoxStep& Next(const Player& player);

Winnings Open(Player& player, const std::string& boxId);

} // namespace LocalServer::TimeBox
