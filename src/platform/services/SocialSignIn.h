#pragma once

#include "platform/core/System.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// A social network's sign-in. Answers come in a later frame, whatever the time scale, and are dropped with their
/// owner.
class SocialSignIn : public System {
public:
    struct Result {
        /// Enough to sign in to the game server: keep it out of the log.
        std::string userId;
        std::string error;
        bool cancelled = false;
    };
    using OnResult = std::function<void(const std::optional<Result>&)>;

    virtual void Initialise(Owner owner, std::function<void()> onReady) = 0;
    virtual bool IsInitialised() const = 0;

    /// Lets the player sign in and grant the read permissions, or cancel.
    virtual void SignIn(Owner owner, std::vector<std::string> permissions, OnResult onResult) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Extends the signed-in user's session.
    virtual void RefreshToken(Owner owner, OnResult onResult) = 0;
};

} // namespace Platform
