#pragma once

#include "platform/reactive/Observable.h"
#include "platform/services/LocalIdentity.h"
#include "platform/services/SocialSignIn.h"

namespace Platform {

/// A social sign-in on this machine, with a few identities to choose from. It remembers who is signed in in the data
/// folder. It draws nothing: whoever shows its screen follows `IsAsking` and calls `Choose` or `Cancel`.
class LocalSocialSignIn : public SocialSignIn {
public:
    LocalSocialSignIn();

    void Initialise(Owner owner, std::function<void()> onReady) override;
    bool IsInitialised() const override { return _initialised; }
    void SignIn(Owner owner, std::vector<std::string> permissions, OnResult onResult) override;
    void SignOut() override { Remember(""); }
    bool IsSignedIn() const override { return !_userId.empty(); }
    void RefreshToken(Owner owner, OnResult onResult) override;

    /// While set, signing in and refreshing fail, as if the service could not be reached.
    bool Failing = false;

    // For the screen.
    const Observable<bool>& IsAsking() const { return _asking; }
    const std::vector<LocalIdentity>& Identities() const { return _identities; }
    void Choose(std::size_t identity);
    void Cancel() { Answer({.cancelled = true}); }

private:
    using Waiting = Callback<const std::optional<Result>&>;

    void Answer(const Result& result);
    void Remember(const std::string& userId);

    std::vector<LocalIdentity> _identities;
    std::string _userId;
    bool _initialised = false;
    Observable<bool> _asking;
    std::vector<Waiting> _waiting;
};

} // namespace Platform
