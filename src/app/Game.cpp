/*
 * Builds a running game from its options: it stores the settings, adds systems to the engine group
 * by group, registers the scenes and asks for the first one. The order of the groups matters,
 * since later ones look up earlier ones through Use: the user interface takes its fonts folder
 * from Resources, and the network step takes the local server's folders from DataFolder and
 * Resources. The settings held by Application are shared state, and the network step writes the
 * server's address there when none was configured.
 */
#include "app/Game.h"

#include "app/LocalServerHost.h"
#include "art/world/WorldArt.h"
#include "data/CTime.h"
#include "data/db/TessaroDatabase.h"
#include "foundation/CDebug.h"
#include "foundation/scenes/SceneName.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/LocalSocialSignIn.h"
#include "platform/services/LocalVideoService.h"
#include "platform/services/LocalWebView.h"
#include "platform/services/PushService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "platform/ui/UiSystem.h"
#include "scenes/Catalogue.h"
#include "scenes/account/ServiceScreens.h"

#include <fstream>

namespace Tessaro {

namespace {

// Reads the whole file into one string. A file that cannot be opened throws with its path, which
// ends the construction of the game.
std::string ReadCertificates(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read the server's certificates : " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

Game::Game(GameOptions options) : _engine(options.seed) {
    // Must be set before AddNetwork runs, as that reads and changes this copy and not the one in
    // the options.
    Use<Application>().Settings = options.settings;
    Use<Application>().Device = options.device;
    CDebug::SetUp(options.settings.serverAddress);

    AddStorage(options);
    AddPresentation(options);
    _engine.Add<TessaroDatabase>();
    AddNetwork(options);
    AddServices();
    _engine.Add<PhysicsWorld>();
    _engine.Add<CTime>();
    _engine.Add<Art::WorldArt>();

    Scenes::RegisterCatalogue();
    Scenes::AddServiceScreens();
    Use<SceneLoader>().Load(static_cast<int>(SceneName::Splash));
}

void Game::AddStorage(const GameOptions& options) {
    _engine.Add<Resources>();
    _engine.Add<DataFolder>(options.dataFolder);
    _engine.Add<Preferences>();
}

void Game::AddPresentation(const GameOptions& options) {
    _engine.Add<Screen>(options.screenSize.x, options.screenSize.y);
    _engine.Add<Renderer>(options.openDisplay ? options.openDisplay() : nullptr);
    _engine.Add<Input>();
    _engine.Add<UiSystem>(Use<Resources>().Folder() / "fonts");
    _engine.Add<AudioMixer>(options.audio);
}

// The client comes after the server so that it ends first: the server waits for open connections.
void Game::AddNetwork(const GameOptions& options) {
    // A reference, so that the address written below reaches whoever reads the settings later.
    BuildSettings& settings = Use<Application>().Settings;
    if (!settings.serverAddress.empty()) {
        HttpClient& client = _engine.Add<HttpClient>();
        // The certificates from the file are tied to the configured address; with no file named,
        // the client is left as it was added.
        if (!settings.caFile.empty()) client.Trust(settings.serverAddress, ReadCertificates(settings.caFile));
        return;
    }
    auto& host = _engine.Add<LocalServerHost>(LocalServer::Options{
        .dataFolder = Use<DataFolder>().PathOf("server"),
        .contentFolder = Use<Resources>().Folder() / "server",
        .apiKey = settings.apiKey,
        .clock = options.wallClock,
        .seed = options.seed,
        .onError = [](const std::string& text) { Log::Error("Local server : " + text); },
    });
    // The address comes from the running server, so the host has to be added before this. The
    // client is then told to trust the certificate that this server reports.
    settings.serverAddress = host.Server().BaseAddress();
    _engine.Add<HttpClient>().Trust(settings.serverAddress, host.Server().CertificatePem());
}

void Game::AddServices() {
    _engine.AddAs<PushService, LocalPushService>();
    _engine.AddAs<GamesService, LocalGamesService>();
    _engine.AddAs<VideoService, LocalVideoService>();
    _engine.AddAs<SocialSignIn, LocalSocialSignIn>();
    _engine.AddAs<CrashReporter, LocalCrashReporter>();
    _engine.AddAs<WebView, LocalWebView>();
}

} // namespace Tessaro
