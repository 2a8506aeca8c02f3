// What a player does in the garage and the bike shop.
#pragma once

#include "lobby/garage/BikeUpgradeEffectController.h"
#include "playtest/driver/Session.h"

namespace Playtest {

/// Pages through the list on show until the card of that catalogue id is in view, and taps it.
inline void ChooseCard(Session& game, const std::string& bikeId) {
    constexpr double PageSeconds = 0.4;
    constexpr int MostPages = 20;
    game.UntilVisible("Cards");
    for (const char* arrow : {"NextCards", "PreviousCards"}) {
        for (int page = 0; page < MostPages && !game.IsVisible(bikeId); ++page) {
            game.Tap(arrow);
            game.Wait(PageSeconds);
        }
    }
    game.Tap(bikeId);
    game.Wait(PageSeconds);
}

/// From the garage to the upgrade scene of the selected bike, once its enhance button takes a press.
inline void OpenUpgrade(Session& game) {
    game.Tap("Enhance");
    game.UntilVisible("StartEnhance");
    game.Wait(Tessaro::BikeUpgradeEffectController::ArrivalSeconds);
}

/// From the garage to the result of one attempt on the selected bike.
inline void TryEnhancing(Session& game) {
    OpenUpgrade(game);
    game.Tap("StartEnhance");
    game.UntilVisible("UpgradeResult");
}

/// Enhances the selected bike until an attempt fails, and stays on that result. Returns the successes before it.
inline int EnhanceUntilFailure(Session& game) {
    for (int successes = 0;; ++successes) {
        TryEnhancing(game);
        if (game.IsVisible("Consolation")) return successes;
        game.Tap("CloseUpgrade");
    }
}

} // namespace Playtest
