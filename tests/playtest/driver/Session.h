// The real game with no window: the real scenes, the local server over HTTPS, a data folder of its own, and the virtual
// clock. A session may prepare an account on the server and read any state, but it acts on the game only through
// touches, keys and backgrounding. Places are screen pixels with y up. What cannot be done in time throws.
#pragma once

#include "app/Game.h"
#include "foundation/Prelude.h"
#include "foundation/scenes/SceneName.h"
#include "localserver/Operator.h"
#include "platform/input/InputEvent.h"
#include "support/TemporaryFolder.h"

#include <atomic>

namespace Playtest {

using namespace Platform;

struct SessionOptions {
    std::uint64_t seed = 1;
    /// "eng" or "kor".
    std::string language = "eng";
    glm::ivec2 size{750, 1334};
    /// A temporary one when empty.
    std::filesystem::path dataFolder;
    BuildSettings settings;
};

class Session {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr double Patience = 20;
    /// The nickname of the account that SignUpAhead makes.
    static inline const std::string Nickname = "Tester";

    /// Starts the game; nothing happens until frames are run.
    explicit Session(SessionOptions options = {});

    // The game's life and its surroundings.

    /// Ends the game as it stands and starts it again on the same data folder, `hoursLater` on the wall clock.
    void Restart(double hoursLater = 0);
    LocalServer::Operator Server();
    /// Before the first frame: leaves a guest's sign-in on this device, as an earlier run would have.
    void SignUpAhead(bool tutorialsFinished = true);
    void SetOnline(bool online);

    /// Whether each frame first waits for the server's replies. A run repeats only while it does.
    bool AwaitsReplies = true;

    // Time.

    Engine& GetEngine() { return _game->GetEngine(); }
    void Frame(Drawing drawing = Drawing::Off);
    void Wait(double seconds);
    /// False when the condition still fails after `limitSeconds`.
    bool TryUntil(const std::function<bool()>& condition, double limitSeconds = Patience);
    /// `what` names the condition in the failure.
    void Until(const std::string& what, const std::function<bool()>& condition, double limitSeconds = Patience);
    /// Until a node of that name, or whose path ends so, is visible.
    void UntilVisible(const std::string& name, double limitSeconds = Patience);
    void UntilGone(const std::string& name, double limitSeconds = Patience);
    void UntilScene(Tessaro::SceneName scene, double limitSeconds = Patience);

    // Acting.

    /// Waits, as a player would, until the node has come to rest and a tap would reach it; then taps its middle.
    void Tap(const std::string& name);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// One part of a touch; it takes effect in the next frame.
    void Finger(TouchPhase phase, Vec2 point);
    void Type(const std::string& text);
    void Press(Key key);
    void Back() { Press(Key::Back); }
    void SetBackground(bool inBackground);

    // Looking.

    /// The point at these shares of the screen's width and height.
    Vec2 At(float x, float y) const { return Vec2(x, y) * Vec2(_options.size); }
    bool IsIn(Tessaro::SceneName scene) const;
    bool IsVisible(const std::string& name) const;
    /// Whether a visible text contains `text`.
    bool Shows(std::string_view text) const;
    /// The visible texts in and below that node, joined by blanks.
    std::string TextOf(const std::string& name) const;
    /// The paths of the texts that leave their box or the screen once at rest: a text that a tween is still moving, by
    /// itself or by a node above it, is not judged.
    std::vector<std::string> Overflows() const;
    /// The visible controls and texts, one to a line.
    std::string Dump() const;
    /// Runs one drawn frame and saves it as a PNG file.
    void Shot(const std::filesystem::path& file);

private:
    void StartGame();

    SessionOptions _options;
    Testing::TemporaryFolder _temporary;
    /// Microseconds since 1970; the server's threads read it.
    std::atomic<std::int64_t> _wallClockUs;
    int _starts = 0;
    std::optional<Tessaro::Game> _game;
};

} // namespace Playtest
