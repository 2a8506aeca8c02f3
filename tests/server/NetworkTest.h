/*
 * Sets up the game side of the server tests: an address that points at a canned server, a stored
 * request token and a network manager on its own node. A test prepares an answer, calls an
 * operation through Net(), runs frames and then looks at the models or at the requests the server
 * took.
 */
#pragma once

#include "foundation/prefs/NetworkInfoPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/TessaroSceneManager.h"
#include "platform/core/Application.h"
#include "platform/core/SceneLoader.h"
#include "platform/net/HttpClient.h"
#include "server/TessaroNetworkManager.h"
#include "support/CannedServer.h"
#include "support/DataTest.h"

namespace Tessaro {

/// A signed-in game whose server answers with canned texts.
class NetworkTest : public Testing::DataTest {
protected:
    static constexpr const char* Token = "token-8c41f0";

    NetworkTest() {
        app.Settings.serverAddress = server.Address() + "/";
        NetworkInfoPref::SetReqToken(Token);
        Use<SceneLoader>().Register(static_cast<int>(SceneName::Splash), {"Splash", [](Node&) {}});
        AddManager<TessaroSceneManager>();
        Node::Create("NetworkController").Add<TessaroNetworkManager>();
    }

    static TessaroNetworkManager& Net() { return *TessaroNetworkManager::Instance(); }

    // Wraps the text, unchecked, in the envelope of a successful reply, whose code is 0.
    void AnswerWithResult(const std::string& result) {
        server.AnswerWith({R"({"code":0,"message":"OK","result":)" + result + "}"});
    }

    Testing::CannedServer server;
    Application& app = Use<Application>();
    HttpClient& http = engine.Add<HttpClient>();
    // Callbacks are tied to this group; clearing it silences those still waiting.
    DisposableGroup owner;
};

} // namespace Tessaro
