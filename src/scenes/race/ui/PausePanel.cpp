/*
 * Builds the pause panel and connects it to its presenter. BuildPausePanel adds the PausePresenter
 * first, since the views that follow are bound to its fields, so the presenter can drive them
 * without searching the tree. The small helpers only describe views; nodes for them come into
 * being when the finished stack is built on the root.
 */
#include "ingame/hud/PausePresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "race/bike/UserInputController.h"
#include "scenes/common/SensitivitySlider.h"
#include "scenes/race/ui/RaceViews.h"

namespace Tessaro::Scenes {

namespace {

using namespace Art;
using namespace Art::Kit;

/// The presenter gives it its sprites.
View PictureButton(std::string name, float width, float height) {
    return Picture(width, height).Named(std::move(name)).Do([](Node& node) { node.Add<Button>(); });
}

View SettingTitle(const std::string& icon, View title) {
    return Row({Icon(icon, 34, Palette::Cool), title.TextLeft()}).Gap(12).Pad(12, 0);
}

/// Its sprite lights the half that holds.
View TwoWayButton(std::string name, Words left, Words right) {
    const auto caption = [](Words words) { return Heading(std::move(words)).TextSize(36).Outlined().Wide(); };
    return PictureButton(std::move(name), 600, 88).Row({caption(left), caption(right)}).Pad({70, Lip, 20, 0}).Gap(70);
}

View Settings(PausePresenter& pause) {
    // With 32 of padding at either side, 606 of the 670 is left, which just takes the two-way
    // buttons at 600.
    return Panel()
        .Width(670)
        .HugHeight()
        .Pad({32, 32, 32, 44})
        .Gap(8)
        .Column({
            Kerb().Wide(InkBorder).At(Anchor::Top, 0, -InkBorder),
            SettingTitle("sliders", Body().Bind(pause._sensitiveTitle)),
            SensitivitySlider().Bind(pause.slider),
            Space(8),
            SettingTitle("gamepad", Body("pauseSteering")),
            TwoWayButton("SteerType", "pauseSwipe", "pauseTap").Bind(pause.inputTypeButton),
            Space(14),
            SettingTitle("swap", Body("pauseDirection")),
            TwoWayButton("Flip", "pauseNormal", "pauseReversed").Bind(pause.flipButton),
        });
}

// The caller binds the button before passing it in, so the presenter gets the button itself and
// not the column that adds the caption.
View WayOut(View button, float width, Words caption, Color color = Palette::Paper) {
    return Column({std::move(button), Heading(std::move(caption), color).TextSize(32)}).Width(width).Gap(10);
}

} // namespace

void BuildPausePanel(Node& root, UserInputController& input) {
    auto& pause = root.Add<PausePresenter>();
    pause._spriteAtlas = SpriteAtlas("Atlas/Pause");
    pause._userInputController = input;
    // Real time keeps the count independent of the race's own clock.
    pause.countDown = CountDownTemplate(TimeBase::Real);

    // The three widths and two gaps, 170 + 310 + 170 + 2 * 10, make 670, the width of the settings
    // panel above. Change them together.
    const View waysOut =
        Row({WayOut(PictureButton("Home", 170, 130).Bind(pause.homeButton), 170, "raceHome"),
             WayOut(PictureButton("Resume", 310, 130).Bind(pause.resumeButton), 310, "pauseResume", Palette::Gold),
             WayOut(PictureButton("Restart", 170, 130).Bind(pause.restartButton), 170, "pauseRestart")})
            .Gap(10);
    Stack({
              Dimmer().Bind(pause.backGround),
              Popping(Column({Shout("pauseTitle", Palette::Paper), Settings(pause), waysOut}).Gap(36))
                  .Named("PausePanel")
                  .Bind(pause.panel),
          })
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
