/*
 * Lays out the settings page and ties its labels, pictures and buttons to the fields of one
 * SettingPresenter on the root node. BuildSettingsScreen adds that presenter before anything else,
 * because GiveSprites and the section builders take it by reference and fill or bind its fields.
 * Account, Steering, Sound and Notifications share the frame that Section gives them, while Links
 * is a bare grid. The views decide only place and look; what a tap does is left to the presenter
 * that holds the bound parts.
 */
#include "art/ui/Shapes.h"
#include "lobby/settings/SettingPresenter.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scenes/account/AccountViews.h"
#include "scenes/common/SensitivitySlider.h"
#include "scenes/menu/PlayerScreens.h"
#include "scenes/menu/Widgets.h"

namespace Tessaro::Scenes {
namespace {

using namespace Art;
using namespace Art::Kit;
using namespace Ui;

// Both `title` and `rows` are taken by value and moved on, so callers can pass temporaries. The
// panel hugs its rows, so a row that grows makes the section taller.
View Section(const std::string& icon, View title, Views rows) {
    return Column({SectionTitle(Icon(icon, 40, Palette::Gold), std::move(title)),
                   Panel().HugHeight().Pad(Margin, 18).Gap(8).Column(std::move(rows))})
        .Gap(10)
        .Width(ContentWidth);
}

/// The whole row is the button; the presenter gives the switch its sprite.
View SwitchRow(const std::string& icon, Ref<Label>& text, Ref<Image>& image, Ref<Button>& button) {
    // The label and the switch start without words or sprite. `Do` puts the button on the row's
    // own node, which makes the full width tappable. The lambda writes through a reference to the
    // presenter's field, so that field has to live until the row is built.
    return Row({Icon(icon, 40, Palette::Cool), Body().TextLeft().Height(TouchSize).Bind(text),
                Picture(136, 68).Named("Switch").Bind(image)})
        .Do([&button](Node& node) { button = node.Add<Button>(); });
}

/// The presenter swaps its sprite.
View ButtonPicture() {
    // GiveSprites hands over this same picture as `_tapOff`, so a steering button looks unchosen
    // until its sprite is swapped. The height is left to the caller.
    return Picture("Sprites/settings/choice").Wide();
}

// The words get their size, alignment and colour here, to match the icon, so `text` needs only its
// key or its binding.
View Notice(const std::string& icon, Color color, View text) {
    return Well().HugHeight().Row({Icon(icon, 40, color), text.TextSize(SmallestText).TextLeft().TextColor(color)});
}

// Both notices are built and each is bound as a whole, so which of them shows is up to the
// presenter. The warning's words are bound as well, while the other notice has a fixed key.
View Account(SettingPresenter& settings) {
    return Section("person", Heading().Bind(settings._accountSubject),
                   {
                       Title().Named("Nickname").TextSize(46).Shortened().Bind(settings._nickName),
                       Notice("warning", Palette::Orange, Paragraph().Bind(settings._alertText))
                           .Named("GuestWarning")
                           .Bind(settings._alertObject),
                       Notice("done", Palette::Health, Paragraph("settingsAccountSafe"))
                           .Named("AccountSafe")
                           .Bind(settings._accountLine),
                       Space(2),
                       ProviderButton(ButtonPicture().Height(124))
                           .Named("GameHubButton")
                           .Bind(settings._gameCenterButton)
                           .Bind(settings._gameCenterImage),
                       ProviderButton(ButtonPicture().Height(124))
                           .Named("PalsButton")
                           .Bind(settings._facebookButton)
                           .Bind(settings._facebookImage),
                   });
}

// The gesture is also a file name: "swipe" loads "Sprites/settings/swipe". What goes into `image`
// is the back of the button, not the gesture's picture, because the back is what tells chosen from
// not chosen.
View SteerButton(const std::string& gesture, Ref<Label>& text, Ref<Image>& image, Ref<Button>& button) {
    return Tappable(ButtonPicture().Bind(image))
        .Row({Picture("Sprites/settings/" + gesture), Heading().TextSize(40).Outlined().HugWidth().Bind(text)})
        .Gap(8)
        .Pad({.bottom = 8})
        .Bind(button);
}

View Steering(SettingPresenter& settings) {
    return Section(
        "gamepad", Heading().Bind(settings._methodText),
        {
            Row({SteerButton("swipe", settings._swipeText, settings._swipeButtonImage, settings._swipeButton)
                     .Named("SteerBySwipe"),
                 SteerButton("tap", settings._tapText, settings._tapButtonImage, settings._tapButton)
                     .Named("SteerByTap")})
                .Gap(8),
            Row({Icon("sliders", 40, Palette::Cool), Body().TextSize(26).TextLeft().Bind(settings._sensiText),
                 SensitivitySlider().Width(320).Bind(settings._slider)}),
            Divider(),
            SwitchRow("swap", settings._flipText, settings._filpImage, settings._flipControlButton).Named("Flip"),
        });
}

View Sound(SettingPresenter& settings) {
    return Section(
        "sound", Heading("settingsSound"),
        {
            SwitchRow("music", settings._musicText, settings._musicImage, settings._musicButton).Named("Music"),
            Divider(),
            SwitchRow("sound", settings._effectText, settings._effectImage, settings._effectButton).Named("Effects"),
        });
}

// The note below the night switch gets its words through its binding and hugs their height, so the
// panel grows with a longer text.
View Notifications(SettingPresenter& settings) {
    return Section(
        "bell", Heading("settingsAlarms"),
        {
            SwitchRow("news", settings._eventText, settings._eventImage, settings._eventAlert).Named("EventAlert"),
            Divider(),
            SwitchRow("moon", settings._nightText, settings._nightImage, settings._nightEventAlert).Named("NightAlert"),
            Note().HugHeight().TextLeft().Bind(settings._nightEventInfoText),
        });
}

// One view fills two fields: the Ref<Button> takes its button and the Ref<Label> its words, which
// are empty until then.
View Link(const std::string& icon, Ref<Button>& button, Ref<Label>& text, Color fill = Palette::Paper) {
    return SecondaryButton({}, fill, icon).TextSize(26).Bind(button).Bind(text);
}

View Links(SettingPresenter& settings) {
    // Two cells and the gap of 8 fill the width exactly: if ContentWidth were 700, that is 346 + 8
    // + 346. A new gap needs half of it taken off each cell.
    return Grid(2, {ContentWidth / 2 - 4, 92},
                {
                    Link("help", settings._customerServiceButton, settings._customerServiceText).Named("Faq"),
                    Link("chat", settings._contactUsButton, settings._contactUsText).Named("ContactUs"),
                    Link("star", settings._rateButton, settings._rateText, Palette::Gold).Named("Rate"),
                    Link("trash", settings._signOutButton, settings._singOutText, Palette::Hot).Named("SignOut"),
                },
                8)
        .Width(ContentWidth);
}

void GiveSprites(SettingPresenter& settings) {
    const auto sprite = [](const std::string& name) {
        return Use<Resources>().RequireSprite("Sprites/settings/" + name);
    };
    // The flip switch has its own pair of fields but shares the pictures of the other switches, so
    // both pairs must be filled.
    settings.onButton = settings.flipOnButton = sprite("on");
    settings.offButton = settings.flipOffButton = sprite("off");
    settings._tapOn = sprite("chosen");
    settings._tapOff = sprite("choice");
    // The order counts: index 0 is the linked picture and index 1 the unlinked one.
    settings.buttonBackSprites = {sprite("linked"), sprite("unlinked")};
}

} // namespace

void BuildSettingsScreen(Node& root) {
    auto& settings = root.Add<SettingPresenter>();
    GiveSprites(settings);
    // The sign-out pop-up is held by the page and not by the scroller, so it stays in place while
    // the sections scroll.
    Page(
        {
            Header({}, BackButton().Bind(settings.backButton)).Bind(settings._titleText, "Title"),
            Scroller({Account(settings), Steering(settings), Sound(settings), Notifications(settings), Links(settings)},
                     AlongY, 36)
                .Bind(settings._contents, "Content"),
        })
        .Holding({SignOutPopup().Bind(settings.signOutPopUp)})
        .BuildOn(root);
}

} // namespace Tessaro::Scenes
