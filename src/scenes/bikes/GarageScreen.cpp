/*
 * Builds the node tree of the garage and ties its buttons, labels and pictures to the fields of
 * one NewMyBikePresenter on the root. The helpers return Views that BuildGarageScreen puts
 * together into one page and adds to the root, and the stage follows after the page. The presenter
 * also receives three pairs of a name and a builder, for the break-up effect, the tutorial and the
 * upgrade scene.
 */
#include "art/effects/CanvasEffects.h"
#include "art/ui/Shapes.h"
#include "lobby/UIController.h"
#include "lobby/garage/NewMyBikePresenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/bikes/BikeList.h"
#include "scenes/bikes/BikeScreens.h"
#include "scenes/tutorial/TutorialScene.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace BikeList;
using Garage = Ui::main::NewMyBikePresenter;

// The component's ParticleSystem is the root itself, and the puff hangs under that same node. Its
// view has size 0 and passes touches, so the effect takes no tap from what lies beneath it.
void BuildBreakUpEffect(Node& root) {
    root.Add<Ui::BreakUpEffectComponent>().ParticleSystem = root;
    View("BreakUpEffect").Size(0).PassTouches().Do([](Node& node) { AddVanishPuff(node, 110); }).BuildOn(root);
}

Views Tools(Garage& garage) {
    // The slab reads as count, slash, limit, for example 7/20. The slash is fixed text, while the
    // two numbers are labels bound to the presenter.
    const View slots = Slab().Named("Slots").Width(214).Gap(6).Pad(20, 0).Row({
        Icon("bicycle", 48, Palette::Cool),
        Space(4),
        Heading().HugWidth().Bind(garage._bikeCount),
        Heading(Raw("/"), Palette::Slate).HugWidth(),
        Heading({}, Palette::Slate).HugWidth().Bind(garage._limitCount),
    });
    const View filter = SlabButton(Palette::Paper, {Heading({}, Palette::Ink).TextSize(32).Bind(garage._showAllTab),
                                                    Icon("down", 30, Palette::Ink)});
    return {slots, IconButton("plus", Palette::Health).Named("AddSlot").Bind(garage._addInventoryButton), Space(),
            View(filter).Named("Filter").Size(250, TouchSize).Bind(garage._showDropBox)};
}

/// It drops out of the tools and covers the band of the cards, so that the frame of a selected card, which is larger
/// than the card, cannot show at its edges.
View FilterPanel(Garage& garage) {
    // One height serves as the size of the panel, as its offset and as the size of the clipping
    // window, so the three have to change together.
    constexpr float Height = ToolLevel - BikeList::CardLevel;
    Views entries{SecondaryButton({}).Named("FilterAll").TextSize(32).Bind(garage._showAllCard).Bind(garage._showAll)};
    // Together with the button for all grades this makes six entries, two full rows of the three
    // columns; one more grade would open a third row. The type std::string is needed because
    // "Filter" + grade would not compile with two character pointers.
    for (const std::string grade : {"SS", "S", "A", "B", "C"})
        entries.push_back(
            SecondaryButton(Raw(grade), Palette::OfGrade(grade)).Named("Filter" + grade).Bind(garage._showGradeCards));

    // The panel starts a whole Height above the top of its window and is therefore clipped away
    // entirely. Moved down by Height, it fills the window exactly.
    const View panel = Panel(Raised)
                           .Named("FilterPanel")
                           .Size(ContentWidth, Height)
                           .At(Anchor::Top, 0, Height)
                           .Column({Grid(3, {212, TouchSize + 4}, entries, 8)})
                           .Pad(Spacing)
                           .Align(Anchor::Center)
                           .Hidden()
                           .Bind(garage._dropBoxPanel);
    // The clipping window takes no touches of its own.
    return OnLevel(Stack({panel}).Size(ContentWidth, Height).Clipped(), BikeList::CardLevel);
}

// Button and caption go to separate references, so that the presenter can reach the one without
// searching for it through the other.
View Action(Color fill, const std::string& icon, float width, Ref<Button>& button, Ref<Label>& caption) {
    const View face = Column({Icon(icon, 36, Palette::Ink), Heading({}, Palette::Ink).TextSize(34).Bind(caption)});
    return SlabButton(fill, {View(face).Gap(0)}).Size(width, ActionHeight).Bind(button);
}

} // namespace

void BuildGarageScreen(Node& root, UIController& ui) {
    auto& garage = root.Add<Garage>();
    garage._breakUpEffect = {"BreakUpEffect", BuildBreakUpEffect};
    garage._tutorial = {"GarageTutorial", BuildGarageTutorial};
    // The lambda holds ui by reference and reads gooldsUIObject only when the scene is built,
    // which can be long after this function has returned, so ui must outlive the garage.
    garage._enhanceEffect = {"UpgradeScene", [&ui](Node& scene) { BuildUpgradeScene(scene, *ui.gooldsUIObject); }};

    // The tutorial counts on the three actions being the fifth to the seventh of these.
    Stack({
              DragArea(garage),
              TopRow(garage),
              Deck(garage, Tools(garage)),
              InfoPanel(garage, {Picture(134, 78).Named("Level").Bind(garage._bikeEnhanceLevel)}),
              OnLevel(Action(Palette::Paper, "recycle", 220, garage._breakUpButton, garage._breakUpText), ActionLevel,
                      -241)
                  .Named("BreakUp"),
              OnLevel(Action(Palette::Gold, "upgrade", 266, garage._enhanceButton, garage._enhanceText), ActionLevel)
                  .Named("Enhance"),
              OnLevel(Action(Palette::Health, "check", 220, garage._useButton, garage._useText), ActionLevel, 241)
                  .Named("Ride"),
              FilterPanel(garage),
          })
        .Named("Page")
        .AddTo(root);
    AddStage(root, garage, PreviewRoom::Workshop);
}

} // namespace Tessaro::Scenes
