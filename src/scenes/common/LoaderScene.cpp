/*
 * Builds the loading scene and registers it with the SceneLoader under its number and name. A
 * SceneLoaderManager and a LoadingTipComponent share the root, and the manager is given the
 * component, whose fields are bound to the bar, the rider, the message and the tip.
 */
#include "scenes/common/LoaderScene.h"

#include "art/ui/Shapes.h"
#include "foundation/scenes/LoadingTipComponent.h"
#include "foundation/scenes/SceneLoaderManager.h"
#include "foundation/scenes/SceneName.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Label.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;

// Also the component's _maxWidth, so that a bar at its greatest width fills the track exactly and
// one at half of it measures 345.
constexpr float TrackWidth = 690;
constexpr int TipCount = 8;

View Dusk() {
    return Shaped("Sky", Color::Hex(0x4A2F8F), {.gradient = Color::Hex(0xFF9466)})
        .Holding({Picture("Sprites/loader/skyline").At(Anchor::Bottom),
                  Picture("Sprites/logo").At({0.5f, 0.78f}).Pivot(Anchor::Center)});
}

// The bar starts with no width and is fixed at the left, so it fills towards the right as it
// widens. The rider's pivot is its lower left corner, which sets it on top of the track.
View Track(LoadingTipComponent& loading) {
    constexpr float BarHeight = 30;
    return Slab(Raised)
        .Named("Track")
        .Size(TrackWidth, BarHeight)
        .Holding({
            Slab(Palette::Gold).Named("Bar").Size(0, BarHeight).At(Anchor::Left).Bind(loading._progressBar),
            Picture("Sprites/loader/rider")
                .Named("Rider")
                .At(Anchor::Top)
                .Pivot(Anchor::BottomLeft)
                .Bind(loading._bikeIcon),
        });
}

View Tip(LoadingTipComponent& loading) {
    return Slab()
        .Size(TrackWidth, 170)
        .Holding({
            Body().Named("Tip").Fill({48, 16, 48, 28}).Bind(loading._tipBody),
            Chip("loaderTipTitle", Palette::Cool).At(Anchor::TopLeft, 40, 20),
        });
}

void BuildLoaderScene(Node& root) {
    auto& loading = root.Add<LoadingTipComponent>();
    root.Add<SceneLoaderManager>()._loadingTipComponent = loading;
    loading._maxWidth = TrackWidth;
    // The keys count from 1, loaderTip1 to loaderTip8, so a new tip needs both its text under the
    // next number and a higher TipCount.
    for (int tip = 1; tip <= TipCount; ++tip)
        loading._tipKeys.push_back("loaderTip" + std::to_string(tip));

    const View road =
        Shaped("Road", Palette::Panel, {.gradient = Palette::Ink})
            .Align(Anchor::Top)
            .Column({
                Kerb(),
                Space(96),
                Track(loading),
                Heading("loaderMessage").Named("Message").Width(TrackWidth).TextLeft().Bind(loading._loadingMessage),
                Space(24),
                Tip(loading),
            });
    // Sky and road share the height three to two, whatever the size of the screen.
    CanvasOf(Order::Screens, {Stack().Gap(0).Column({Dusk().Grow(3), View(road).Grow(2)})}).AddTo(root);
}

} // namespace

void RegisterLoaderScene() {
    Use<SceneLoader>().Register(static_cast<int>(SceneName::SceneLoader), {"SceneLoader", BuildLoaderScene});
}

} // namespace Tessaro::Scenes
