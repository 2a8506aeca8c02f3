/*
 * Lists development scenes and loads them one at a time, on a guest account of the local server.
 * Start checks the wanted name, signs the guest up if the device has no login, registers the list
 * and creates a host node that survives scene changes. The host's routine waits for the server,
 * loads the list or the first entry, and reports start-up as over once the splash manager is gone.
 * After that, scenes are opened through OpenScene, which puts a new builder under one shared
 * index, and left through ReturnToList.
 */
#include "tools/workshop/Workshop.h"

#include "app/LocalServerHost.h"
#include "foundation/Singleton.h"
#include "foundation/audio/BikeAudioPlayer.h"
#include "foundation/prefs/NetworkInfoPref.h"
#include "foundation/prefs/TessaroPref.h"
#include "foundation/scenes/SceneName.h"
#include "foundation/ui/BasicPopupComponent.h"
#include "localserver/Operator.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneTree.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "race/RaceAccess.h"
#include "server/startup/SplashModelManager.h"

namespace Tessaro::Workshop {
namespace {

using namespace Art;
using namespace Art::Kit;

constexpr const char* Nickname = "Mechanic";
/// The list stands in for the lobby, so whatever leaves a race for the lobby comes back to it.
constexpr int ListScene = static_cast<int>(SceneName::Menu);
/// Every entry is loaded under this index in turn.
constexpr int EntryScene = 100;

// Returns a copy, because Entries() hands out its vector by value and a reference would dangle.
// The first match wins if two entries share a name. The names passed on the way are gathered for
// the error message.
Entry EntryNamed(const std::string& name) {
    std::string names;
    for (const Entry& entry : Entries()) {
        if (entry.name == name) return entry;
        names += " " + entry.name;
    }
    throw std::invalid_argument("The workshop has no scene " + name + ", only" + names);
}

View EntryButton(const Entry& entry) {
    const View texts = Column({Heading(Raw(entry.title)).TextLeft(), Note(Raw(entry.note)).TextLeft()}).Gap(0);
    const View row = Slab(Raised).Height(94).Pad(36, 0).Gap(20).Row({
        Disc(entry.color, 70).Holding({Icon(entry.icon, 40, Palette::Ink)}),
        texts,
        Icon("next", 36, Palette::Slate),
    });
    // The name is captured by value, since the entry is gone by the time of a click. Open then
    // looks it up again.
    return Tappable(row).Named(entry.name).Do([name = entry.name](Node& node) {
        node.Require<Button>().Clicked.Subscribe(node, [name] { Open(name); });
    });
}

View Masthead() {
    return Row({Icon("tools", 84, Palette::Gold), Shout(Raw("WORKSHOP")).Width(440)}).Height(130);
}

void BuildList(Node& root) {
    BikeAudioPlayer::Instance()->InitMainMenu();
    // The next scene must not take the last ride's outcome for its own.
    Hub().PlayStatus.Set(ModelManager::GameStatus::None);
    Views buttons;
    for (const Entry& entry : Entries())
        buttons.push_back(EntryButton(entry));
    CanvasOf(Order::Screens, {Page({Masthead(), Kerb(), Scroller(buttons, AlongY, 6)}).Named("SceneList")}).AddTo(root);
}

/// Outlives the scenes: it hides the splash scene until the server has answered, and then minds the back key.
class Host : public Singleton<Host> {
public:
    explicit Host(std::string firstEntry) : _firstEntry(std::move(firstEntry)) {}

    bool IsReady() const { return _isReady; }

private:
    void OnStart() override { Run(StartUp()); }

    void OnFrame() override {
        // The press is left alone during start-up, when leaving would disturb the routine, and in
        // the list, where there is nothing to return to.
        if (!_isReady || Use<SceneLoader>().CurrentIndex() == ListScene || !Use<Input>().WasPressed(Key::Back)) return;
        // A message outlives scenes, and would be left standing over the list.
        if (!Use<SceneTree>().FindComponent<BasicPopupComponent>() && Use<Input>().TakeBack()) ReturnToList();
    }

