#pragma once

#include "DataTest.h"
#include "foundation/prefs/NetworkInfoPref.h"
#include "localserver/Server.h"
#include "platform/core/Application.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/ContentFolder.h"
#include "server/TessaroNetworkManager.h"
#include "server/api/DataSets.h"
#include "server/api/MainApi.h"

namespace Testing {

/// A local server in a folder of its own. As a fixture's first base, it outlives the engine's connections.
struct WithServer {
    TemporaryFolder serverFolder;
    LocalServer::Server server{
        {.dataFolder = serverFolder.Path(), .contentFolder = Platform::ContentFolder() / "server"}};
};

/// The game data of a guest who has signed up at a real local server and synchronised with it.
class SignedInTest : protected WithServer, public DataTest {
protected:
    static constexpr const char* NickName = "Robin";

    SignedInTest() {
        Platform::Use<Platform::Application>().Settings.serverAddress = server.BaseAddress();
        engine.Add<Platform::HttpClient>().Trust(server.BaseAddress(), server.CertificatePem());
        Tessaro::NetworkInfoPref::SetReqToken(server.Operate().CreateGuest(NickName));
        AddManager<Tessaro::TessaroNetworkManager>();
        Begin();
    }

    /// Synchronises as the splash does.
    void Begin() {
        Platform::Observable<bool> completed;
        Hub().FollowServer(completed);
        Tessaro::TessaroNetworkManager::Instance()->MainApi().Begin(
            Hub(), Tessaro::Network::DataSets::StoredChecksums(), [&](bool success) { completed.Set(success); });
        EXPECT_TRUE(RunUntil([&] { return completed.Value(); }));
    }

    LocalServer::Account AccountOnServer() { return server.Operate().Read(NickName); }
};

} // namespace Testing
