#include "localserver/endpoints/Endpoints.h"

#include "localserver/endpoints/Views.h"
#include "localserver/rules/TimeBox.h"

namespace LocalServer {
namespace {

/// No matching result is asked for: results are never sent twice, and a lost one should not cost the box as well.
Json OpenPlayBox(Call call) {
    const std::string boxId = call.body.Text("playBoxId");
    Require(call.player.figures.boxes.playBoxes.contains(boxId), Code::NotFound, "There is no such box.");
    return WinningsView(call.player, call.player.OpenBox(boxId));
}

Json OpenTimeBox(Call call) {
    return WinningsView(call.player, TimeBox::Open(call.player, call.body.Text("timeBoxId")));
}

// The game times the drone and the free gold by rules of its own, so their waits are not enforced here.

Json OpenAdDrone(Call call) {
    Player& player = call.player;
    player.account.droneReturn = player.now + player.figures.boxes.droneMinutes * Minute;
    return WinningsView(player, player.OpenBox("drone"));
}

Json OpenFreeGold(Call call) {
    return WinningsView(call.player, call.player.OpenBox("freeGold"));
}

} // namespace

void AddBoxEndpoints(Endpoints& endpoints) {
    endpoints.signedIn["item/playBox/open"] = OpenPlayBox;
    endpoints.signedIn["item/timeBox/open"] = OpenTimeBox;
    endpoints.signedIn["item/adDrone/open"] = OpenAdDrone;
    endpoints.signedIn["item/freeGold/open"] = OpenFreeGold;
}

} // namespace LocalServer
