/*
 * Lays out samples of the interface kit in three pages under a tab bar, in front of a slowly
 * turning star and ring. The pages lie in one stack, and the chosen tab decides which of them is
 * active. A hidden popup is opened by the main button and closed by its own two buttons. The tab
 * handler is attached last, because the references it needs are filled while the tree is built.
 */
#include "scenes/common/KitGallery.h"

#include "art/mesh/Solids.h"
#include "art/ui/Behaviours.h"
#include "art/ui/Kit.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;

void AddTurningModel(Node& root) {
    Node& camera = root.AddChild("Camera");
    // The camera stands 3.5 below the model, which makes the model appear above the middle of the
    // screen, where the column of the gallery leaves an empty space.
    camera.SetLocalPosition({0, -3.5f, -10});
    camera.Add<Camera>();

    Node& model = root.AddChild("Model");
    const Shape star = Extrude(StarOutline(0.62f, 0.3f, 5), 0.3f, 0.08f).Paint(Palette::Gold);
    const Shape ring = Torus(0.85f, 0.13f, 32, 10).Rotate(Vec3(90, 0, 0)).Paint(Palette::Hot);
    model.Add<MeshRenderer>((star + ring).ToMesh(), Material::Inked());
    // A whole turn ends where it began, and linear easing keeps the speed even across the seam, so
    // the repeats join without a jerk.
    RotateBy(model, {0, 360, 0}, 6).With(Ease::Linear).Repeat(Tween::Forever);
}

View Controls() {
    // Switches off the Button component of a finished node, to show how the kit draws a button
    // that cannot be pressed.
    const auto disable = [](Node& node) { node.Require<Button>().SetInteractable(false); };
    return Scroller({
        Row({SecondaryButton("gallerySecondary", Palette::Cool, "bicycle"),
             PriceButton("galleryBuy", Currency::Gold, Raw("1,200"), Palette::Health)}),
        Row({IconButton("person"), IconButton("mail").Holding({Badge()}),
             IconButton("gift").Holding({Badge(Raw("12"))}),
             SecondaryButton("galleryLocked", Palette::Paper, "lock").Named("Locked").Do(disable)}),
        SettingRow("music", "galleryMusic", Switch()),
        SettingRow("sliders", "gallerySensitivity", SliderBar().Grow(1.6f)),
        SettingRow("document", "galleryAgree", CheckBox()),
        Row({TextField("galleryName"), Choice({"gallerySpeed", "galleryHealth", "galleryBooster"}).Width(250)}),
    });
}

View Readouts() {
    // Times passes the indices 0 to 4, so the chips run from C to SS. The row grows with this
    // array, with no count to keep in step.
    constexpr std::array Grades{"C", "B", "A", "S", "SS"};
    return Scroller({
        Panel().HugHeight().Gap(4).Column({
            StatBar("speed", "gallerySpeed", Palette::Hot, 0.8f, Raw("96")),
            StatBar("shield", "galleryHealth", Palette::Health, 0.55f, Raw("64")),
            StatBar("bolt", "galleryBooster", Palette::Cool, 0.3f, Raw("38")),
        }),
        Row(Times(Grades.size(), [&](int index) { return GradeChip(Grades[index]); })).Holding({Chip("galleryNew")}),
        Row({Readout("galleryTime", Raw("01:12.40")), Stars(2)}),
        Row({Pulsing(Shout("galleryShout").TextSize(76)), Spinner(90),
             RingGauge(Palette::Cool, 130, 0.7f).Holding({Picture("Sprites/bolt").Size(64)})}),
        Ribbon("galleryRibbon"),
    });
}

// The list is given an EmptyState and no rows, so that the look of an empty list can be judged
// too.
View Lists() {
    const auto page = [](const char* box) {
        return Stack({Rays(Palette::Gold.WithAlpha(0.3f), 600), Bobbing(Tappable(Picture(box)))});
    };
    return Stack().Column({
        Panel().Holding({Pages({page("Sprites/box/crankBox"), page("Sprites/box/goldBox")}).Fill(InkBorder)}),
        Panel().Holding({List(EmptyState("galleryEmpty"))}),
    });
}

} // namespace

void BuildKitGallery(Node& root) {
    AddTurningModel(root);

    Ref<TabBar> tabs;
    std::vector<Ref<Node>> pages;
    // Does not act itself but returns a click handler that remembers the wanted state. The popup
    // is looked up by name at the press, because it does not exist yet when the handler is made.
    // It starts hidden, so the search has to find inactive nodes as well. Root is held by
    // reference and must outlive the buttons.
    const auto showPopup = [&root](bool shown) {
        return [&root, shown] { root.FindInTree("Popup")->SetActive(shown); };
    };
    CanvasOf(Order::Screens,
             {
                 SafeColumn({
                     Header("galleryTitle", BackButton(),
                            {CurrencyPill(Currency::Gold, Raw("12,450")), CurrencyPill(Currency::Crank, Raw("36"))}),
                     Space().Grow(2),
                     Tabs({"galleryControls", "galleryReadouts", "galleryLists"}).Bind(tabs),
                     Stack({Controls().Bind(pages), Readouts().Bind(pages), Lists().Bind(pages)}).Grow(6),
                     MainButton("galleryMain").Named("Open").OnClick(root, showPopup(true)),
                 }),
                 Popup("galleryTitle", {Paragraph("galleryStory"), MainButton("ok").OnClick(root, showPopup(false))},
                       CloseButton().OnClick(root, showPopup(false)))
                     .Hidden(),
             })
        .AddTo(root);

    // The handler copies the vector, since the local one is gone by the time a tab is chosen. A
    // page's place in its stack is compared with the tab's number: for 1, Controls (0) and Lists
    // (2) go off and Readouts (1) comes on. The pages must therefore stand in the order of the
    // tabs, with no other child before or between them.
    tabs->Selected.Subscribe(root, [pages](int selected) {
        for (const Ref<Node>& page : pages)
            page->SetActive(page->SiblingIndex() == selected);
    });
}

} // namespace Tessaro::Scenes
