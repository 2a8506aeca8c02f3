/*
 * Builds the helmet cell and the three pop-ups of the profile screen. Each public function puts
 * its presenter on the root, binds the views to that presenter's fields and builds them there. The
 * two helmet pop-ups share Showcase and HelmetPopup, which work on the base class of their
 * presenters and differ in the light, the height and the rows at the bottom.
 */
#include "scenes/menu/ProfileParts.h"

#include "art/effects/CanvasEffects.h"
#include "art/ui/Shapes.h"
#include "lobby/profile/CharacterPresenter.h"
#include "lobby/profile/HelmetItemComponent.h"
#include "lobby/profile/HelmetPopUps.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/account/AccountViews.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Ui;

// Also the width of the glints on the cell's button, so they spread over the whole of it.
constexpr float CellWidth = 222;
/// Three fit side by side.
constexpr float RiderTileWidth = 196;
constexpr float CardRadius = 14;
constexpr Color CardTop = Color::Hex(0x55609F);

// The icon scales with the disc: a disc of 68 holds a lock of about 35, one of 84 a lock of about
// 44.
View Padlock(float diameter) {
    return Disc(Palette::Panel, diameter).Holding({Icon("lock", diameter * 0.52f)});
}

View HelmetCard(HelmetItemComponent& cell) {
    const ShapeStyle card{.radius = CardRadius, .border = InkBorder, .borderColor = Palette::Ink, .gradient = Raised};
    const View worn = Stack({
        Shaped("Frame", Palette::Gold, {.radius = CardRadius, .thickness = 6}),
        Disc(Palette::Gold, 52).Holding({Icon("check", 30, Palette::Ink)}).At(Anchor::BottomRight, -10, 10),
    });
    // Rays 340 wide are larger than the card, so they are clipped, and inset by the border so that
    // the ink line stays clear of them.
    const View shine = Stack({Rays(Palette::Gold.WithAlpha(0.4f), 340), Glow(Palette::Gold.WithAlpha(0.45f), 240)});
    // The whole card is the button. What it holds is drawn in this order, from the shine behind
    // the helmet to the chip on top. The lock and the tick of the worn mark take the same corner,
    // so the tick would cover the lock if both were shown.
    return Tappable(Shaped("Info", CardTop, card))
        .Bind(cell._showAchieve)
        .Holding({
            View(shine).Fill(InkBorder).Clipped().Bind(cell._selectedEffect),
            Picture(184, 184).Named("Helmet").Bind(cell._helmetImage),
            Icon("info", 30, Palette::Steel).At(Anchor::TopRight, -14, -14),
            Padlock(68).Named("Lock").At(Anchor::BottomRight, -10, 10).Bind(cell._lockedImage),
            View(worn).Named("Worn").Bind(cell._selectedImage),
            Chip("mainNew").Named("New").At(Anchor::TopLeft, 8, -8).Bind(cell._newImage),
        });
}

/// The helmet on show, and under it what it does.
Views Showcase(AbsHelmetPopUpPresenter& popup, Color light, float height, Views marks = {}) {
    // The helmet's side follows from the height, 330 for 380 and 270 for 320, which leaves it room
    // to bob in the clipped well. The marks are added last and so lie over the helmet.
    return {
        Well()
            .Height(height)
            .Clipped()
            .Holding({Rays(light.WithAlpha(0.22f), 760), Glow(light.WithAlpha(0.4f), 420),
                      Bobbing(Picture(height - 50, height - 50)).Bind(popup.HelmetImage)})
            .Holding(std::move(marks)),
        Row({Icon("sparkles", 44, Palette::Gold), Paragraph().Named("Bonus").TextLeft().Bind(popup.abilityText)})
            .Pad(12, 4),
    };
}

// Takes the top rows by value because it appends the bottom ones to them; the caller's list is
// left as it was.
View HelmetPopup(AbsHelmetPopUpPresenter& popup, Views top, const Views& bottom) {
    top.insert(top.end(), bottom.begin(), bottom.end());
    return Popup({}, std::move(top), CloseButton().Bind(popup.closeButton)).Bind(popup.Title, "Title");
}

} // namespace

void BuildHelmetCell(Node& root) {
    auto& cell = root.Add<HelmetItemComponent>();
    const auto glints = [](Node& node) { AddGlints(node, {CellWidth, TouchSize}); };
    // The button is bound twice, once for its taps and once for its caption, which starts empty.
    Column({
               HelmetCard(cell),
               SecondaryButton({}, Palette::Cool)
                   .Named("Wear")
                   .Height(TouchSize)
                   .TextSize(32)
                   .Bind(cell._selectHelmet)
                   .Bind(cell._btnText)
                   .Holding({View("Glints").Size(0).Do(glints).PassTouches().Bind(cell.buttonEffect)}),
           })
        .Gap(8)
        .Width(CellWidth)
        .Tall()
        .BuildOn(root);
}

void BuildHelmetPopup(Node& root) {
    auto& popup = root.Add<HelmetPopUpPresenter>();
    HelmetPopup(popup, Showcase(popup, Palette::Gold, 380),
                {MainButton({}).Named("Apply").Bind(popup._applyButton).Bind(popup._text)})
        .BuildOn(root);
}

// Differs from the other helmet pop-up in its bottom part: in place of a button to apply the
// helmet, it shows the condition, a gauge and the progress in words.
void BuildLockedHelmetPopup(Node& root) {
    auto& popup = root.Add<HelmetAchievementPresenter>();
    const View condition = Well().HugHeight().Pad(Margin).Gap(12).Column({
        Heading({}, Palette::Cool).TextSize(32).Bind(popup._header),
        Paragraph().Named("Condition").TextSize(32).Bind(popup._contents),
        Gauge().Bind(popup._ratioBar),
        Body({}, Palette::Health).Named("Progress").Bind(popup._ratio),
    });
    HelmetPopup(popup, Showcase(popup, Palette::Slate, 320, {Padlock(84).At(Anchor::BottomRight, -16, 16)}),
                {condition})
        .BuildOn(root);
}

void BuildRiderPicker(Node& root) {
    auto& picker = root.Add<CharacterPresenter>();
    // The row of riders starts empty and this template is kept for its tiles. Three of 196 with
    // two gaps of 8 take 604.
    picker._cPrefab = RiderTile(RiderTileWidth).AsTemplate();
    Popup({},
          {
              Paragraph().Bind(picker._description),
              Row({}).Named("Riders").Gap(8).Bind(picker._cRoot),
              MainButton({}).Named("Confirm").Bind(picker._confirm).Bind(picker._confirmText),
          })
        .Bind(picker._title, "Title")
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
