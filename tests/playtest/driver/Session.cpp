/*
 * Drives the game one frame at a time on a clock that moves only with frames and restarts. Waits,
 * taps, drags and keys all come down to Frame, which first lets background work finish, then
 * advances the clock and runs the engine. Input is posted to a queue and needs a following frame
 * to take effect. Conditions are checked between frames, and a failed wait throws with a dump of
 * the screen, so a step that returns has reached its state.
 */
#include "playtest/driver/Session.h"

#include "app/LocalServerHost.h"
#include "platform/core/Format.h"
#include "platform/core/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/reactive/Worker.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiInspector.h"
#include "tools/workshop/Workshop.h"

namespace Playtest {

using namespace Tessaro;

namespace {

/// 2026-01-01 09:00 UTC.
constexpr std::int64_t FirstMomentUs = 1'767'258'000'000'000;
constexpr double TapSeconds = 0.05;
/// A node that moves less than this in a frame, in pixels, is at rest; a pulsing button never moves its middle more.
constexpr float RestingPixels = 1.5f;

/// Whether a tween is still moving the node or one above it, such as a panel that slides in.
bool IsSettling(const Node& node) {
    // The parents count too: a label may have no tween of its own and still ride on a panel that
    // slides.
    const Tweens& tweens = Use<Tweens>();
    for (const Node* each = &node; each; each = each->Parent())
        if (tweens.IsMoving(*each)) return true;
    return false;
}

} // namespace

Session::Session(SessionOptions options) : _options(std::move(options)), _wallClockUs(FirstMomentUs) {
    StartGame();
}

void Session::StartGame() {
    const bool korean = _options.language == "kor";
    // With seed 1 the starts get 1, then 1'000'004, then 2'000'007, so a run repeats as a whole
    // although its starts differ. The clock callback holds this session's address and turns
    // microseconds into milliseconds.
    _game.emplace(GameOptions{
        .dataFolder = _options.dataFolder.empty() ? _temporary.Path() / "skarvel" : _options.dataFolder,
        .settings = _options.settings,
        .device = {.language = korean ? "ko" : "en", .region = korean ? "KR" : "US"},
        // Another seed after a restart, or the server would draw the same boxes again.
        .seed = _options.seed + 1'000'003ULL * _starts++,
        .wallClock = [this] { return _wallClockUs / 1000; },
        .screenSize = _options.size,
    });
}

void Session::Restart(double hoursLater) {
    // The old game ends before the clock jumps, so it never sees the gap, and before the new one
    // opens the same data folder.
    _game.reset();
    _wallClockUs += std::llround(hoursLater * 3600e6);
    StartGame();
}

LocalServer::Operator Session::Server() {
    return Use<LocalServerHost>().Server().Operate();
}

void Session::SignUpAhead(bool tutorialsFinished) {
    Workshop::SignUpGuest(Nickname, tutorialsFinished);
}

void Session::SetOnline(bool online) {
    Use<HttpClient>().SetOffline(!online);
}

void Session::Frame(Drawing drawing) {
    // Settle also waits for the server's replies, which keeps runs repeatable; Drain leaves
    // replies to arrive in whichever frame they do.
    AwaitsReplies ? _game->GetEngine().Settle() : Use<Worker>().Drain();
    _wallClockUs += std::llround(FrameSeconds * 1e6);
    _game->GetEngine().RunFrame(FrameSeconds, drawing);
}

void Session::Wait(double seconds) {
    // Rounds to whole frames: 0.05 s is 3 frames, and less than half a frame runs none.
    for (long frame = std::lround(seconds / FrameSeconds); frame > 0; --frame)
        Frame();
}

bool Session::TryUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is checked before the first frame, so one that already holds costs no time,
    // and again after the last frame before giving up.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= limitSeconds) return false;
        Frame();
    }
    return true;
}

void Session::Until(const std::string& what, const std::function<bool()>& condition, double limitSeconds) {
    if (!TryUntil(condition, limitSeconds)) {
        throw std::runtime_error(Format("Waited {0} s in vain for: {1}\n{2}", limitSeconds, what, Dump()));
    }
}

void Session::UntilVisible(const std::string& name, double limitSeconds) {
    Until(
        name + " to show", [&] { return IsVisible(name); }, limitSeconds);
}

