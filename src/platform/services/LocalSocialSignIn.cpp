/*
 * Queues sign-in requests until the screen's choice or cancel answers them together. SignIn adds a
 * callback and raises `_asking`; Choose stores the user id, then Answer lowers the flag and gives
 * the same result to each waiting callback by timer. The id lives in memory with a copy in the
 * data folder.
 */
#include "platform/services/LocalSocialSignIn.h"

#include "platform/reactive/Timers.h"
#include "platform/storage/DataFolder.h"

#include <utility>

namespace Platform {

namespace {

constexpr std::string_view UserFileName = "social-user";
constexpr double SignInSeconds = 0.05;
constexpr const char* Unreachable = "The service cannot be reached";

} // namespace

LocalSocialSignIn::LocalSocialSignIn()
    : _identities(MakeLocalIdentities("social", {"Mira Quill", "Tobin Vale", "Sunny Arden"})),
      _userId(Use<DataFolder>().Read(UserFileName).value_or("")) {}

void LocalSocialSignIn::Initialise(Owner owner, std::function<void()> onReady) {
    const auto finish = [this, ready = Callback<>(owner, std::move(onReady))] {
        _initialised = true;
        ready();
    };
    After(this, SignInSeconds, finish, TimeBase::Real);
}

void LocalSocialSignIn::SignIn(Owner owner, std::vector<std::string>, OnResult onResult) {
    _waiting.emplace_back(owner, std::move(onResult));
    Failing ? Answer({.error = Unreachable}) : _asking.Set(true);
}

void LocalSocialSignIn::RefreshToken(Owner owner, OnResult onResult) {
    // The result is fixed at the call, so signing out within the 0.05 seconds does not change it.
    const Result result = Failing ? Result{.error = Unreachable} : Result{.userId = _userId};
    After(owner, SignInSeconds, std::bind_front(std::move(onResult), result), TimeBase::Real);
}

void LocalSocialSignIn::Choose(std::size_t identity) {
    Remember(_identities.at(identity).id);
    Answer({.userId = _userId});
}

void LocalSocialSignIn::Answer(const Result& result) {
    _asking.Set(false);
    // Emptying the list here means that a later request starts a new batch and no callback is
    // answered twice.
    for (const Waiting& waiting : std::exchange(_waiting, {}))
        After(this, SignInSeconds, std::bind_front(waiting, result), TimeBase::Real);
}

void LocalSocialSignIn::Remember(const std::string& userId) {
    // Memory comes first: if the write fails, the sign-in still holds for this run.
    _userId = userId;
    try {
        Use<DataFolder>().Write(UserFileName, userId);
    } catch (const StorageError& error) {
        Log::Warning(error.what());
    }
}

} // namespace Platform
