#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// How the player is signed in.
struct SocialModel {
    SocialModel(bool gameCenter, bool facebook, bool guest)
        : IsGameCenterLogin(gameCenter), IsGuestLogin(guest), IsFacebookLogin(facebook) {}

    Observable<bool> IsGameCenterLogin;
    Observable<bool> IsGuestLogin;
    Observable<bool> IsFacebookLogin;
};

} // namespace Tessaro
