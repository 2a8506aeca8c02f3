// Steps on the settings screen.
#pragma once

#include "data/records/ProviderType.h"
#include "platform/services/LocalGamesService.h"
#include "playtest/driver/Session.h"

namespace Playtest {

/// Drags the list to its end, where the notifications and the links are.
inline void ScrollSettingsDown(Session& game) {
    game.Drag(game.At(0.1f, 0.05f), game.At(0.1f, 0.85f), 0.4);
    game.Wait(1);
}

/// Signs in to the games service as its first identity.
inline void SignInToGameHub(Session& game) {
    game.Tap("GameHubButton");
    game.Tap("Identity1");
}

/// Makes an account on the server that holds the games service's first identity, so that linking it is a conflict.
inline void AddLinkedAccount(Session& game, const std::string& nickname) {
    game.Server().CreateGuest(nickname);
    game.Server().FinishTutorials(nickname);
    game.Server().LinkProvider(nickname, static_cast<int>(Tessaro::ProviderType::GooglePlay),
                               Use<LocalGamesService>().Identities().front().id);
}

} // namespace Playtest