    Routine StartUp() {
        Node& cover = CanvasOf(Order::Popups, {Page({Space(), Masthead(), Spinner(), Space()})}).AddTo(GetNode());
        // The manager may not exist yet in the first frames, so its existence is tested before its
        // instance is asked for anything.
        co_await Until([] {
            return SplashModelManager::InstanceExists() && SplashModelManager::Instance()->ServerCompleted.Value();
        });
        _firstEntry.empty() ? ReturnToList() : Open(_firstEntry);
        // The cover stays up until the splash manager has gone, so the change of scene happens
        // behind it.
        co_await Until([] { return !SplashModelManager::InstanceExists(); });
        cover.Destroy();
        _isReady = true;
    }

    std::string _firstEntry;
    // Set as the last step of StartUp and not cleared again. It opens the way for the back key and
    // for callers that wait on IsReady.
    bool _isReady = false;
};

} // namespace

void Start(const std::string& firstEntry) {
    // Called only for its exception: an unknown name fails here, before a guest is created or a
    // scene registered.
    if (!firstEntry.empty()) EntryNamed(firstEntry);
    // A device that is already signed in keeps its account, so repeated runs do not pile up
    // guests.
    if (!TessaroPref::IsLogin()) SignUpGuest(Nickname, true);
    Use<SceneLoader>().Register(ListScene, {"Workshop", BuildList});

    Node& host = Node::Create("WorkshopHost");
    // The routine goes on after it has loaded a scene, so its node must not end with the scene it
    // started in.
    host.KeepAcrossScenes();
    host.Add<Host>(firstEntry);
}

bool IsReady() {
    // Before Start there is no host, and the answer is then false.
    return Host::InstanceExists() && Host::Instance()->IsReady();
}

void Open(const std::string& name) {
    OpenScene(name, EntryNamed(name).build);
}

void OpenScene(const std::string& name, Builder build) {
    // The environment is cleared when the new scene is built, not when it is asked for. A scene
    // that sets no light of its own would otherwise inherit that of the scene before it.
    const auto buildAfresh = [build = std::move(build)](Node& root) {
        Use<Renderer>().environment = {};
        build(root);
    };
    // Registering must come before loading, because Load gets only the index, which may still
    // stand for the previous entry.
    Use<SceneLoader>().Register(EntryScene, {name, buildAfresh});
    Use<SceneLoader>().Load(EntryScene);
}

void ReturnToList() {
    // The time scale belongs to the clock and not to the scene, so a scene left while slowed or
    // paused would pass that on to the list.
    Use<Clock>().SetTimeScale(1);
    Use<SceneLoader>().Load(ListScene);
}

View SceneHeader(const std::string& title, Views trailing) {
    const View back = BackButton().Do([](Node& node) { node.Require<Button>().Clicked.Subscribe(node, ReturnToList); });
    return Header(Raw(title), back, std::move(trailing));
}

void SignUpGuest(const std::string& nickname, bool tutorialsFinished) {
    LocalServerHost* host = TryUse<LocalServerHost>();
    if (!host) throw std::runtime_error("This needs the local server: build with no server address.");
    // The server creates the guest before anything is stored, so an exception from it leaves the
    // device's sign-in untouched.
    LocalServer::Operator server = host->Server().Operate();
    NetworkInfoPref::SetReqToken(server.CreateGuest(nickname));
    TessaroPref::SetNickName(nickname);
    TessaroPref::SetLogin(LoginType::Guest, true);
    if (!tutorialsFinished) return;
    // The finished tutorials are recorded both on the server and in the device's preferences, to
    // keep the two in agreement.
    server.FinishTutorials(nickname);
    TessaroPref::SetBasicTutorial();
    TessaroPref::SetTutorial();
    TessaroPref::SetMyBikeTutorial();
}

} // namespace Tessaro::Workshop
