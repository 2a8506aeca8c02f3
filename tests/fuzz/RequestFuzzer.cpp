// Feeds the local server's request handling. An input is one player's session, a request to a line: the path, a blank
// and the body, in which "$KEY" stands for a valid login key and "$ID" for the account's number.
#include "fuzz/Fuzzing.h"
#include "localserver/Dispatcher.h"
#include "localserver/Operator.h"
#include "localserver/Realm.h"
#include "platform/storage/ContentFolder.h"
#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

namespace {

using namespace Fuzzing;
using namespace LocalServer;

constexpr const char* Nickname = "Fuzzer";
constexpr Millis FirstMoment = 1'767'258'000'000;
// Seven hours pass after each request, so the eighth is sent 49 hours after the first.
constexpr Millis BetweenRequests = 7 * 60 * Minute;
constexpr int MostRequests = 8;

class Bench {
public:
    // Plays one session on a fresh account, stopping at the request limit, at the end of the input
    // or once a request has removed the account.
    void Run(std::string_view input) {
        OpenAccount();
        for (int sent = 0; sent < MostRequests && !input.empty() && HasAccount(); ++sent) {
            const std::string path = TakeUntil(input, ' ');
            Send(path, Filled(TakeUntil(input, '\n')));
            _now += BetweenRequests;
        }
        // Deletes whatever accounts are left, because the realm is kept from one input to the
        // next.
        for (const std::string& nickname : _operator.Nicknames())
            _operator.DeleteAccount(nickname);
    }

private:
    void OpenAccount() {
        // Clock and dice start from the same point for every input, so that a finding can be
        // reproduced from its input alone.
        _now = FirstMoment;
        _realm.dice = Dice(1);
        _token = _operator.CreateGuest(Nickname);
        _operator.Edit(Nickname, [this](Account& account) {
            account.gold = account.crank = 50'000;
            // Editing the account also serves to learn its number, which `Filled` puts in place of
            // "$ID".
            _id = account.id;
        });
    }

    bool HasAccount() { return _realm.store.FindByToken(_token).has_value(); }

    std::string Filled(std::string body) const {
        // Only the first "$KEY" and the first "$ID" are replaced; later ones are sent as they
        // stand.
        if (const auto at = body.find("$KEY"); at != body.npos) body.replace(at, 4, _loginKey);
        if (const auto at = body.find("$ID"); at != body.npos) body.replace(at, 3, std::to_string(_id));
        return body;
    }

    void Send(const std::string& path, const std::string& body) {
        const auto reply = nlohmann::json::parse(Dispatch(_realm, path, _token, body), nullptr, false);
        // A reply that is not JSON parses to a discarded value, which contains nothing and so
        // fails here too.
        Check(reply.contains("code"), "The reply is no envelope");
        // A refused request ends the check here, and so does one that removed the account, since
        // there is then nothing to read.
        if (reply["code"] != 0 || !HasAccount()) return;
        const Account account = _operator.Read(Nickname);
        Check(account.gold >= 0 && account.crank >= 0, "A balance is below zero");
        Check(!account.bikes.empty() && std::ssize(account.bikes) <= account.slots, "The garage is empty or overfull");
    }

    // The order of these members matters: the realm uses the folder and the clock, and the
    // operator and the login key use the realm. Destruction runs the other way, so the folder
    // outlives the realm.
    Testing::TemporaryFolder _folder;
    Millis _now = FirstMoment;
    Realm _realm{{.dataFolder = _folder.Path(),
                  .contentFolder = Platform::ContentFolder() / "server",
                  .clock = [this] { return _now; },
                  .onError = Fail}};
    Operator _operator{_realm};
    std::string _loginKey = _realm.store.IssueLoginKey(_now);
    std::string _token;
    std::int64_t _id = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once, since setting up a realm for each input would slow the run; `Run` clears the
    // accounts in between.
    static Bench bench;
    bench.Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
