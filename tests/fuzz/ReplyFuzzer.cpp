// Feeds the reply handlers of a signed-in game that waits at its title. An input is the name of an operation, a blank
// and the body that the server answers it with. No reply may throw, and each must end in one callback or in a reset.
#include "data/models/ModelManager.h"
#include "fuzz/Fuzzing.h"
#include "playtest/driver/Session.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/BikeApi.h"
#include "server/api/CommonApi.h"
#include "server/api/DataSets.h"
#include "server/api/ItemApi.h"
#include "server/api/MailBoxApi.h"
#include "server/api/MainApi.h"
#include "server/api/PlayApi.h"
#include "server/api/SettingApi.h"
#include "server/api/ShopApi.h"
#include "server/api/StoreApi.h"
#include "server/api/TermsApi.h"
#include "server/startup/SplashModelManager.h"
#include "support/CannedServer.h"

namespace {

using namespace Fuzzing;
using namespace Tessaro;

/// Sends the operation of that name, if there is one.
bool Request(const std::string& name, TessaroNetworkManager& net, auto done) {
    constexpr auto Provider = ProviderType::Facebook;
    const std::map<std::string, std::function<void()>> operations = {
        {"begin", [&] { net.MainApi().Begin(net, Network::DataSets::StoredChecksums(), done); }},
        {"sync", [&] { net.MainApi().Sync(net, {.goodsChecksum = ""}, done); }},
        {"terms", [&] { net.TermsApi().Terms(net, "english", done); }},
        {"prepare", [&] { net.UserApi().Prepare(net, "english", done); }},
        {"login", [&] { net.UserApi().Login(net, Provider, "id", done); }},
        {"guest", [&] { net.UserApi().GuestLogin(net, "Robin", done); }},
        {"join", [&] { net.UserApi().Join(net, Provider, "id", "Robin", done); }},
        {"connect", [&] { net.UserApi().ConnectProvider(net, Provider, "id", done); }},
        {"settings", [&] { net.SettingApi().Get(net, done); }},
        {"stage", [&] { net.PlayApi().EndStage("ROAD0101", 1, 10, 500, 60'000), done(); }},
        {"tutorial", [&] { net.PlayApi().CompleteTutorial(net, "T01", false, done); }},
        {"box", [&] { net.ItemApi().OpenPlayBox(net, "box", done); }},
        {"mail", [&] { net.MailBoxApi().List(net, std::nullopt, done); }},
        {"read", [&] { net.MailBoxApi().Read(net, "1-1", done); }},
        {"shop", [&] { net.ShopApi().List(net, 0, done); }},
        {"store", [&] { net.StoreApi().List(net, done); }},
        {"exchange", [&] { net.StoreApi().Exchange(net, "item", done); }},
        {"purchase", [&] { net.BikeApi().Purchase(net, "2002", done); }},
        {"reinforce", [&] { net.BikeApi().Reinforce(net, "1-1", false, done); }},
        {"breakUp", [&] { net.BikeApi().BreakUp(net, "1-1", done); }},
        {"slot", [&] { net.BikeApi().AddSlot(net, done); }},
    };
    if (!operations.contains(name)) return false;
    operations.at(name)();
    return true;
}

class Bench {
public:
    Bench() { Log::SetPrintLevel(LogLevel::Exception); }

    void Run(std::string_view input) {
        if (!_game) StartGame();
        const std::string operation = TakeUntil(input, ' ');
        _server.AnswerWith({std::string(input)});

        const Ref<TessaroNetworkManager> net = TessaroNetworkManager::Instance();
        int callbacks = 0;
        if (!Request(operation, *net, [&](const auto&...) { ++callbacks; })) return;
        _game->Wait(2 * Playtest::Session::FrameSeconds);
        _server.TakeRequests();

        if (!net) return _game.reset();
        Check(callbacks == 1, "The caller was not called back exactly once");
    }

private:
    /// Synchronises with the real server, and turns to the canned one.
    void StartGame() {
        _game.emplace().SignUpAhead();
        _game->Until("the synchronisation", [] {
            return SplashModelManager::InstanceExists() && SplashModelManager::Instance()->ServerCompleted.Value();
        });
        _game->Wait(1);
        Use<Application>().Settings.serverAddress = _server.Address() + '/';
    }

    LogTap _tap{[](const LogEntry& entry) { Check(entry.level != LogLevel::Exception, entry.text); }};
    Testing::CannedServer _server;
    std::optional<Playtest::Session> _game;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed: at exit, the game would outlive the statics that it uses.
    static Bench& bench = *std::make_unique<Bench>().release();
    bench.Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
