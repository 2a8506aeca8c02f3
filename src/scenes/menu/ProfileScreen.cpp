/*
 * Builds the profile screen: a portrait of the rider, four rows of totals and the pages of
 * helmets, with three hidden pop-ups over them. The rider is a 3D model drawn by a camera of its
 * own into a texture, which the portrait then shows as a plain picture. ProfilePresenter ties the
 * parts together: it is added first, and each builder binds its nodes to the presenter's fields.
 * The heights of the rows stretch with the shape of the screen, while the portrait keeps its own.
 */
#include "art/ui/Shapes.h"
#include "foundation/CullingLayer.h"
#include "lobby/profile/CharacterPresenter.h"
#include "lobby/profile/HelmetPopUps.h"
#include "lobby/profile/ProfilePresenter.h"
#include "lobby/widgets/BikeShopIndicators.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SunLight.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageScroller.h"
#include "scenes/menu/PlayerScreens.h"
#include "scenes/menu/ProfileParts.h"
#include "scenes/menu/Widgets.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Ui;

// The width that RowStretch reckons with; divided by the screen's aspect, it gives the height of
// the canvas.
constexpr float CanvasWidth = 750;
constexpr float PortraitHeight = 600;
// This and CollectionHeight are the least heights; RowStretch multiplies both by the same factor.
constexpr float TotalHeight = 68;
constexpr float CollectionHeight = 440;

/// How much the rows grow on a screen that has room left under a square portrait.
float RowStretch() {
    constexpr float Most = 1.3f;
    // An aspect of 0.5 makes the canvas 1500 high, so 750 is left under the square. The rows need
    // 4 * 68 + 440 = 712, which gives a factor of about 1.05. At 9:16 the room is about 583, too
    // little, and the clamp holds the factor at 1.
    const float room = CanvasWidth / Use<Screen>().Aspect() - CanvasWidth;
    return std::clamp(room / (4 * TotalHeight + CollectionHeight), 1.0f, Most);
}

/// Gives the texture that the rider is drawn into.
TexturePtr AddRiderStudio(Node& parent, ProfilePresenter& profile) {
    // The texture follows the screen's width within bounds: a screen 640 wide still gets 720, and
    // one of 1440 gets 1080, which caps the cost of drawing the rider.
    const int pixels = std::clamp(Use<Screen>().Width(), 720, 1080);
    // Too far along z for a scene's camera to see, wherever a canvas puts it in x and y.
    Node& studio = parent.AddChild("RiderStudio");
    studio.SetLocalPosition({0, 0, -3000});
    studio.SetLayer(CullingLayer::Profile);
    studio.AddChild("Stand").SetLocalEuler({0, 196, 0});

    Node& eye = studio.AddChild("Camera");
    eye.SetLocalPosition({0, 0.14f, -3});
    auto& camera = eye.Add<Camera>();
    // The eye is 3 back from the stand, so near 1 and far 10 take in the studio from z -2 to 7.
    camera.lens = {.fieldOfView = 20, .near = 1, .far = 10};
    // The camera draws the Profile layer alone, the one the studio is put on, so nothing from
    // other layers gets into the portrait.
    camera.layers = MaskOf(CullingLayer::Profile);
    camera.background = Background::Color;
    // The target is square, like the picture that shows it, so the rider keeps its proportions.
    camera.target = Texture::Target(pixels, pixels);
    camera.environment.emplace();

    Node& sun = studio.AddChild("Sun");
    sun.SetLocalEuler({40, 35, 0});
    profile._characterLight = sun.Add<SunLight>();
    // This field gets the studio node, not the camera's, so switching it off takes the stand, the
    // camera and the sun with it.
    profile._characterCamera = studio;
    return camera.target;
}

/// The presenter sizes these captions for small print, so they are shown enlarged.
View SideButton(const std::string& icon, Color fill, Ref<Button>& button, Ref<Label>& caption) {
    constexpr float Width = 190;
    constexpr float Enlargement = 1.5f;
    // The box is divided by the enlargement, so that scaling brings it back to 190 wide, and text
    // of size 20 appears as 30. The scale is on the label itself; the stack around it has its own
    // fixed height of 36 for the column to lay out.
    const View words = Heading()
                           .Outlined()
                           .TextSize(20)
                           .Size(Width / Enlargement, 26)
                           .Do([](Node& node) { node.SetLocalScale(Enlargement); })
                           .Bind(caption);
    return Tappable(Column({Disc(fill, 88).Holding({Icon(icon, 46, Palette::Ink)}), Stack({words}).Height(36)}))
        .Gap(4)
        .Width(Width)
        .Bind(button);
}

View NamePlate(ProfilePresenter& profile) {
    // A name is one word, however long: it shrinks on its one line rather than break in two.
    const auto oneLine = [](TextStyle& style) { style.wrap = false; };
    return Slab(Palette::Paper)
        .Size(440, 76)
        .Row({Title({}, Palette::Ink)
                  .Named("Nickname")
                  .TextSize(46)
                  .Shortened()
                  .Restyle(oneLine)
                  .Bind(profile.myNickNameText)});
}

