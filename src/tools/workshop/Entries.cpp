/*
 * Supplies the workshop's list of scenes. Each entry joins an id, the texts, icon and colour that
 * present it, and the function that builds its scene under a given root. The builders are named
 * here and not called, so making the list creates no nodes. The kit gallery goes through a small
 * wrapper, because its Back button has to be tied to the workshop's list.
 */
#include "tools/workshop/Workshop.h"

#include "platform/ui/Button.h"
#include "scenes/common/KitGallery.h"
#include "scenes/tutorial/TutorialScene.h"
#include "tools/vehicles/demo/TestDriveScene.h"
#include "tools/workshop/WorkshopScenes.h"

namespace Tessaro::Workshop {

using namespace Art;

namespace {

// The gallery has to be built first, since the button is looked up by its node's name in the
// finished tree. Renaming "Back" in the gallery would break this link.
void BuildGallery(Node& root) {
    Scenes::BuildKitGallery(root);
    root.FindInTree("Back")->Require<Button>().Clicked.Subscribe(root, ReturnToList);
}

} // namespace

// The fields go in the order id, title, description, icon, colour, builder.
std::vector<Entry> Entries() {
    return {
        {"track-maker", "Track maker", "Lay blocks, bake them and ride the result", "map", Palette::Gold,
         BuildTrackMaker},
        {"building-setter", "Building setter", "Give a finished track one theme's look", "home", Palette::Violet,
         BuildBuildingSetter},
        {"debug-race", "Race with debug panel", "Steering value, tuning sets and cheats", "wrench", Palette::Hot,
         BuildDebugRace},
        {"prototype", "Prototype: endless road", "The first bicycle, on the first streamer", "infinity",
         Palette::Orange, BuildPrototypeRoad},
        {"prototype-track", "Prototype: test track", "Four bends and a finish line", "bicycle", Palette::Health,
         BuildPrototypeTrack},
        {"test-components", "Test components", "Wheel, normals, sounds and widgets", "cone", Palette::Cool,
         BuildTestBench},
        {"spare-parts", "Spare parts", "An early fork, a drone, a pager and more", "tools", Palette::Gold,
         BuildSpareParts},
        {"first-ride", "First ride", "The early tutorial", "book", Palette::Paper, Scenes::BuildFirstRideScene},
        {"vehicles", "Test drive", "The motorbike and the quad, by keys", "speed", Palette::Orange,
         Halvoss::BuildKeyboardTestDrive},
        {"vehicles-touch", "Test drive by touch", "The same, by on-screen buttons", "gamepad", Palette::Cool,
         Halvoss::BuildTouchTestDrive},
        {"kit-gallery", "Interface kit", "Every word that screens are laid out in", "sliders", Palette::Steel,
         BuildGallery},
    };
}

} // namespace Tessaro::Workshop
