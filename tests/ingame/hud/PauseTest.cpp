#include "art/ui/Kit.h"
#include "foundation/prefs/SettingPref.h"
#include "ingame/hud/PausePresenter.h"
#include "platform/ui/Button.h"
#include "race/bike/UserInputController.h"
#include "support/ScreenTest.h"

namespace Tessaro {
namespace {

using namespace Art::Kit;
using SteerInputType = UserInputController::SteerInputType;

class PauseSteering : public Testing::ScreenTest {};

// Either race input may be missing from the panel; the player's choice is kept all the same.
TEST_F(PauseSteering, TheSteeringChoiceIsStoredAlsoWithoutARaceInput) {
    Node& canvas = Instantiate(CanvasOf(0, {}).AsTemplate());
    // Kept inactive, so that the panel's own parts are not needed.
    Node& holder = canvas.AddChild("Pause");
    holder.SetActive(false);
    auto& pause = holder.Add<PausePresenter>();
    pause._spriteAtlas = SpriteAtlas("Atlas/Pause");
    Picture(10, 10).Do([](Node& node) { node.Add<Button>(); }).Bind(pause.inputTypeButton).AddTo(canvas);

    const std::vector<std::pair<SteerInputType, SteerInputType>> changes{{SteerInputType::SWIPE, SteerInputType::TAP},
                                                                         {SteerInputType::TAP, SteerInputType::SWIPE}};
    for (const auto& [before, after] : changes) {
        SettingPref::SetSteerType(static_cast<int>(before));
        pause.ChangeInputType();
        EXPECT_EQ(SettingPref::GetSteerType(), static_cast<int>(after));
    }
}

} // namespace
} // namespace Tessaro
