#pragma once

#include "localserver/rules/Account.h"
#include "localserver/storage/Notices.h"

#include <functional>

namespace LocalServer {

class Player;
struct Realm;

/// Prepares and inspects accounts from inside the server's process; none of this can be reached over the network. Each
/// call is one transaction, and throws for an unknown nickname or id. The game sees a change at its next start.
class Operator {
public:
    explicit Operator(Realm& realm) : _realm(realm) {}

    /// Signs a guest up and returns the request token.
    std::string CreateGuest(const std::string& nickName);
    void LinkProvider(const std::string& nickName, int providerType, const std::string& providerId);
    /// The account's next request is answered with 501.
    void DeleteAccount(const std::string& nickName);

    /// Oldest first.
    std::vector<std::string> Nicknames();
    Account Read(const std::string& nickName);
    std::vector<int> LinkedProviders(const std::string& nickName);

    /// Negative amounts take away, down to 0.
    void GiveGoods(const std::string& nickName, int gold, int crank);
    /// Adds a slot if none is free, and returns the owned bike's id. A fresh game rides the bike that came last.
    std::string GiveBike(const std::string& nickName, const std::string& bikeId, int level = 0);
    void SetRecord(const std::string& nickName, const std::string& mapId, MapRecord record);
    void FinishTutorials(const std::string& nickName);
    /// Without a reward it is a text mail. A box needs its `boxId`, a table of boxes.json.
    void SendMail(const std::string& nickName, const std::optional<Reward>& reward);
    /// For whatever else: attendance, timers, achievements.
    void Edit(const std::string& nickName, const std::function<void(Account&)>& change);

    /// Throws the maintenance and forced-update switches; `{}` lifts both.
    void SetNotices(const Notices& notices);

private:
    void WithAccountId(const std::string& nickName, const std::function<void(std::int64_t)>& work);
    void WithPlayer(const std::string& nickName, const std::function<void(Player&)>& work);

    Realm& _realm;
};

} // namespace LocalServer
