// A new player's way through the splash scene, by touch.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/UiInspector.h"
#include "playtest/driver/Session.h"

namespace Playtest {

/// From the start of a game without a sign-in to the choice of providers.
inline void AgreeToTerms(Session& game) {
    game.Tap("Start");
    game.Tap("Agree");
    game.UntilVisible("Providers");
}

/// Finds a link in a label as an eye would, and taps it.
inline void TapLink(Session& game, const std::string& labelName, const std::string& link) {
    constexpr float Stride = 8;
    game.UntilVisible(labelName);
    game.Wait(0.5);
    const VisibleNode label = *FindVisible(labelName);
    for (float y = label.bounds.min.y; y < label.bounds.max.y; y += Stride)
        for (float x = label.bounds.min.x; x < label.bounds.max.x; x += Stride)
            if (label.node->GetInTree<Label>()->LinkAt({x, y}) == link) return game.Tap(Vec2(x, y) + Stride);
    throw std::runtime_error("No link " + link);
}

inline void ChooseGuest(Session& game) {
    game.Tap("Guest");
    game.Tap("Confirm");
}

/// Replaces what the field holds, and sends it.
inline void EnterNickName(Session& game, const std::string& name) {
    constexpr int LongestName = 16;
    game.Tap("NickName");
    game.Press(Key::End);
    for (int erased = 0; erased < LongestName; ++erased)
        game.Press(Key::Backspace);
    game.Type(name);
    game.Tap("SendNickName");
}

inline void ChooseRider(Session& game, const std::string& rider = "MW") {
    game.Tap("Rider" + rider);
    game.Tap("ChooseRider");
}

/// The whole way of a guest called Session::Nickname, up to the moment the splash scene is left.
inline void SignUpAsGuest(Session& game) {
    AgreeToTerms(game);
    ChooseGuest(game);
    EnterNickName(game, Session::Nickname);
    ChooseRider(game);
    game.Until("the splash scene to end", [&] { return !game.IsIn(Tessaro::SceneName::Splash); });
}

} // namespace Playtest