void Session::UntilGone(const std::string& name, double limitSeconds) {
    // Also met at once by a node that never showed, so wait for it to show first where that
    // matters.
    Until(
        name + " to go", [&] { return !IsVisible(name); }, limitSeconds);
}

void Session::UntilScene(SceneName scene, double limitSeconds) {
    Until(
        Format("the scene {0}", scene), [&] { return IsIn(scene); }, limitSeconds);
}

void Session::Tap(const std::string& name) {
    std::optional<Vec2> middle;
    // Needs two checks in a row, a frame apart, with the node reachable and its middle less than
    // 1.5 pixels away from before. A panel sliding 10 pixels a frame keeps the tap waiting, and a
    // frame in which the node is covered starts the comparison afresh.
    Until(name + " to be tappable", [&] {
        const auto target = FindVisible(name);
        const auto before = std::exchange(middle, std::nullopt);
        if (target && IsReachable(*target)) middle = target->bounds.Center();
        return before && middle && glm::distance(*before, *middle) < RestingPixels;
    });
    Tap(*middle);
}

void Session::Tap(Vec2 point) {
    // The finger stays down for 3 frames, and one more frame delivers its release, so a tap takes
    // 4 frames in all.
    Finger(TouchPhase::Began, point);
    Wait(TapSeconds);
    Finger(TouchPhase::Ended, point);
    Frame();
}

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
    Finger(TouchPhase::Began, from);
    Frame();
    // At least one move, even for 0 s. A drag of 0.5 s makes 30 moves, the last exactly at `to`,
    // between one frame for the touch and one for the release.
    const long frames = std::max(1L, std::lround(seconds / FrameSeconds));
    for (long frame = 1; frame <= frames; ++frame) {
        Finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frame();
    }
    Finger(TouchPhase::Ended, to);
    Frame();
}

void Session::Finger(TouchPhase phase, Vec2 point) {
    Use<Input>().Post(TouchEvent{phase, point});
}

void Session::Type(const std::string& text) {
    Use<Input>().Post(TextEvent{text});
    Frame();
}

void Session::Press(Key key) {
    // Down and up get a frame each, so the game sees the key held for one frame.
    for (const bool down : {true, false}) {
        Use<Input>().Post(KeyEvent{key, down});
        Frame();
    }
}

void Session::SetBackground(bool inBackground) {
    Use<Input>().Post(BackgroundEvent{inBackground});
    Frame();
}

bool Session::IsIn(SceneName scene) const {
    // Relies on the values of SceneName matching the loader's scene indices.
    return Use<SceneLoader>().CurrentIndex() == static_cast<int>(scene);
}

bool Session::IsVisible(const std::string& name) const {
    return FindVisible(name).has_value();
}

bool Session::Shows(std::string_view text) const {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const VisibleText& each) { return each.text.find(text) != text.npos; });
}

std::string Session::TextOf(const std::string& name) const {
    const auto holder = FindVisible(name);
    if (!holder) throw std::runtime_error(name + " is not visible\n" + Dump());
    std::string joined;
    for (const VisibleText& each : VisibleTexts())
        if (each.node->IsInside(*holder->node)) joined += (joined.empty() ? "" : " ") + each.text;
    return joined;
}

std::vector<std::string> Session::Overflows() const {
    std::vector<std::string> paths;
    for (const VisibleText& each : VisibleTexts())
        if (each.overflows && !IsSettling(*each.node)) paths.push_back(each.node->Path());
    return paths;
}

std::string Session::Dump() const {
    std::string dump = Format("scene {0}\n", Use<SceneLoader>().CurrentName());
    for (const VisibleNode& control : ReachableControls()) {
        const Vec2 middle = control.bounds.Center();
        dump += Format("control {0} at {1:0} {2:0}\n", control.node->Path(), middle.x, middle.y);
    }
    for (const VisibleText& each : VisibleTexts())
        dump += Format("text {0}: \"{1}\"{2}\n", each.node->Path(), each.text, each.overflows ? " overflows" : "");
    return dump;
}

void Session::Shot(const std::filesystem::path& file) {
    // The picture needs a drawn frame, as other frames skip drawing by default; the clock moves on
    // by that frame too.
    Frame(Drawing::On);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Use<Renderer>().Screenshot().Save(file);
}

} // namespace Playtest
