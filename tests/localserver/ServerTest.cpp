/*
 * Tests the server over real HTTPS connections, both as an object within the test and as a
 * separate program that is killed at arbitrary moments. A client first has to trust the
 * certificate for the server's address, and then posts requests with its token in a cookie. The
 * tests with a program wait for its announced address before they read the certificate from the
 * data folder. The same folder is then opened again, to show what survives a restart or a kill.
 */
#include "localserver/Server.h"

#include "RealmTest.h"
#include "localserver/storage/Files.h"
#include "platform/net/HttpClient.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace LocalServer {
namespace {

using Platform::HttpResponse;
using testing::HasSubstr;

/// The program skarvel-server, running.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder) {
        const std::string program = Platform::ContentFolder().parent_path() / "bin/skarvel-server";
        // posix_spawn expects the list to end with a null pointer.
        const char* arguments[] = {program.c_str(), "--data", dataFolder.c_str(), nullptr};
        EXPECT_EQ(pipe(_output.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, _output[1], STDOUT_FILENO);
        if (posix_spawn(&_id, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("Cannot start " + program);
        posix_spawn_file_actions_destroy(&actions);
        // The child holds its own copy of the writing end. If this one stayed open, reading would
        // never meet the end of the output when the program dies early, and Address would wait
        // forever.
        close(_output[1]);
    }

    ~ServerProcess() {
        if (_id != 0) Stop(SIGKILL);
        close(_output[0]);
    }

    /// Waits for the line that announces it.
    std::string Address() const {
        // Reads byte by byte, so nothing after the line is consumed. If the program ends first,
        // the loop stops and the incomplete line fails the check below. The part after the last
        // space is the address, with the closing slash to which paths are appended. The line comes
        // once, so this can be called once per process.
        std::string line;
        for (char letter = 0; read(_output[0], &letter, 1) == 1 && letter != '\n';)
            line += letter;
        EXPECT_THAT(line, testing::MatchesRegex(R"(listening on https://127\.0\.0\.1:[0-9]+/)"));
        return line.substr(line.rfind(' ') + 1);
    }

    /// Returns the status of `waitpid`, which is 0 after a clean exit.
    int Stop(int signal) {
        // Call this once at most. The exchange sets _id to 0 before waiting, which tells the
        // destructor that the process is already dealt with.
        kill(_id, signal);
        int status = -1;
        waitpid(std::exchange(_id, 0), &status, 0);
        return status;
    }

private:
    pid_t _id = 0;
    std::array<int, 2> _output{};
};

class ServerTest : public Testing::EngineTest {
protected:
    static Options OptionsFor(const Testing::TemporaryFolder& data) {
        return {.dataFolder = data.Path(), .contentFolder = Platform::ContentFolder() / "server"};
    }

    std::optional<HttpResponse> Fetch(Platform::HttpRequest request) {
        std::optional<HttpResponse> received;
        // The callback writes to a local variable, so the reply has to arrive during RunFrames;
        // otherwise the result stays empty.
        http.Send(http, std::move(request), [&](const std::optional<HttpResponse>& response) { received = response; });
        RunFrames();
        return received;
    }

    /// The envelope, or null when no reply came.
    Document Post(const std::string& url, const std::string& body = "{}") {
        // Another cookie comes first, so the server has to find its own by name rather than by
        // position.
        const auto response = Fetch({url, {"Content-Type: application/json", "Cookie: a=b; reqToken=" + token}, body});
        return response ? Parse(response->body) : Document();
    }

    Testing::TemporaryFolder folder;
    Platform::HttpClient& http = engine.Add<Platform::HttpClient>();
    std::string token;
};

TEST_F(ServerTest, IsReachedOnlyWithItsOwnCertificateAndUnderItsOwnName) {
    const Testing::TemporaryFolder otherFolder;
    const Server server(OptionsFor(folder));
    const Server other(OptionsFor(otherFolder));
    const std::string& address = server.BaseAddress();

    EXPECT_EQ(Post(address + "terms"), nullptr);
    // A certificate that is valid for a different server must not open this one. The later call
    // for the same address puts the right one in its place.
    http.Trust(address, other.CertificatePem());
    EXPECT_EQ(Post(address + "terms"), nullptr);
    http.Trust(address, server.CertificatePem());
    EXPECT_EQ(Post(address + "terms")["code"], 0);

    // Every name below "localhost" leads to this machine.
    const std::string alias = "https://other.localhost" + address.substr(address.rfind(':'));
    http.Trust(alias, server.CertificatePem());
    EXPECT_EQ(Post(alias + "terms"), nullptr);
}

TEST_F(ServerTest, ServesThePagesAndPicturesThatItNamesAndNothingElse) {
    Server server(OptionsFor(folder));
    const std::string& address = server.BaseAddress();
    http.Trust(address, server.CertificatePem());
    token = server.Operate().CreateGuest("Ada");

    const Document terms = Post(address + "terms", R"({"language":"korean"})")["result"];
    EXPECT_THAT(Fetch({terms["policy"]})->body, HasSubstr("이용약관"));
    EXPECT_THAT(Fetch({terms["privacy"]})->body, HasSubstr("개인정보"));
    const Document banners = Post(address + "main/begin")["result"]["syncData"]["events"]["data"];
    ASSERT_EQ(banners.size(), 3u);
    for (const Document& banner : banners)
        EXPECT_THAT(Fetch({banner["url"]})->body, testing::StartsWith("\x89PNG"));

    // %2e%2e is an encoded "..", which would lead out of the folder of pages to the server's own
    // figures.
    EXPECT_EQ(Fetch({address + "pages/%2e%2e/boxes.json"})->status, 404);
    // The request is otherwise acceptable and carries a valid token; its size alone gets it
    // refused.
    EXPECT_EQ(Post(address + "bike/slot/add", R"({"a":")" + std::string(100'000, 'x') + R"("})")["code"], 400);
}

TEST_F(ServerTest, KeepsItsPortWhenItCanAndMendsItsCertificate) {
    // This server is gone at the end of the statement, which frees its port for the next one.
    const std::string firstAddress = Server(OptionsFor(folder)).BaseAddress();
    WritePrivateFile(folder.Path() / "key.pem", "damaged");
    const Server server(OptionsFor(folder));
    EXPECT_EQ(server.BaseAddress(), firstAddress);
    http.Trust(firstAddress, server.CertificatePem());
    EXPECT_EQ(Post(firstAddress + "terms")["code"], 0);

    // The port is still held by `server`. Without a port in the options another one is chosen,
    // whereas a port that is asked for explicitly and is taken makes the start fail.
    EXPECT_NE(Server(OptionsFor(folder)).BaseAddress(), firstAddress);
    Options samePort = OptionsFor(folder);
    samePort.port = std::stoi(firstAddress.substr(firstAddress.rfind(':') + 1));
    EXPECT_THROW(Server{samePort}, std::runtime_error);
}

TEST_F(ServerTest, TheProgramSurvivesKillsDuringItsFirstStartAndStopsCleanly) {
    for (int delayMs = 0; delayMs < 60; delayMs += 4) {
        const Testing::TemporaryFolder fresh;
        {
            // Killed by the destructor at the end of the block, 0 to 56 ms after its start, so
            // that the kill can fall on different steps of setting up the folder. The next process
            // has to start from whatever is left there.
            const ServerProcess doomed(fresh.Path() / "data");
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        }
        ServerProcess process(fresh.Path() / "data");
        const std::string address = process.Address();
        http.Trust(address, ReadWholeFile(fresh.Path() / "data/cert.pem").value());
        EXPECT_EQ(Post(address + "user/prepare")["code"], 0) << delayMs;
        EXPECT_EQ(process.Stop(SIGTERM), 0);
    }
}

TEST_F(ServerTest, KillsDuringSpendingNeitherLoseNorDoubleWhatWasConfirmed) {
    // A new account has 1000 gold and 10 cranks, so the gift below brings it to exactly this sum
    // and to no cranks. The cranks then count the exchanges, and the gold is enough for 100,000 of
    // them.
    constexpr int StartGold = 100'000'000;
    {
        // Has to be closed before the program opens the same folder, hence the inner scope.
        Server server(OptionsFor(folder));
        token = server.Operate().CreateGuest("Ada");
        server.Operate().GiveGoods("Ada", StartGold - 1000, -10);
    }
    Dice moments(3);
    int confirmed = 0; // Exchanges, each of 1000 gold for 20 cranks.
    for (int round = 0; round < 12; ++round) {
        ServerProcess process(folder.Path());
        const std::string address = process.Address();
        http.Trust(address, ReadWholeFile(folder.Path() / "cert.pem").value());

        const Document goods = Post(address + "main/sync", R"({"goodsChecksum":""})")["result"]["goods"]["data"];
        // Gold and cranks must have moved together: 40 cranks mean 2 exchanges, and so 2000 gold
        // less than at the start. A kill between saving and answering leaves one exchange more
        // than was confirmed.
        const int stored = goods["crank"].get<int>() / 20;
        EXPECT_THAT(stored, testing::AnyOf(confirmed, confirmed + 1)) << "only the unanswered one is in doubt";
        EXPECT_EQ(goods["gold"], StartGold - 1000 * stored);

        const auto exchange = [&] {
            return Post(address + "store/exchange", R"({"itemId":"crankWithGold1"})")["code"] == 0;
        };
        ASSERT_TRUE(exchange());
        // Declared after `process`, so it is destroyed first and its join ends the call to Stop
        // before the destructor of the process looks at _id.
        const std::jthread killer([&process, delay = std::chrono::microseconds(moments.Between(0, 80'000))] {
            std::this_thread::sleep_for(delay);
            process.Stop(SIGKILL);
        });
        // Counts on from what was stored, which may include the unanswered exchange of the last
        // round, plus the one made just above. The loop ends with the first exchange that gets no
        // confirmation.
        for (confirmed = stored + 1; exchange();)
            ++confirmed;
    }
}

} // namespace
} // namespace LocalServer