// Takes the texture that AddRiderStudio returns, so the studio must exist first.
View Portrait(ProfilePresenter& profile, const TexturePtr& rider) {
    const View scenery = Shaped("Sky", Color::Hex(0x4B3A96), {.gradient = Color::Hex(0xF0776B)})
                             .Clipped()
                             .Holding({Rays(Palette::Paper.WithAlpha(0.2f), 1100),
                                       Picture("Sprites/profile/skyline").At(Anchor::Bottom)});
    // Later entries are drawn over earlier ones: the kerb and the name plate cover the lower edge
    // of the rider's picture, and the buttons and the header stay on top of it.
    return Stack({
                     scenery,
                     Picture(Sprite::Whole(rider)).Named("Rider").Size(PortraitHeight).Bind(profile._characterView),
                     Kerb().At(Anchor::Bottom),
                     NamePlate(profile).At(Anchor::Bottom),
                     Column({SideButton("medal", Palette::Health, profile.achieveButton, profile.achieveText)
                                 .Named("AchievementsButton"),
                             SideButton("ranking", Palette::Cool, profile.rankButton, profile.rankText)
                                 .Named("LeaderboardsButton")})
                         .HugWidth()
                         .At(Anchor::BottomLeft, 8, 104),
                     SideButton("people", Palette::Gold, profile.changeCharacter, profile.changeCharacterText)
                         .Named("ChangeRider")
                         .At(Anchor::BottomRight, -8, 104),
                     Header({}, BackButton().Bind(profile.backButton),
                            {IconButton("mail")
                                 .Named("ProfileMail")
                                 .Bind(profile.msgButton)
                                 .Holding({Badge().Bind(profile.newMsgAlert)})})
                         .Bind(profile.profileHeaderName, "Title")
                         .Wide(Margin)
                         .At(Anchor::Top, 0, -Margin),
                 })
        .Named("Portrait")
        .Height(PortraitHeight)
        .Bind(profile.characterPanel);
}

// The name and the value are separate labels: the name takes the space that is left, and the value
// is only as wide as its text.
View Total(View icon, Ref<Label>& name, Ref<Label>& value) {
    const View slab = Slab()
                          .Fill({Margin, 0, Margin, 8})
                          .Row({
                              std::move(icon),
                              Body().TextLeft().Bind(name),
                              Heading().Named("Value").HugWidth().Bind(value),
                          });
    // A row is 68 high, or about 88 at the largest stretch. The 8 left free in the slab's Fill is
    // what parts the rows, since the column of the body has no gap.
    return Stack({slab}).Height(TotalHeight * RowStretch());
}

View Collection(ProfilePresenter& profile) {
    // Ignores its node and goes through profile._scroller, so that field must be bound by the time
    // this runs; the Bind stands before the Do in the chain below.
    const auto wire = [&profile](Node&) { profile.helmetItemRoot = profile._scroller->Content().GetNode(); };
    return Column({
                      Row({Icon("helmet", 48, Palette::Gold), Heading().TextLeft().Bind(profile.helmetPanelName),
                           Heading({}, Palette::Gold).Named("HelmetCount").HugWidth().Bind(profile.helmetCount)})
                          .Pad(2 * Margin, 0),
                      Pages().Named("Helmets").Bind(profile._scroller).Do(wire),
                      PageDots().Bind(profile._indicators),
                  })
        .Gap(10)
        .Pad({0, 20, 0, 14})
        .Height(CollectionHeight * RowStretch())
        .Bind(profile.helmetRect);
}

} // namespace

void BuildProfileScreen(Node& root) {
    auto& profile = root.Add<ProfilePresenter>();
    // Cells and pages are templates, as the number of helmets isn't known here; the pager below
    // starts without pages.
    profile.helmetItemPrefab = Template("HelmetCell", BuildHelmetCell);
    // Three cells of 222 with two gaps of 18 would take 702, which fits in the canvas width of
    // 750.
    profile.helmetPagePrefab = Row({}).Named("HelmetPage").Tall().Gap(18).AsTemplate();

    const auto icon = [](const char* name, Color color) { return Icon(name, 34, color); };
    // The studio is added to the root while this view is being put together, before the body
    // itself is built, because the portrait needs its texture.
    const View body = Column({
        Portrait(profile, AddRiderStudio(root, profile)),
        Space(),
        Total(icon("flag", Palette::Hot), profile.missionName, profile.missionContent)
            .Named("Missions")
            .Bind(profile.missionRect),
        Total(icon("road", Palette::Health), profile.distanceName, profile.distanceContent)
            .Named("Distance")
            .Bind(profile.distanceRect),
        Total(CurrencyIcon(Currency::Gold, 34), profile.goldName, profile.goldContent)
            .Named("TotalGold")
            .Bind(profile.goldRect),
        Total(icon("bicycle", Palette::Cool), profile.ownBicycleName, profile.ownBicycleContent)
            .Named("Bikes")
            .Bind(profile.bicycleRect),
        Collection(profile),
        Space(),
    });
    // The backdrop comes first, so it lies behind everything, and it is outside the safe area's
    // limits that bind the body. The pop-ups come last so that they cover the body, and each stays
    // hidden until it is called for through the presenter's field.
    Stack({
              Backdrop(),
              View(body).Tall().Gap(0).Safe().Bind(profile.safePanel),
              View("HelmetPopup").Do(BuildHelmetPopup).Hidden().Bind(profile._helmetPopUp),
              View("LockedHelmetPopup").Do(BuildLockedHelmetPopup).Hidden().Bind(profile._achievementPopUp),
              View("RiderPicker").Do(BuildRiderPicker).Hidden().Bind(profile.characterPopUp),
          })
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
