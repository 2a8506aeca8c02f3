#include "localserver/rules/TimeBox.h"

#include "localserver/rules/Refusal.h"

namespace LocalServer::TimeBox {
namespace {

/// The game counts down in whole minutes on its own clock, so it may offer the free box this much too early.
constexpr Millis Grace = Minute;

const TimeBoxStep& AfterLastOpened(const Player& player) {
    const std::vector<TimeBoxStep>& steps = player.figures.boxes.timeBoxes;
    return steps[static_cast<std::size_t>(player.account.timeBoxesOpened) % steps.size()];
}

} // namespace

const TimeBoxStep& Next(const Player& player) {
    const bool running = player.now < player.account.timeBoxCycleEnd;
    return running ? AfterLastOpened(player) : player.figures.boxes.timeBoxes.front();
}

Winnings Open(Player& player, const std::string& boxId) {
    Account& account = player.account;
    if (boxId == player.figures.boxes.timeBoxes.front().boxId) {
        Require(player.now + Grace >= account.timeBoxCycleEnd, Code::NotAllowed, "That box is not ready yet.");
        account.timeBoxCycleEnd = player.now + player.figures.boxes.timeBoxMinutes * Minute;
        account.timeBoxesOpened = 0;
    } else {
        // The game may also lag, so the next paid box stays on sale after the cycle's end.
        Require(boxId == AfterLastOpened(player).boxId, Code::NotAllowed, "That box is not the next one.");
        player.Pay(AfterLastOpened(player).price);
    }
    ++account.timeBoxesOpened;
    return player.OpenBox(boxId);
}

} // namespace LocalServer::TimeBox
