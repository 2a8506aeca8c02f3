/*
 * Sets up what the requests share and wraps the work on one account. The constructor completes the
 * options and builds the rest from them. WithPlayer loads the account, drops expired mail, runs
 * the work and saves; CreateAccount uses it to equip a new account.
 */
#include "localserver/Realm.h"

#include "localserver/rules/Nickname.h"
#include "localserver/rules/Refusal.h"
#include "localserver/storage/Files.h"

#include <chrono>
#include <fmt/core.h>

namespace LocalServer {
namespace {

Millis SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Options Completed(Options options) {
    if (!options.clock) options.clock = SystemTime;
    if (!options.seed) options.seed = std::random_device()();
    if (!options.onError) options.onError = [](const std::string& line) { fmt::print(stderr, "{}\n", line); };
    return options;
}

std::filesystem::path DatabaseIn(const std::filesystem::path& folder) {
    // The folder has to exist before the store opens its file there.
    MakePrivateFolder(folder);
    return folder / "accounts.db";
}

} // namespace

// Members are initialised in the order the header declares them, so options must stay ahead of
// figures, store and dice, which read its completed values.
Realm::Realm(Options given)
    : options(Completed(std::move(given))), figures(Figures::Load(options.contentFolder)),
      store(DatabaseIn(options.dataFolder)), dice(*options.seed) {}

void Realm::WithPlayer(std::int64_t accountId, const std::function<void(Player&)>& work) {
    Account account = store.Load(accountId);
    Player player(account, figures, dice, options.clock());
    player.DropExpiredMail();
    work(player);
    // The player changes this account in place, so saving it keeps the changes. If the work
    // throws, this line is not reached.
    store.Save(account);
}

std::int64_t Realm::CreateAccount(const std::string& nickName) {
    Require(IsAcceptableNickname(nickName, figures.newAccount), Code::NicknameRefused, "That nickname cannot be used.");
    Require(!store.FindByNickname(nickName), Code::NicknameTaken, "That nickname is taken.");
    const std::int64_t id = store.Create(nickName);
    WithPlayer(id, &Player::Equip);
    return id;
}

} // namespace LocalServer
