#pragma once

#include "localserver/rules/Account.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

namespace SQLite {
class Database;
}

namespace LocalServer {

/// An account at a sign-in provider.
struct ProviderAccount {
    int type = 0;
    std::string id;
};

/// The server's database. An account is one row holding one document; tokens, login keys and provider ids are enough to
/// sign in, so only their hashes are kept. Every call but `Transact` belongs inside a `Transact`.
class AccountStore {
public:
    explicit AccountStore(const std::filesystem::path& file);
    ~AccountStore();

    /// Runs `work` alone, from any thread. On return its changes are on disk; when it throws, none was made.
    void Transact(const std::function<void()>& work);

    /// Returns the new account's id.
    std::int64_t Create(const std::string& nickName);
    Account Load(std::int64_t id);
    void Save(const Account& account);
    /// Its tokens and links go with it.
    void Delete(std::int64_t id);

    /// Nicknames that differ only in case are the same.
    std::optional<std::int64_t> FindByNickname(const std::string& nickName);
    std::optional<std::int64_t> FindByToken(const std::string& token);
    std::optional<std::int64_t> FindByProvider(const ProviderAccount& provider);
    /// Oldest first.
    std::vector<std::string> Nicknames();

    std::string IssueToken(std::int64_t id);
    std::string IssueLoginKey(Millis now);
    bool IsLoginKey(const std::string& key);

    /// Takes the provider account from whoever holds it. It replaces the account's earlier one at that provider.
    void Link(std::int64_t id, const ProviderAccount& provider);
    void Unlink(const ProviderAccount& provider);
    std::vector<int> LinkedProviders(std::int64_t id);

private:
    std::mutex _mutex;
    std::unique_ptr<SQLite::Database> _database;
};

} // namespace LocalServer
