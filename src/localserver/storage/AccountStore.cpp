/*
 * Keeps accounts in SQLite, with the nickname in a column of its own and the rest of the state as
 * one JSON text. Tokens, login keys and provider ids are stored and looked up by digest. Only
 * Transact takes the lock and opens a transaction, so calls that belong together, such as Load, a
 * change and Save, must run inside its `work`.
 */
#include "localserver/storage/AccountStore.h"

#include "localserver/rules/RewardFields.h"
#include "localserver/storage/Files.h"
#include "localserver/storage/Secrets.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace LocalServer {

void MapFields(auto& map, Is<OwnedBike> auto& it) {
    map("myBikeId", it.myBikeId)("bikeId", it.bikeId)("level", it.level)("failures", it.failures);
}

void MapFields(auto& map, Is<MapRecord> auto& it) {
    map("star", it.star)("best", it.best);
}

void MapFields(auto& map, Is<Mail> auto& it) {
    map("serial", it.serial)("createTime", it.createTime)("letter", it.letter)("reward", it.reward);
    map("read", it.read)("infinity", it.infinity);
}

// The id and nickname are absent because they have columns of their own, from which Load fills
// them. A field left out of this list would not survive a Save and Load.
void MapFields(auto& map, Is<Account> auto& it) {
    map("language", it.language)("lastSeen", it.lastSeen)("lastSerial", it.lastSerial)("revision", it.revision);
    map("gold", it.gold)("crank", it.crank)("slots", it.slots)("bikes", it.bikes);
    map("collectedBikes", it.collectedBikes)("riders", it.riders)("helmets", it.helmets);
    map("records", it.records)("missions", it.missions)("achievements", it.achievements)("tutorials", it.tutorials);
    map("lessonEnhanced", it.lessonEnhanced);
    map("mail", it.mail)("newMail", it.newMail)("droneReturn", it.droneReturn);
    map("timeBoxesOpened", it.timeBoxesOpened)("timeBoxCycleEnd", it.timeBoxCycleEnd);
    map("daysAttended", it.daysAttended)("lastAttendedDay", it.lastAttendedDay);
    map("eventAlert", it.eventAlert)("nightGameAlert", it.nightGameAlert);
}

namespace {

// How long SQLite waits for another connection's lock before it reports an error.
constexpr int BusyTimeoutMs = 5000;
constexpr Millis LoginKeyLife = 7 * Day;

// Runs at every opening, so each statement must be harmless to repeat. SQLite sets `foreign_keys`
// per connection, and the cascades depend on it. AUTOINCREMENT keeps a deleted account's id from
// being given out again, and NOCASE makes nicknames unique regardless of ASCII case.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA foreign_keys = ON;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        nickname TEXT NOT NULL UNIQUE COLLATE NOCASE,
        state TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS links (
        provider INTEGER NOT NULL,
        hash TEXT NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        PRIMARY KEY (provider, hash),
        UNIQUE (account, provider));
    CREATE TABLE IF NOT EXISTS login_keys (
        hash TEXT PRIMARY KEY,
        issued INTEGER NOT NULL);
)";

// Binds the values to the placeholders from left to right, counting from 1. With no values the
// fold is empty and `place` goes unused, hence the attribute.
SQLite::Statement Prepare(SQLite::Database& database, const char* sql, const auto&... values) {
    SQLite::Statement statement(database, sql);
    [[maybe_unused]] int place = 0;
    (statement.bind(++place, values), ...);
    return statement;
}

// An empty result means that no row matched.
std::optional<std::int64_t> FirstNumber(SQLite::Statement query) {
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt64();
}

template <typename T>
std::vector<T> FirstColumn(SQLite::Statement query) {
    std::vector<T> values;
    while (query.executeStep())
        values.push_back(query.getColumn(0));
    return values;
}

} // namespace

// The file must exist beforehand, as OPEN_READWRITE does not create one. SQLite takes an empty
// file for a new database.
AccountStore::AccountStore(const std::filesystem::path& file) {
    // SQLite gives its side files the permissions of the main one.
    if (!std::filesystem::exists(file)) WritePrivateFile(file, "");
    try {
        _database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, BusyTimeoutMs);
        _database->exec(Schema);
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error("Cannot open the accounts in " + file.string() + " (" + error.what() +
                                 "). If the disk is full, make room; if the file is damaged, restore it from a backup");
    }
}

// Defined here, where SQLite::Database is a complete type, as the owning pointer needs in order to
// delete it.
AccountStore::~AccountStore() = default;

