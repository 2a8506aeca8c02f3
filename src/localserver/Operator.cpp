/*
 * Carries out operator calls, most of them by nickname, directly on the realm. WithAccountId opens
 * the transaction, finds the account and passes its id on; WithPlayer builds on it to load the
 * account as a Player and save it afterwards, and Edit narrows that to the bare account. Results
 * leave through captured variables, because the callbacks return nothing.
 */
#include "localserver/Operator.h"

#include "localserver/Realm.h"
#include "localserver/rules/Refusal.h"
#include "localserver/rules/Workshop.h"

namespace LocalServer {

std::string Operator::CreateGuest(const std::string& nickName) {
    std::string token;
    // Account and token are made in one transaction, which CreateAccount needs its caller to have
    // opened.
    _realm.store.Transact([&] { token = _realm.store.IssueToken(_realm.CreateAccount(nickName)); });
    return token;
}

void Operator::LinkProvider(const std::string& nickName, int providerType, const std::string& providerId) {
    WithAccountId(nickName, [&](std::int64_t id) { _realm.store.Link(id, {providerType, providerId}); });
}

void Operator::DeleteAccount(const std::string& nickName) {
    WithAccountId(nickName, [&](std::int64_t id) { _realm.store.Delete(id); });
}

std::vector<std::string> Operator::Nicknames() {
    std::vector<std::string> nicknames;
    _realm.store.Transact([&] { nicknames = _realm.store.Nicknames(); });
    return nicknames;
}

Account Operator::Read(const std::string& nickName) {
    Account account;
    // Loads without going through a Player, so this neither drops expired mail nor saves anything
    // back.
    WithAccountId(nickName, [&](std::int64_t id) { account = _realm.store.Load(id); });
    return account;
}

std::vector<int> Operator::LinkedProviders(const std::string& nickName) {
    std::vector<int> providers;
    WithAccountId(nickName, [&](std::int64_t id) { providers = _realm.store.LinkedProviders(id); });
    return providers;
}

void Operator::GiveGoods(const std::string& nickName, int gold, int crank) {
    WithPlayer(nickName, [&](Player& player) { player.Credit(gold, crank); });
}

std::string Operator::GiveBike(const std::string& nickName, const std::string& bikeId, int level) {
    // Checked before the transaction, so a bad level touches no account. If MaxLevel were 10, both
    // 0 and 10 would pass and 11 would be refused.
    Require(level >= 0 && level <= Workshop::MaxLevel(_realm.figures), Code::BadRequest, "There is no such level.");
    std::string myBikeId;
    WithPlayer(nickName, [&](Player& player) {
        // The slot is added first, so that AddBike finds room even when every slot is taken.
        if (!player.HasFreeSlot()) ++player.account.slots;
        OwnedBike& bike = player.AddBike(bikeId);
        bike.level = level;
        // Copied out because the reference is of no use once WithPlayer has returned and its
        // player is gone.
        myBikeId = bike.myBikeId;
    });
    return myBikeId;
}

void Operator::SetRecord(const std::string& nickName, const std::string& mapId, MapRecord record) {
    const ProgressFigures& progress = _realm.figures.progress;
    Require(progress.roads.contains(mapId) || progress.challenges.contains(mapId), Code::NotFound,
            "There is no such map.");
    Edit(nickName, [&](Account& account) { account.records[mapId] = record; });
}

void Operator::FinishTutorials(const std::string& nickName) {
    Edit(nickName, [&](Account& account) {
        // Only the ids are entered; the rewards listed beside them are not paid out.
        for (const auto& [tutorialId, reward] : _realm.figures.progress.tutorials)
            account.tutorials.insert(tutorialId);
    });
}

void Operator::SendMail(const std::string& nickName, const std::optional<Reward>& reward) {
    WithPlayer(nickName, [&](Player& player) { player.SendMail(player.figures.mail.gift, reward); });
}

void Operator::Edit(const std::string& nickName, const std::function<void(Account&)>& change) {
    WithPlayer(nickName, [&](Player& player) { change(player.account); });
}

void Operator::SetNotices(const Notices& notices) {
    notices.Save(_realm.options.dataFolder);
}

void Operator::WithAccountId(const std::string& nickName, const std::function<void(std::int64_t)>& work) {
    _realm.store.Transact([&] {
        // The lookup shares the transaction with the work, so the account cannot disappear in
        // between.
        const auto id = _realm.store.FindByNickname(nickName);
        Require(id.has_value(), Code::NotFound, "There is no such account.");
        work(*id);
    });
}

void Operator::WithPlayer(const std::string& nickName, const std::function<void(Player&)>& work) {
    WithAccountId(nickName, [&](std::int64_t id) { _realm.WithPlayer(id, work); });
}

} // namespace LocalServer
