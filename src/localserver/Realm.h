#pragma once

#include "localserver/Options.h"
#include "localserver/rules/Player.h"
#include "localserver/storage/AccountStore.h"

namespace LocalServer {

/// What every request works on: the settings, the figures, the accounts and the dice. The store's transaction is the
/// one lock; the dice are thrown only inside it.
struct Realm {
    /// Fills in the options that were left empty. Throws when the folders cannot be used.
    explicit Realm(Options given);

    /// Loads the account, lets `work` change it and saves it. Call it inside a transaction.
    void WithPlayer(std::int64_t accountId, const std::function<void(Player&)>& work);

    /// Makes an account with what everybody starts with, and returns its id. Call it inside a transaction.
    std::int64_t CreateAccount(const std::string& nickName);

    const Options options;
    const Figures figures;
    AccountStore store;
    Dice dice;
    std::string baseAddress; ///< Ends in "/"; set before the first request.
};

} // namespace LocalServer