// If `work` throws, the commit is skipped, the transaction's destructor rolls back and the
// exception reaches the caller. IMMEDIATE claims the write lock at the start, so a read followed
// by a write cannot lose out to another writer in between. `work` must not call Transact again,
// because SQLite does not nest BEGIN.
void AccountStore::Transact(const std::function<void()>& work) {
    const std::scoped_lock lock(_mutex);
    SQLite::Transaction transaction(*_database, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

// A nickname that is already taken, in any ASCII case, breaks the UNIQUE rule and throws. The
// state stays an empty object until the first Save.
std::int64_t AccountStore::Create(const std::string& nickName) {
    Prepare(*_database, "INSERT INTO accounts (nickname, state) VALUES (?, '{}')", nickName).exec();
    return _database->getLastInsertRowid();
}

Account AccountStore::Load(std::int64_t id) {
    auto query = Prepare(*_database, "SELECT nickname, state FROM accounts WHERE id = ?", id);
    if (!query.executeStep()) throw std::runtime_error("An account's row is missing");
    Account account{.id = id, .nickName = query.getColumn(0).getString()};
    try {
        Platform::ReadJson(Platform::ParseUntrustedJson(query.getColumn(1).getString()), account);
    } catch (const Platform::JsonMismatch& mismatch) {
        // This is the server's fault, and must not pass for a malformed request.
        throw std::runtime_error(std::string("An account is damaged: ") + mismatch.what());
    }
    return account;
}

// An unchanged state matches no row, which spares a write. `?1` is bound once and used in both
// places. An id without a row is passed over silently.
void AccountStore::Save(const Account& account) {
    const std::string state = Platform::ToJsonText(Platform::WriteJson(account));
    Prepare(*_database, "UPDATE accounts SET state = ?1 WHERE id = ?2 AND state != ?1", state, account.id).exec();
}

// The account's tokens and links go with it, through the cascades.
void AccountStore::Delete(std::int64_t id) {
    Prepare(*_database, "DELETE FROM accounts WHERE id = ?", id).exec();
}

// The column's NOCASE collation applies here too, so "Rider" finds "rider".
std::optional<std::int64_t> AccountStore::FindByNickname(const std::string& nickName) {
    return FirstNumber(Prepare(*_database, "SELECT id FROM accounts WHERE nickname = ?", nickName));
}

std::optional<std::int64_t> AccountStore::FindByToken(const std::string& token) {
    return FirstNumber(Prepare(*_database, "SELECT account FROM tokens WHERE hash = ?", Digest(token)));
}

std::optional<std::int64_t> AccountStore::FindByProvider(const ProviderAccount& provider) {
    return FirstNumber(Prepare(*_database, "SELECT account FROM links WHERE provider = ? AND hash = ?", provider.type,
                               Digest(provider.id)));
}

std::vector<std::string> AccountStore::Nicknames() {
    return FirstColumn<std::string>(Prepare(*_database, "SELECT nickname FROM accounts ORDER BY id"));
}

// The caller gets the only readable copy, as the table keeps just the digest. Earlier tokens stay
// valid, so an account can hold several.
std::string AccountStore::IssueToken(std::int64_t id) {
    std::string token = NewSecret();
    Prepare(*_database, "INSERT INTO tokens VALUES (?, ?)", Digest(token), id).exec();
    return token;
}

std::string AccountStore::IssueLoginKey(Millis now) {
    // Clearing old keys at each issue keeps the table from growing without end. A key exactly
    // seven days old is still kept.
    Prepare(*_database, "DELETE FROM login_keys WHERE issued < ?", now - LoginKeyLife).exec();
    std::string key = NewSecret();
    Prepare(*_database, "INSERT INTO login_keys VALUES (?, ?)", Digest(key), now).exec();
    return key;
}

bool AccountStore::IsLoginKey(const std::string& key) {
    return FirstNumber(Prepare(*_database, "SELECT issued FROM login_keys WHERE hash = ?", Digest(key))).has_value();
}

// REPLACE removes every row that conflicts with either unique rule. A provider account linked
// elsewhere moves to this account, and this account's earlier link with the same provider
// disappears.
void AccountStore::Link(std::int64_t id, const ProviderAccount& provider) {
    Prepare(*_database, "INSERT OR REPLACE INTO links VALUES (?, ?, ?)", provider.type, Digest(provider.id), id).exec();
}

// Removes the link whichever account holds it, and does nothing if there is none.
void AccountStore::Unlink(const ProviderAccount& provider) {
    Prepare(*_database, "DELETE FROM links WHERE provider = ? AND hash = ?", provider.type, Digest(provider.id)).exec();
}

// Each provider appears at most once, since the table allows an account one link for each.
std::vector<int> AccountStore::LinkedProviders(std::int64_t id) {
    return FirstColumn<int>(Prepare(*_database, "SELECT provider FROM links WHERE account = ? ORDER BY provider", id));
}

} // namespace LocalServer
