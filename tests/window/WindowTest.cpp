// The real program in a real window. The test first rehearses a new player's way in a game without a window, to learn
// where each control lies and how it looks; then it plays the window by sight alone.
#include "platform/render/Renderer.h"
#include "platform/ui/UiInspector.h"
#include "playtest/driver/SignUpSteps.h"
#include "playtest/driver/TutorialSteps.h"
#include "window/Desktop.h"

#include <gmock/gmock.h>

#include <chrono>

namespace Playtest {
namespace {

using Testing::Desktop;
using Testing::Eventually;
using testing::HasSubstr;
using testing::Not;

/// How one part of the screen looks at some moment.
struct Sight {
    /// The mean difference of a colour channel, 0..1, that still counts as the same.
    static constexpr float Tolerance = 0.06f;

    std::string name;
    Rect area;
    Bitmap screen;

    bool IsOn(const Bitmap& other) const {
        float difference = 0;
        int channels = 0;
        for (int y = screen.Height() - area.max.y; y < screen.Height() - area.min.y; ++y) {
            for (int x = area.min.x; x < area.max.x; ++x, channels += 3) {
                const Color mine = screen.At(x, y);
                const Color its = other.At(x, y);
                difference += std::abs(mine.r - its.r) + std::abs(mine.g - its.g) + std::abs(mine.b - its.b);
            }
        }
        return difference < Tolerance * channels;
    }
};

class Rehearsal {
public:
    explicit Rehearsal(glm::ivec2 size) : _game({.size = size}) {
        for (const char* control : {"Start", "Agree", "Guest", "Confirm", "NickName"})
            Tap(control);
        _game.Type(Session::Nickname);
        for (const char* control :
             {"SendNickName", "RiderMW", "ChooseRider", "Next", "Next", "Next", "ChooseTap", "Choose"})
            Tap(control);
        _game.UntilScene(Tessaro::SceneName::RoadGame);
        RideUntilVisible(_game, "Next");
        for (const char* control : {"Next", "Next", "GotIt"})
            Tap(control);
        for (const float side : {0.2f, 0.8f})
            Steer(_game.At(side, 0.5f));
    }

    struct Turn {
        Vec2 finger;
        Sight arrow;
    };

    std::vector<Sight> controls;
    std::vector<Turn> turns;

private:
    Sight Note(const std::string& name, Rect area) {
        _game.Frame(Drawing::On);
        return {name, area, Use<Renderer>().Screenshot()};
    }

    void Tap(const std::string& name) {
        _game.UntilVisible(name);
        _game.Wait(1.5);
        controls.push_back(Note(name, FindVisible(name).value().bounds));
        _game.Tap(name);
    }

    /// Notes the middle of the arrow that lights up on the finger's side.
    void Steer(Vec2 finger) {
        _game.Finger(TouchPhase::Began, finger);
        _game.Wait(0.5);
        const Node& guide = *FindVisible("TapGuide").value().node;
        const Vec2 middle = guide.Children()[turns.size()]->Require<UiRect>().ScreenBounds().Center();
        turns.push_back({finger, Note("arrow", {middle - 3.0f, middle + 3.0f})});
        _game.Finger(TouchPhase::Ended, finger);
        _game.Frame();
    }

    Session _game;
};

class WindowTest : public testing::Test {
protected:
    bool Sees(const Sight& sight) const { return sight.IsOn(desktop.Look()); }

    /// Clicks each of the controls whenever it shows, until the goal does.
    void PlayUntil(std::span<const Sight> controls, const std::function<bool()>& goal) {
        const bool reached = Eventually([&] {
            if (goal() || !game.IsRunning()) return true;
            for (const Sight& control : controls)
                if (Sees(control)) Operate(control);
            return false;
        });
        if (reached && game.IsRunning()) return;
        desktop.Look().Save("window-failure.png");
        throw std::runtime_error("The game came no further than window-failure.png shows\n" + game.Output());
    }

    /// A click too many could fall on the next screen, so it first gives this one the time to leave.
    void Operate(const Sight& control) {
        constexpr std::chrono::seconds BeforeAnotherClick(3);
        desktop.Click(control.area.Center());
        if (control.name == "NickName") desktop.Type(Session::Nickname);
        const auto clicked = std::chrono::steady_clock::now();
        Eventually([&] { return !Sees(control) || std::chrono::steady_clock::now() > clicked + BeforeAnotherClick; });
    }

    /// One hold of the finger, which does nothing while the coach has stopped the ride or is only just letting it go.
    bool LightsUp(const Rehearsal::Turn& turn) {
        constexpr std::chrono::seconds LongestHold(1);
        desktop.Hold(turn.finger);
        const auto held = std::chrono::steady_clock::now();
        bool lit = false;
        Eventually([&] { return (lit = Sees(turn.arrow)) || std::chrono::steady_clock::now() > held + LongestHold; });
        desktop.Release();
        return lit;
    }

    Desktop desktop;
    Testing::Process game = desktop.StartGame();
    const glm::ivec2 size = desktop.AwaitWindow();
};

TEST_F(WindowTest, ANewPlayerSignsUpReachesARaceAndSteers) {
    const Rehearsal way(size);
    const std::span<const Sight> controls = way.controls;
    const std::span<const Sight> guidePages = controls.last(3);
    PlayUntil(controls.first(controls.size() - guidePages.size()), [&] { return Sees(guidePages.front()); });

    for (const Rehearsal::Turn& turn : way.turns) {
        PlayUntil(guidePages, [&] { return !Sees(turn.arrow) && LightsUp(turn); });
        PlayUntil(guidePages, [&] { return !Sees(turn.arrow); });
    }
    EXPECT_EQ(game.Stop(), EXIT_SUCCESS) << game.Output();
    EXPECT_THAT(game.Output(), Not(testing::ContainsRegex("ALSA|AL lib|ALSOFT|error:|exception:")));
}

TEST_F(WindowTest, ASecondGameOnTheSameFolderSaysSoAndLeavesTheFirstAlone) {
    Testing::Process second = desktop.StartGame();
    ASSERT_TRUE(Eventually([&] { return !second.IsRunning(); }));
    EXPECT_EQ(second.Wait(), EXIT_FAILURE);
    EXPECT_THAT(second.Output(), HasSubstr("already running"));
    EXPECT_TRUE(game.IsRunning());
}

} // namespace
} // namespace Playtest
